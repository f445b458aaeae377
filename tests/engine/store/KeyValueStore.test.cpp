/*
 * Drives a persistent string store through its public calls, then looks at what reached the disk:
 * values after a reopen, exact bytes, names in the folder and logged warnings. The fixture
 * supplies a fresh temporary folder and a clock that stands still. Tests commonly write through
 * one store and read through a second one opened on the same path, so that the answer comes from
 * the file and not from the first store's memory. Damaged files, a lowered file size limit,
 * recorded system calls and a child process killed while writing cover the ways a write can go
 * wrong.
 */
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFileCalls.h"

#include "engine/base/Log.h"
#include "engine/base/SystemServices.h"
#include "tests/support/ReadFile.h"
#include "tests/support/TempContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using scrubtest::readFile;

// A constant time makes the name of a damaged file that was moved aside known beforehand: the
// store's path followed by ".corrupt-1700000000".
constexpr std::time_t kFixedNow = 1700000000;

class FixedClock : public eng::SystemServices {
public:
    std::time_t now() override { return kFixedNow; }
};

// The stream closes as the function returns, so the bytes can be read by whoever opens the path
// next.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Sorted because a directory iterator gives entries in no particular order, and tests compare the
// whole list.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool anyNameContains(const fs::path& folder, const std::string& part) {
    auto names = namesIn(folder);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(part) != n.npos; });
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kvstore-test-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer it is given, so the real folder
        // name is in pattern only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        eng::setSystemServices(std::make_unique<FixedClock>());
    }

    void TearDown() override {
        eng::setSystemServices(nullptr);
        // With an error code, a failed removal does not throw out of the tear-down.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::string storePath() const { return (folder_ / "store").string(); }

    // A well-formed store file with a few entries, as the store itself writes it.
    std::string validFileBytes() {
        // A folder of its own keeps storePath() untouched, and it is removed again so that tests
        // listing folder_ do not see it. The writer is destroyed before the bytes are read.
        fs::path scratch = folder_ / "scratch";
        fs::create_directories(scratch);
        {
            eng::KeyValueStore writer((scratch / "store").string());
            writer.set("level", "5");
            writer.set("isSFXEnable", "isSFXEnabletrue");
            writer.set("ratio", "0.123457");
        }
        std::string bytes = readFile(scratch / "store");
        fs::remove_all(scratch);
        return bytes;
    }

    // Counts engine lines of warning priority or above that contain the text. An empty text is
    // found in every message, so warningsNaming("") counts all such lines, and 0 means none were
    // logged.
    int warningsNaming(const std::string& text) const {
        const auto& lines = logs_.lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.priority >= eng::LogPriority::Warn && l.tag == eng::kEngineLogTag &&
                   l.message.find(text) != std::string::npos;
        }));
    }

    fs::path folder_;
    scrubtest::LogCatcher logs_;
};

TEST_F(KeyValueStoreTest, TrickyKeysAndValuesSurviveAReopen) {
    // The "nul" value is given its length, 4, because a string built from the bare literal would
    // end at the first zero byte and hold just "a".
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"empty", ""},
        {"newline", "\n"},
        {"lines", "first\nsecond\r\nthird\n"},
        {"equals", "a=b=c"},
        {"=", "="},
        {"percent", "%"},
        {"escape-lookalike", "%41%0A%"},
        {"unicode", "Gr\xc3\xbc\xc3\x9f" "e \xe2\x9c\x93 \xf0\x9f\x8e\x88"},
        {"nul", std::string("a\0b\0", 4)},
        {"spaces", "  padded  "},
        {"long", std::string(200000, 'x') + "end"},
        {"", "empty key"},
        {"key\nwith=odd%bytes\xff", "value"},
    };
    {
        eng::KeyValueStore writer(storePath());
        for (const auto& [key, value] : entries) writer.set(key, value);
        for (const auto& [key, value] : entries) EXPECT_EQ(writer.get(key), value) << "key " << key;
    }
    // Every entry is a line of its own, plus the header and the checksum line.
    std::string bytes = readFile(storePath());
    // With 13 entries this expects 15 newlines. Several keys and values contain newlines
    // themselves, so the count holds only if those are stored in an escaped form.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(entries.size() + 2));

    eng::KeyValueStore reader(storePath());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reader.contains(key)) << "key " << key;
        EXPECT_EQ(reader.get(key), value) << "key " << key;
    }
    EXPECT_EQ(warningsNaming(""), 0);
}

