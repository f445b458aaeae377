// The store file. Every line ends in '\n':
//
//   eng-key-value-store 1
//   <key>=<value>
//   ...
//   crc32 <8 lower-case hex digits>
//
// Keys and values are escaped: the bytes 0x20 to 0x7E stand for themselves,
// except '%' and '='; every other byte (newline, NUL, the bytes of UTF-8
// letters) is written as "%XX" with two upper-case hex digits. So the file is
// plain ASCII and each entry line holds exactly one raw '='. Entries are sorted
// by key, byte by byte, each key once, which makes the file a function of the
// contents. The checksum is zlib's CRC-32 of every byte
// before the checksum line, header included: a cut or edited file fails it.
//
// A write puts the whole file into "<path>.tmp-<pid>-<n>" in the same folder,
// fsyncs it, renames it over <path> and fsyncs the folder, so a kill at any
// moment leaves either the old or the new file. Temporaries of a killed writer
// are removed on open. One process writes a store at a time.
//
// A file that cannot be read or parsed is renamed to "<path>.corrupt-<unix
// seconds>" ("-2", "-3"... appended if that name is taken, never replacing a
// file) and the store starts empty, so the caller's defaults apply.

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFileCalls.h"

#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/SystemServices.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <zlib.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

StoreFileCalls systemStoreFileCalls() {
    return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
            [](int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); },
            [](int fd) { return ::fsync(fd); }, [](int fd) { return ::close(fd); },
            [](const char* from, const char* to) { return ::rename(from, to); }};
}

StoreFileCalls& storeFileCalls() {
    static StoreFileCalls calls = systemStoreFileCalls();
    return calls;
}