TEST_F(KeyValueStoreTest, MissingKeysFallBackAndOverwritesWin) {
    eng::KeyValueStore writer(storePath());
    // get tells a missing key apart by nullopt, while getString hides the difference behind its
    // fallback.
    EXPECT_EQ(writer.get("never"), std::nullopt);
    EXPECT_FALSE(writer.contains("never"));
    EXPECT_EQ(writer.getString("never", "fallback"), "fallback");

    writer.set("volume", "1");
    writer.set("volume", "2");
    writer.set("blank", "");
    EXPECT_EQ(writer.getString("volume", "x"), "2");

    eng::KeyValueStore reader(storePath());
    EXPECT_EQ(reader.getString("volume", "x"), "2");
    // A stored empty string is a value, not a missing key.
    EXPECT_TRUE(reader.contains("blank"));
    EXPECT_EQ(reader.getString("blank", "fallback"), "");
    EXPECT_EQ(reader.get("never"), std::nullopt);
}

// Sets made in a batch are read back at once, but reach the file together as
// the last batch ends (the first start's defaults: one write, not one each);
// a batch that changes nothing leaves the file as it was.
TEST_F(KeyValueStoreTest, SetsInABatchAreWrittenTogetherAsTheLastBatchEnds) {
    eng::KeyValueStore writer(storePath());
    writer.set("kept", "1");
    // Opens another store on the same path at each call, so it sees what the file holds and
    // nothing that writer still keeps in memory.
    auto fileOnDisk = [&] { return eng::KeyValueStore(storePath()); };
    {
        const eng::KeyValueStore::Batch outer(writer);
        writer.set("shoes", "5");
        {
            const eng::KeyValueStore::Batch inner(writer);
            writer.set("top", "4");
        }
        // The inner batch has ended but the outer one has not: the value must be readable from
        // writer while the file still lacks it.
        EXPECT_EQ(writer.get("top"), "4");
        EXPECT_EQ(fileOnDisk().get("top"), std::nullopt) << "written before the outer batch ended";
        EXPECT_EQ(fileOnDisk().get("shoes"), std::nullopt);
    }
    for (const auto& [key, value] : {std::pair{"kept", "1"}, {"shoes", "5"}, {"top", "4"}})
        EXPECT_EQ(fileOnDisk().get(key), value) << key;

    // Every write puts a new file in place: the same file means no write.
    struct stat before {}, after {};
    ASSERT_EQ(::stat(storePath().c_str(), &before), 0);
    {
        const eng::KeyValueStore::Batch unchanged(writer);
        writer.set("shoes", "5");
    }
    ASSERT_EQ(::stat(storePath().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "rewritten with nothing changed";
}

// The second store sets the keys in another order and overwrites "banana" on the way, yet both
// files must be byte for byte the same. Neither the order of sets nor a replaced value may leave a
// trace.
TEST_F(KeyValueStoreTest, FileIsSortedAndIndependentOfTheOrderOfSets) {
    fs::create_directories(folder_ / "a");
    fs::create_directories(folder_ / "b");
    {
        eng::KeyValueStore first((folder_ / "a" / "store").string());
        for (const char* key : {"cherry", "apple", "banana"}) first.set(key, key);
        eng::KeyValueStore second((folder_ / "b" / "store").string());
        second.set("banana", "old");
        for (const char* key : {"apple", "banana", "cherry"}) second.set(key, key);
    }
    std::string bytesA = readFile(folder_ / "a" / "store");
    EXPECT_EQ(bytesA, readFile(folder_ / "b" / "store"));
    // The leading newline ties each match to the start of a line. The first entry has one too,
    // since the header line stands before it.
    size_t apple = bytesA.find("\napple=");
    size_t banana = bytesA.find("\nbanana=");
    size_t cherry = bytesA.find("\ncherry=");
    // Checking only the last key is enough: npos is the largest size_t, so if "apple" or "banana"
    // were missing, one of the two comparisons below would fail.
    ASSERT_NE(cherry, std::string::npos);
    EXPECT_LT(apple, banana);
    EXPECT_LT(banana, cherry);
}

// Files already on players' machines: the checksum is the standard CRC-32, so a
// file written by any earlier build reads back, and the same contents write the
// same bytes.
TEST_F(KeyValueStoreTest, AFileWithTheStandardChecksumReadsAndIsWrittenTheSame) {
    const std::string stored =
        "eng-key-value-store 1\n"
        "isSFXEnable=isSFXEnabletrue\n"
        "level=5\n"
        "crc32 d7361557\n";
    writeFile(storePath(), stored);
    {
        eng::KeyValueStore reader(storePath());
        EXPECT_EQ(reader.get("level"), "5");
        EXPECT_EQ(reader.get("isSFXEnable"), "isSFXEnabletrue");
    }
    EXPECT_EQ(warningsNaming(""), 0);
    fs::remove(storePath());
    {
        // Set in the opposite order to the lines of the stored text, so the equality below also
        // depends on the sorting.
        eng::KeyValueStore writer(storePath());
        writer.set("level", "5");
        writer.set("isSFXEnable", "isSFXEnabletrue");
    }
    EXPECT_EQ(readFile(storePath()), stored);
}

TEST_F(KeyValueStoreTest, DamagedFilesGiveAnEmptyStoreAndAreKeptAside) {
    const std::string valid = validFileBytes();
    std::string edited = valid;
    // "level=" is six characters, so this hits the digit 5. The checksum line keeps its old value
    // and no longer matches the contents.
    edited[edited.find("level=5") + 6] = '6';
    std::string badChecksum = valid;
    // The last byte is the closing newline, so the one before it is the final checksum digit. The
    // swap below always gives a different digit, and one that is still valid hexadecimal.
    char& lastDigit = badChecksum[badChecksum.size() - 2];
    lastDigit = lastDigit == '0' ? '1' : '0';
    // Everything after the header line, old checksum line included, so the two header cases differ
    // from a good file in their first line only.
    const std::string body = valid.substr(valid.find('\n') + 1);
    std::string junk;
    // 37 is odd and so shares no factor with 256: the 512 bytes run through all 256 values twice,
    // zero bytes and newlines among them.
    for (int i = 0; i < 512; ++i) junk.push_back(static_cast<char>((i * 37) & 0xFF));

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty file", ""},
        {"cut inside an entry", valid.substr(0, valid.find("level=") + 3)},
        {"checksum line missing", valid.substr(0, valid.rfind("crc32"))},
        {"final newline missing", valid.substr(0, valid.size() - 1)},
        {"value edited", edited},
        {"checksum wrong", badChecksum},
        {"wrong header", "settings 1\n" + body},
        {"newer format version", "eng-key-value-store 2\n" + body},
        {"garbage text", "hello there\nthis is not a store\n"},
        {"binary junk", junk},
    };
    const std::string aside = storePath() + ".corrupt-" + std::to_string(kFixedNow);
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The clock stands still, so each case expects the same aside name. A file left by the
        // previous case would occupy it and push this one to another name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        logs_.clear();
        writeFile(storePath(), bytes);

        {
            eng::KeyValueStore damaged(storePath());
            EXPECT_FALSE(damaged.contains("level"));
            EXPECT_EQ(damaged.getString("level", "default"), "default");
            // The path must be free before anything is set: the damaged file is moved by opening
            // the store, not by the next write.
            EXPECT_FALSE(fs::exists(storePath()));
            ASSERT_TRUE(fs::exists(aside));
            EXPECT_EQ(readFile(aside), bytes);
            EXPECT_EQ(warningsNaming(aside), 1);
            // The game runs on and its next set writes a fresh file.
            damaged.set("level", "1");
        }
        // The new write must give a readable store and leave the file that was moved aside with
        // its original bytes.
        eng::KeyValueStore reopened(storePath());
        EXPECT_EQ(reopened.getString("level", "default"), "1");
        EXPECT_EQ(readFile(aside), bytes);
    }
}

TEST_F(KeyValueStoreTest, EveryTruncationAndEveryChangedByteIsRecognised) {
    const std::string valid = validFileBytes();
    const std::string aside = storePath() + ".corrupt-" + std::to_string(kFixedNow);
    std::vector<std::string> missed;
    // Collects failures by name instead of stopping, so one run lists every change that slipped
    // through. Rejected means both that "level" is absent and that the file was moved aside. Both
    // files are removed afterwards so that the next call finds the aside name free.
    auto expectRejected = [&](const std::string& bytes, const std::string& what) {
        writeFile(storePath(), bytes);
        eng::KeyValueStore store(storePath());
        if (store.contains("level") || !fs::exists(aside)) missed.push_back(what);
        fs::remove(aside);
        fs::remove(storePath());
    };
    // Stops one short of the full length, because the uncut file is the valid one. Length 0 covers
    // the empty file.
    for (size_t length = 0; length < valid.size(); ++length)
        expectRejected(valid.substr(0, length), "cut to " + std::to_string(length) + " bytes");
    for (size_t i = 0; i < valid.size(); ++i) {
        std::string changed = valid;
        // Flipping the lowest bit changes any byte to another value: '5' (0x35) becomes '4'
        // (0x34), which would still read as a plausible level without the checksum.
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        expectRejected(changed, "byte " + std::to_string(i) + " changed");
    }
    EXPECT_TRUE(missed.empty()) << "accepted: " << ::testing::PrintToString(missed);

    // The same bytes, unchanged, must be accepted; otherwise a store that refused everything would
    // pass the loops above.
    writeFile(storePath(), valid);
    EXPECT_EQ(eng::KeyValueStore(storePath()).getString("level", ""), "5");
}