namespace {

constexpr std::string_view kFormatName = "eng-key-value-store";
constexpr std::string_view kFormatVersion = "1";
constexpr std::string_view kChecksumPrefix = "crc32 ";
// Far beyond any settings file; a bigger file is junk and is not loaded into memory.
constexpr off_t kMaxFileSize = 64 * 1024 * 1024;

// zlib's CRC-32, fed in pieces that fit its length type.
uint32_t checksumOf(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    for (size_t left = bytes.size(); left > 0;) {
        uInt piece = left > 0x40000000u ? 0x40000000u : uInt(left);
        crc = crc32(crc, data, piece);
        data += piece;
        left -= piece;
    }
    return uint32_t(crc);
}

bool isLiteral(unsigned char byte) { return byte >= 0x20 && byte <= 0x7E && byte != '%' && byte != '='; }

void appendEscaped(std::string& out, std::string_view raw) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (unsigned char byte : raw) {
        if (isLiteral(byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back('%');
            out.push_back(kDigits[byte >> 4]);
            out.push_back(kDigits[byte & 0x0F]);
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            if (text.size() - i < 3) return std::nullopt;
            int high = hexDigit(text[i + 1]);
            int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (isLiteral(byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string checksumLine(std::string_view body) {
    char line[32];
    std::snprintf(line, sizeof line, "%08x", static_cast<unsigned>(checksumOf(body)));
    return std::string(kChecksumPrefix) + line + "\n";
}

std::string formatFile(const std::map<std::string, std::string>& values) {
    std::string out;
    out.append(kFormatName).append(" ").append(kFormatVersion).append("\n");
    for (const auto& [key, value] : values) {
        appendEscaped(out, key);
        out.push_back('=');
        appendEscaped(out, value);
        out.push_back('\n');
    }
    out += checksumLine(out);
    return out;
}

// Fills `values` from a whole file, or says in `error` what is wrong with it.
bool parseFile(std::string_view content, std::map<std::string, std::string>& values, std::string& error) {
    if (content.empty()) {
        error = "the file is empty";
        return false;
    }
    size_t headerEnd = content.find('\n');
    std::string_view header = content.substr(0, headerEnd);
    std::string expectedHeader = std::string(kFormatName) + " " + std::string(kFormatVersion);
    if (header != expectedHeader) {
        std::string namePrefix = std::string(kFormatName) + " ";
        if (header.substr(0, namePrefix.size()) == namePrefix && headerEnd != std::string_view::npos)
            error = "unsupported format version \"" + escapedExcerpt(header.substr(namePrefix.size()), 32) + "\"";
        else if (expectedHeader.compare(0, header.size(), header) == 0 && headerEnd == std::string_view::npos)
            error = "the file ends inside the header (truncated)";
        else
            error = "the first line is not a store header";
        return false;
    }
    if (headerEnd == std::string_view::npos || content.back() != '\n') {
        error = "the last line is incomplete (truncated)";
        return false;
    }
    size_t lastLineStart = content.rfind('\n', content.size() - 2) + 1;
    if (lastLineStart <= headerEnd) {
        error = "the checksum line is missing (truncated)";
        return false;
    }
    std::string_view body = content.substr(0, lastLineStart);
    std::string_view lastLine = content.substr(lastLineStart);
    bool checksumShaped = lastLine.size() == kChecksumPrefix.size() + 9 &&
                          lastLine.substr(0, kChecksumPrefix.size()) == kChecksumPrefix;
    for (size_t i = kChecksumPrefix.size(); checksumShaped && i + 1 < lastLine.size(); ++i) {
        char c = lastLine[i];
        checksumShaped = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }
    if (!checksumShaped) {
        error = "the checksum line is missing (truncated)";
        return false;
    }
    if (checksumLine(body) != lastLine) {
        error = "the checksum does not match (the file was cut or changed)";
        return false;
    }

    std::map<std::string, std::string> parsed;
    size_t lineNumber = 1;
    for (size_t start = headerEnd + 1; start < lastLineStart; ++lineNumber) {
        size_t end = content.find('\n', start);
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        size_t equals = line.find('=');
        std::optional<std::string> key;
        std::optional<std::string> value;
        if (equals != std::string_view::npos) {
            key = unescape(line.substr(0, equals));
            value = unescape(line.substr(equals + 1));
        }
        if (!key || !value) {
            error = "line " + std::to_string(lineNumber + 1) + " is not a valid entry";
            return false;
        }
        if (!parsed.empty() && !(parsed.rbegin()->first < *key)) {
            error = "line " + std::to_string(lineNumber + 1) + " repeats a key or breaks the key order";
            return false;
        }
        parsed.emplace_hint(parsed.end(), std::move(*key), std::move(*value));
    }
    values = std::move(parsed);
    return true;
}

enum class ReadOutcome { Missing, Read, Unreadable };

ReadOutcome readWholeFile(const std::string& path, std::string& content, std::string& error) {
    // Without O_NONBLOCK a FIFO put in place of the file would hold the open (and the
    // start of the game) until a writer came; it is refused below like any non-file.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Missing;
        error = std::string("it cannot be opened: ") + std::strerror(errno);
        return ReadOutcome::Unreadable;
    }
    struct stat info {};
    ReadOutcome outcome = ReadOutcome::Read;
    if (::fstat(fd, &info) != 0) {
        error = std::string("it cannot be examined: ") + std::strerror(errno);
        outcome = ReadOutcome::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        outcome = ReadOutcome::Unreadable;
    } else if (info.st_size > kMaxFileSize) {
        error = "it is too large (" + std::to_string(static_cast<long long>(info.st_size)) + " bytes)";
        outcome = ReadOutcome::Unreadable;
    } else {
        content.clear();
        content.reserve(static_cast<size_t>(info.st_size));
        char buffer[16384];
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error = std::string("reading it failed: ") + std::strerror(errno);
                outcome = ReadOutcome::Unreadable;
                break;
            }
            if (got == 0) break;
            content.append(buffer, static_cast<size_t>(got));
            if (content.size() > static_cast<size_t>(kMaxFileSize)) {
                error = "it is too large";
                outcome = ReadOutcome::Unreadable;
                break;
            }
        }
    }
    ::close(fd);
    return outcome;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = storeFileCalls().write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        if (put == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

std::filesystem::path folderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Makes a rename in the folder durable. Returns 0 or an errno value.
int syncFolder(const std::filesystem::path& folder) {
    const StoreFileCalls& calls = storeFileCalls();
    int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return errno;
    int result = 0;
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (calls.fsync(fd) != 0 && errno != EINVAL) result = errno;
    calls.close(fd);
    return result;
}

// Renames `from` to `to` unless `to` exists. Returns 0 or an errno value (EEXIST when taken).
int renameNoReplace(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE) && (defined(__GLIBC__) || (defined(__ANDROID_API__) && __ANDROID_API__ >= 30))
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // A hard link never replaces an existing name; the old name then goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string withoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

} // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) { load(); }

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    // Rewriting an unchanged value costs an fsync and changes nothing on disk.
    if (it != values_.end() && it->second == value && !unwritten_) return;
    values_.insert_or_assign(key, value);
    if (batches_ > 0) {
        unwritten_ = !path_.empty();  // written as the batch ends
        return;
    }
    writeThrough();
}

bool KeyValueStore::contains(const std::string& key) const { return values_.count(key) != 0; }

const std::string& KeyValueStore::path() const { return path_; }

std::string KeyValueStore::defaultPath() {
    std::string base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG and would depend on the working folder.
    if (dataHome && dataHome[0] == '/') {
        base = withoutTrailingSlashes(dataHome);
    } else {
        std::string home = homeFolder();
        if (home.empty()) {
            logPrint(LogPriority::Warn, kEngineLogTag,
                     "store: no home folder is known; settings will not outlive this run");
            return {};
        }
        base = withoutTrailingSlashes(home) + "/.local/share";
    }
    if (base == "/") base.clear();
    return base + "/scrubbleton/store";
}

std::string KeyValueStore::formatContent(const std::map<std::string, std::string>& values) {
    return formatFile(values);
}

bool KeyValueStore::parseContent(std::string_view content, std::map<std::string, std::string>& values,
                                 std::string& error) {
    return parseFile(content, values, error);
}

void KeyValueStore::load() {
    if (path_.empty()) return;
    removeLeftoverTemporaries();
    std::string content;
    std::string error;
    switch (readWholeFile(path_, content, error)) {
    case ReadOutcome::Missing: return;
    case ReadOutcome::Unreadable: keepAside(error); return;
    case ReadOutcome::Read: break;
    }
    if (!parseFile(content, values_, error)) keepAside(error);
}

void KeyValueStore::removeLeftoverTemporaries() const {
    namespace fs = std::filesystem;
    std::string prefix = fs::path(path_).filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(path_), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code typeError;
        if (!fs::is_regular_file(it->symlink_status(typeError))) continue;
        if (::unlink(it->path().c_str()) == 0)
            logPrint(LogPriority::Info, kEngineLogTag, "store: removed the unfinished write %s", it->path().c_str());
    }
}

void KeyValueStore::keepAside(const std::string& reason) {
    std::string base = path_ + ".corrupt-" + std::to_string(static_cast<long long>(systemServices().now()));
    int error = EEXIST;
    for (int attempt = 1; attempt <= 1000 && error == EEXIST; ++attempt) {
        std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        error = renameNoReplace(path_, aside);
        if (error == 0) {
            syncFolder(folderOf(path_));
            logPrint(LogPriority::Warn, kEngineLogTag,
                     "store: the store file %s is damaged (%s); kept it aside as %s and started with an empty store",
                     path_.c_str(), reason.c_str(), aside.c_str());
            return;
        }
    }
    // Writing now would replace the only copy of whatever the file holds.
    writesDisabled_ = true;
    logPrint(LogPriority::Error, kEngineLogTag,
             "store: the store file %s is damaged (%s) and could not be moved aside (%s); "
             "started with an empty store that stays in memory and leaves the file untouched",
             path_.c_str(), reason.c_str(), std::strerror(error));
}

void KeyValueStore::writeThrough() {
    if (path_.empty()) return;
    unwritten_ = true;
    if (writesDisabled_) return;

    std::filesystem::path folder = folderOf(path_);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        reportWriteFailure("creating the folder " + folder.string(), ec.value());
        return;
    }

    static unsigned sequence = 0;
    std::string temporary = path_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
    const StoreFileCalls& calls = storeFileCalls();
    int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        reportWriteFailure("creating a temporary file", errno);
        return;
    }
    std::string content = formatFile(values_);
    const char* step = nullptr;
    int error = 0;
    if (!writeAll(fd, content)) {
        step = "writing";
        error = errno;
    } else if (calls.fsync(fd) != 0) {
        step = "syncing";
        error = errno;
    }
    if (calls.close(fd) != 0 && !step) {
        step = "closing";
        error = errno;
    }
    if (!step && calls.rename(temporary.c_str(), path_.c_str()) != 0) {
        step = "renaming";
        error = errno;
    }
    if (step) {
        ::unlink(temporary.c_str());
        reportWriteFailure(step, error);
        return;
    }
    if (int folderError = syncFolder(folder)) {
        // The new file is in place but may not survive a power cut; the next set tries again.
        reportWriteFailure("syncing the folder", folderError);
        return;
    }
    unwritten_ = false;
    if (!reportedFailures_.empty()) {
        reportedFailures_.clear();
        logPrint(LogPriority::Info, kEngineLogTag, "store: %s is written again", path_.c_str());
    }
}

void KeyValueStore::reportWriteFailure(const std::string& kind, int error) {
    if (!reportedFailures_.insert(kind + "/" + std::to_string(error)).second) return;
    logPrint(LogPriority::Warn, kEngineLogTag,
             "store: cannot write %s (%s failed: %s); the values are kept in memory only", path_.c_str(),
             kind.c_str(), std::strerror(error));
}

namespace {
std::unique_ptr<KeyValueStore>& currentStore() {
    static std::unique_ptr<KeyValueStore> current = std::make_unique<KeyValueStore>(std::string());
    return current;
}
} // namespace

KeyValueStore& store() { return *currentStore(); }

void setStore(std::unique_ptr<KeyValueStore> replacement) {
    currentStore() = replacement ? std::move(replacement) : std::make_unique<KeyValueStore>(std::string());
}

} // namespace eng