// The aside name for this second is already taken, so the new damaged file gets "-2" added and
// both contents survive.
TEST_F(KeyValueStoreTest, AnEarlierDamagedFileIsNeverReplaced) {
    const std::string aside = storePath() + ".corrupt-" + std::to_string(kFixedNow);
    writeFile(aside, "kept from before");
    writeFile(storePath(), "garbage");

    eng::KeyValueStore store(storePath());
    EXPECT_EQ(readFile(aside), "kept from before");
    EXPECT_EQ(readFile(aside + "-2"), "garbage");
    EXPECT_EQ(warningsNaming(aside + "-2"), 1);
}

TEST_F(KeyValueStoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
    // The nested folder shows later that the whole tree was moved, not emptied or replaced.
    fs::create_directories(fs::path(storePath()) / "inner");
    {
        eng::KeyValueStore store(storePath());
        EXPECT_EQ(warningsNaming(".corrupt-"), 1);
        store.set("level", "3");
    }
    EXPECT_TRUE(fs::is_directory(storePath() + ".corrupt-" + std::to_string(kFixedNow) + "/inner"));
    EXPECT_EQ(eng::KeyValueStore(storePath()).getString("level", ""), "3");
}

TEST_F(KeyValueStoreTest, AFifoInPlaceOfTheFileIsMovedAsideWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(storePath().c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits until a writer appears, so the store is opened on
    // another thread and given ten seconds. The future returned by std::async waits for its thread
    // when destroyed, so a blocked open has to be released before the test can return.
    auto opened = std::async(std::launch::async, [&] {
        eng::KeyValueStore store(storePath());
        return store.getString("level", "default");
    });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the blocked open through so that the test ends.
        int writer = ::open(storePath().c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails when no reader has the FIFO open or its name is
        // gone; the second try looks under the aside name.
        if (writer < 0) writer = ::open((storePath() + ".corrupt-" + std::to_string(kFixedNow)).c_str(), O_WRONLY);
        if (writer >= 0) ::close(writer);
        FAIL() << "opening the store waits on the FIFO";
    }
    EXPECT_EQ(opened.get(), "default");
    EXPECT_EQ(warningsNaming("not a regular file"), 1);
    // lstat reads the type of the entry without opening it, so the check itself cannot wait on the
    // FIFO.
    struct stat aside {};
    ASSERT_EQ(::lstat((storePath() + ".corrupt-" + std::to_string(kFixedNow)).c_str(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
    EXPECT_FALSE(fs::exists(storePath()));
}

TEST_F(KeyValueStoreTest, TheDamageIsLoggedWithAShortEscapedExcerpt) {
    std::string junk = "eng-key-value-store ";
    for (int i = 0; i < 5 * 1024 * 1024; ++i) junk.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    junk.push_back('\n');
    // The junk must reach the message that quotes the header.
    junk[20] = '\x1B';
    // The prefix is 20 characters, so index 20 is the first byte after it and now holds an escape
    // character. Removing the newlines after it makes the header line run on for over five million
    // bytes, up to the final newline.
    std::replace(junk.begin() + 21, junk.end() - 1, '\n', 'n');
    writeFile(storePath(), junk);

    eng::KeyValueStore store(storePath());
    ASSERT_EQ(warningsNaming("unsupported format version"), 1);
    for (const auto& line : logs_.lines()) {
        SCOPED_TRACE(line.message.substr(0, 300));
        EXPECT_LT(line.message.size(), 400u);
        // Newlines count as control characters here too, so each message must stay on one line.
        // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
        // negative and be taken for control characters.
        EXPECT_TRUE(std::none_of(line.message.begin(), line.message.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
    }
    // Looks for the escape byte spelled out as the four characters \x1B right after the opening
    // quote.
    EXPECT_EQ(warningsNaming("\"\\x1B"), 1);
}

TEST_F(KeyValueStoreTest, LeftoverTemporaryFilesAreIgnoredAndRemovedOnOpen) {
    writeFile(storePath(), validFileBytes());
    // An unfinished write with a different level: reading 5 below shows that it was not taken in
    // place of the real file.
    writeFile(storePath() + ".tmp-4242-7", "eng-key-value-store 1\nlevel=9");
    writeFile(storePath() + ".tmp-1-1", "");
    writeFile(folder_ / "other.tmp-1-1", "someone else's");
    writeFile(folder_ / "store.tmpfile", "not ours either");

    eng::KeyValueStore store(storePath());
    EXPECT_EQ(store.getString("level", ""), "5");
    // Only names made of the store's own name and ".tmp-" are removed. Another prefix, or a
    // missing dash as in "store.tmpfile", leaves a file alone.
    EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"other.tmp-1-1", "store", "store.tmpfile"}));
    EXPECT_EQ(warningsNaming(""), 0);
}

TEST_F(KeyValueStoreTest, MissingFoldersAreCreatedOnTheFirstWrite) {
    const std::string nested = (folder_ / "a" / "b" / "c" / "store").string();
    eng::KeyValueStore writer(nested);
    // Opening a store for reading must not create folders; they appear with the first set.
    EXPECT_FALSE(fs::exists(folder_ / "a"));
    writer.set("level", "2");
    EXPECT_EQ(eng::KeyValueStore(nested).getString("level", ""), "2");
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderKeepsTheValuesInMemory) {
    // A file where a folder should be defeats even a root user.
    writeFile(folder_ / "blocker", "a file");
    const std::string path = (folder_ / "blocker" / "sub" / "store").string();

    eng::KeyValueStore store(path);
    // Each of these five sets fails to reach the disk, and the one after them as well; memory
    // still follows them, so "count" ends at "4".
    for (int i = 0; i < 5; ++i) store.set("count", std::to_string(i));
    store.set("other", "x");
    EXPECT_EQ(store.getString("count", ""), "4");
    EXPECT_EQ(store.getString("other", ""), "x");
    // One line for the failure, not one per set.
    EXPECT_EQ(warningsNaming(path), 1);
    EXPECT_EQ(readFile(folder_ / "blocker"), "a file");
}

// Lowers the process's file size limit so that writes fail the way a full disk fails them.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // write fail with an error instead, so it has to be in place before the limit is lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit changes. The hard limit stays where it was, which lets the
        // destructor raise the soft one again without special rights.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Put back after the limit has been raised, so the default action cannot strike while the
        // low limit still holds.
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheOldFileAndTheNewValues) {
    eng::KeyValueStore store(storePath());
    store.set("level", "old");
    const std::string before = readFile(storePath());
    {
        FileSizeLimit limit(1024);
        // The value alone is four times the limit of 1024 bytes, so the file cannot be written
        // whole. The second set fails as well, but the count below allows a single warning for
        // both.
        store.set("big", std::string(4096, 'b'));
        store.set("bigger", std::string(8192, 'c'));
        EXPECT_EQ(store.getString("big", ""), std::string(4096, 'b'));
        EXPECT_EQ(store.getString("bigger", ""), std::string(8192, 'c'));
    }
    EXPECT_EQ(warningsNaming(storePath()), 1);
    EXPECT_EQ(readFile(storePath()), before);
    // The abandoned temporary file must be gone as well, not just the old contents intact.
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"store"});

    // Space is back: the next set writes everything held in memory.
    store.set("level", "new");
    eng::KeyValueStore reopened(storePath());
    EXPECT_EQ(reopened.getString("level", ""), "new");
    EXPECT_EQ(reopened.getString("bigger", ""), std::string(8192, 'c'));

    // An unchanged value that never reached the disk is written on the next set too.
    {
        FileSizeLimit limit(1024);
        store.set("huge", std::string(4096, 'h'));
    }
    // The value equals what memory already holds, so a store that skipped every unchanged set
    // would leave the file without it.
    store.set("huge", std::string(4096, 'h'));
    EXPECT_TRUE(eng::KeyValueStore(storePath()).contains("huge"));
}

// What a write did, call by call, with the file each call was about: the
// system's calls do the work, and each is noted on the way.
class CallLog {
public:
    CallLog() {
        // The replacements below capture nothing, so they reach the log through static functions.
        // It is shared by every CallLog and is emptied here; two alive at once would mix their
        // calls.
        saved_ = eng::storeFileCalls();
        calls().clear();
        files().clear();
        eng::storeFileCalls() = {
            [](const char* path, int flags, mode_t mode) {
                int fd = system().open(path, flags, mode);
                // Later calls carry only a descriptor, so its file name is remembered here.
                // Entries are not erased on close: the system reuses numbers, and the next open
                // simply overwrites the name.
                if (fd >= 0) files()[fd] = fs::path(path).filename().string();
                calls().push_back("open " + nameOf(fd));
                return fd;
            },
            [](int fd, const void* bytes, size_t size) {
                // Noted before the call is made, so a write that fails still appears in its place.
                calls().push_back("write " + nameOf(fd));
                return system().write(fd, bytes, size);
            },
            [](int fd) {
                calls().push_back("fsync " + nameOf(fd));
                return system().fsync(fd);
            },
            [](int fd) {
                calls().push_back("close " + nameOf(fd));
                return system().close(fd);
            },
            [](const char* from, const char* to) {
                calls().push_back("rename " + fs::path(from).filename().string() + " " +
                                  fs::path(to).filename().string());
                return system().rename(from, to);
            }};
    }
    ~CallLog() { eng::storeFileCalls() = saved_; }

    static std::vector<std::string>& calls() {
        static std::vector<std::string> noted;
        return noted;
    }
    // Where a call stands in the log (-1: never made; the last one of its kind when `last`).
    static int indexOf(const std::string& call, bool last = false) {
        const auto& c = calls();
        int found = -1;
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i] == call && (last || found < 0)) found = int(i);
        return found;
    }

private:
    static const eng::StoreFileCalls& system() {
        // Taken from systemStoreFileCalls and not from storeFileCalls, which holds the wrappers
        // while a CallLog is alive; calling those from here would never end.
        static const eng::StoreFileCalls calls = eng::systemStoreFileCalls();
        return calls;
    }
    static std::map<int, std::string>& files() {
        static std::map<int, std::string> open;
        return open;
    }
    // A failed open gives a negative descriptor, which is never stored, so it is noted as "open
    // ?".
    static std::string nameOf(int fd) { return files().count(fd) ? files()[fd] : "?"; }

    eng::StoreFileCalls saved_{};
};

// A power cut right after a rename must find the new file's bytes on the disk:
// they are synced before the file takes the store's name, and the folder that
// holds the new name is synced after it.
TEST_F(KeyValueStoreTest, ANewFileIsSyncedBeforeItsRenameAndTheFolderAfter) {
    eng::KeyValueStore store(storePath());
    store.set("level", "1");  // the first write also makes the file
    for (const char* value : {"2", "3"}) {
        SCOPED_TRACE(value);
        CallLog log;
        store.set("level", value);
        const auto& calls = CallLog::calls();
        ASSERT_FALSE(calls.empty());
        // The temporary's name is what the first call opened.
        ASSERT_EQ(calls.front().rfind("open store.tmp-", 0), 0u) << calls.front();
        // Drops the five characters of "open ", leaving the name: "open store.tmp-1-2" gives
        // "store.tmp-1-2".
        const std::string temporary = calls.front().substr(5);
        const int lastWrite = CallLog::indexOf("write " + temporary, true);
        const int sync = CallLog::indexOf("fsync " + temporary);
        const int rename = CallLog::indexOf("rename " + temporary + " store");
        const std::string folder = folder_.filename().string();
        const int folderSync = CallLog::indexOf("fsync " + folder, true);
        // indexOf gives -1 for a call that was not made. Once the last write and the rename are
        // known to be present, a missing fsync of the file or folder fails its greater-than check
        // by itself.
        ASSERT_GE(lastWrite, 0);
        ASSERT_GE(rename, 0);
        EXPECT_GT(sync, lastWrite) << "the new file's bytes are not synced after they were written";
        EXPECT_LT(sync, rename) << "the new file takes the store's name before its bytes are synced";
        EXPECT_LT(CallLog::indexOf("close " + temporary), rename);
        EXPECT_GT(folderSync, rename) << "the folder is not synced after the rename";
        EXPECT_EQ(eng::KeyValueStore(storePath()).getString("level", ""), value);
    }
}

TEST_F(KeyValueStoreTest, EmptyPathStoresAndTheProcessStoreStayInMemory) {
    // Working inside the empty folder means that a store treating "" as a relative path would
    // leave a file where the check below finds it.
    fs::path previous = fs::current_path();
    fs::current_path(folder_);
    {
        eng::KeyValueStore memory("");
        memory.set("level", "7");
        EXPECT_EQ(memory.getString("level", ""), "7");
        EXPECT_EQ(memory.path(), "");
    }
    fs::current_path(previous);
    EXPECT_TRUE(namesIn(folder_).empty());

    eng::setStore(std::make_unique<eng::KeyValueStore>(storePath()));
    EXPECT_EQ(eng::store().path(), storePath());
    eng::store().set("level", "8");
    EXPECT_EQ(eng::KeyValueStore(storePath()).getString("level", ""), "8");

    // Passing null puts an in-memory store with an empty path in place, and nothing of the
    // previous one shows through. It also keeps later tests from writing to this test's folder.
    eng::setStore(nullptr);
    EXPECT_EQ(eng::store().path(), "");
    EXPECT_FALSE(eng::store().contains("level"));
}

// Puts one environment variable back as it was at the end of a scope, keeping unset and empty
// apart, since the two are different states.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : name_(name) {
        // Copied, because the text that getenv points to may change or vanish at the next setenv.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
        else ::unsetenv(name_);
    }
    void set(const char* value) {
        if (value) ::setenv(name_, value, 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(KeyValueStoreDefaultPath, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // An unset, empty or relative data folder falls back to the home folder, and a trailing slash
    // on either does not produce a double one.
    const Case cases[] = {
        {"/data/x", "/home/kid", "/data/x/scrubbleton/store"},
        {"/data/x/", "/home/kid", "/data/x/scrubbleton/store"},
        {nullptr, "/home/kid", "/home/kid/.local/share/scrubbleton/store"},
        {"", "/home/kid", "/home/kid/.local/share/scrubbleton/store"},
        {"relative/data", "/home/kid/", "/home/kid/.local/share/scrubbleton/store"},
    };
    EnvironmentVariable dataHome("XDG_DATA_HOME");
    EnvironmentVariable home("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        dataHome.set(c.dataHome);
        home.set(c.home);
        EXPECT_EQ(eng::KeyValueStore::defaultPath(), c.expected);
    }
}

// The states a writer that sets counter, echo and padding in that order passes through.
bool isCompleteWriteState(const eng::KeyValueStore& store, long counter) {
    // A missing key counts as step 0, the state before the first write. A wrong prefix gives -1,
    // which no counter from 1 up accepts as current or one behind.
    auto numberIn = [](const std::optional<std::string>& text, const std::string& prefix) -> long {
        if (!text) return 0;
        if (text->compare(0, prefix.size(), prefix) != 0) return -1;
        return std::stol(text->substr(prefix.size()));
    };
    long echo = numberIn(store.get("echo"), "echo\n");
    std::optional<std::string> padding = store.get("padding");
    long padded = 0;
    if (padding) {
        // The value is a run of 'p' followed by the step number, and the run's length depends on
        // that number: step 7 has 3007 of them, step 123 has 3023. Lost or mixed bytes would break
        // the match.
        size_t digits = padding->find_first_not_of('p');
        if (digits == std::string::npos) return false;
        padded = std::stol(padding->substr(digits));
        if (*padding != std::string(3000 + padded % 100, 'p') + std::to_string(padded)) return false;
    }
    bool echoOk = echo == counter || echo == counter - 1;
    bool paddingOk = padded == counter || padded == counter - 1;
    // Follows the order of the sets. At counter 7 the pairs of echo and padding allowed are 6 and
    // 6, 7 and 6, or 7 and 7; echo 6 with padding 7 would mean that a later set survived without
    // an earlier one.
    return echoOk && paddingOk && padded <= echo;
}

// Runs in the forked child and leaves only through _exit, so the child never returns into the test
// runner or runs its exit handlers. The death signal stops it should the test process die first.
[[noreturn]] void keepWriting(const std::string& path) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        eng::KeyValueStore store(path);
        long n = std::stol(store.getString("counter", "0"));
        // A writer killed between its sets left the other keys one step behind.
        if (n > 0) {
            // Brings both keys up to the counter before it moves on. Killed at counter 7 with echo
            // 6, a writer that went straight to 8 would leave echo two steps behind, which the
            // check refuses.
            store.set("echo", "echo\n" + std::to_string(n));
            store.set("padding", std::string(3000 + n % 100, 'p') + std::to_string(n));
        }
        // A limit for a child that nobody kills. The test sends its signal after at most 20
        // milliseconds, so reaching this end counts as a failure there.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            ++n;
            store.set("counter", std::to_string(n));
            store.set("echo", "echo\n" + std::to_string(n));
            store.set("padding", std::string(3000 + n % 100, 'p') + std::to_string(n));
        }
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

TEST_F(KeyValueStoreTest, AWriterKilledAtAnyMomentLeavesACompleteFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to 20 milliseconds, so the kill can land before the first set or after many of them.
    std::uniform_int_distribution<int> delayMicros(0, 20000);

    long lastCounter = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) keepWriting(storePath());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone makes sure that nothing is still writing when the store
        // is opened below. An exit by itself, with status 0 or 2, is not the case under test and
        // stops it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;

        // The same file carries over from round to round, so each writer resumes from what the
        // killed one left. Opening it here also clears leftover temporaries, which is why their
        // absence is checked afterwards.
        eng::KeyValueStore reopened(storePath());
        ASSERT_FALSE(anyNameContains(folder_, ".corrupt-")) << "round " << round << " left a damaged file";
        EXPECT_FALSE(anyNameContains(folder_, ".tmp-"));
        long counter = std::stol(reopened.getString("counter", "0"));
        // Equal is allowed, since a child may be killed before its first new counter is stored; a
        // smaller value would mean that a finished write was lost.
        EXPECT_GE(counter, lastCounter);
        EXPECT_TRUE(isCompleteWriteState(reopened, counter))
            << "counter " << counter << ", echo " << reopened.getString("echo", "-") << ", padding of "
            << reopened.getString("padding", "").size() << " bytes";
        lastCounter = counter;
    }
    // Without this, twenty rounds in which the child was killed too early would pass without
    // testing anything.
    EXPECT_GT(lastCounter, 0) << "the writer never got to write";
}

} // namespace
