/*
 * Turns the command line into an AppOptions and fills in the defaults that depend on the machine.
 * parseAppOptions reads the arguments and refuses combinations that do not fit; settleContentDir
 * then checks or finds the content folder and writes it back into the same options, after which
 * the resolved functions just read them. Failures travel as text in the caller's `error`, and
 * success is judged by that string being empty, so it must be empty on the way in.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "app/ContentSearch.h"
#include "engine/store/KeyValueStore.h"

namespace {

// At most six digits get through, so atoi cannot overflow an int: the largest result is 999999.
// Signs and spaces fail the digit test, and "0" or "000" fails the last one, by which time `value`
// has already been set to 0.
bool parsePositiveInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::atoi(text.c_str());
    return value > 0;
}

// Splits at the first x of either case: "800x600" gives 800 and 600, while "800x600x2" fails
// because "600x2" is not all digits. `width` may already be changed when the height turns out bad.
bool parseWindow(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return parsePositiveInt(text.substr(0, x), width) && parsePositiveInt(text.substr(x + 1), height);
}

bool parseFactor(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // `end` must reach the end of the text, or "0.9abc" would pass as 0.9. strtod also accepts
    // "inf" and "nan", hence the isfinite test.
    if (end != text.c_str() + text.size() || !std::isfinite(parsed) || parsed <= 0 || parsed > 100) return false;
    value = float(parsed);
    return true;
}

// stat follows symbolic links, so a link to a folder counts as one. A path that cannot be examined
// counts as no folder.
bool isDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string appVersion() { return "scrubbleton " SCRUB_VERSION; }

std::string appUsage() {
    return "usage: scrubbleton [options]\n"
           "  --window WxH       window size in pixels (default 1024x768)\n"
           "  --fullscreen       start in full screen (F11 or Alt+Enter toggles it)\n"
           "  --renderer R       software or accelerated drawing (default: accelerated on a\n"
           "                     graphics card, software where OpenGL is itself software)\n"
           "  --phone-host       show the host as a phone does: ad cards, banner strip, rating\n"
           "                     prompt and toasts (default: the family host, which shows only\n"
           "                     the back and exit dialogs, no ads and no banner)\n"
           "  --banner F         banner factor the phone host reports (default 0.9; headless 1)\n"
           "  --store PATH       settings file (default " +
           eng::KeyValueStore::defaultPath() +
           ")\n"
           "  --content DIR      content folder (default: 'content' beside the program, else the\n"
           "                     prefix's share/scrubbleton, else scrubbleton in XDG_DATA_DIRS)\n"
           "  --headless         run without a window from a script\n"
           "  --script FILE      the script of a headless run ('-' or none: standard input)\n"
           "  --help             this text\n"
           "  --version          print \"" + appVersion() + "\" and exit\n"
           "exit codes: 0 normal end, 1 the game could not run (no window, unreadable script),\n"
           "            2 a bad command line or a malformed script line\n";
}

bool parseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error) {
    // The script defaults to "-", so its value alone cannot tell whether --script was given.
    bool scriptGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        std::string name = arg, value;
        bool inlineValue = false;
        // Splits at the first '=' only, so "--store=/a=b" gives the name "--store" and the value
        // "/a=b". Short options are not split.
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
                inlineValue = true;
            }
        }
        // True means the option matched, even when its value is missing: `error` is set then, and
        // the chain below must stop rather than go on to call the option unknown. Without an
        // inline value it takes the next argument and moves `i` past it, whatever that argument
        // looks like, which lets "--script -" through.
        auto takesValue = [&](const char* option) {
            if (name != option) return false;
            if (!inlineValue) {
                if (i + 1 >= argc || !argv[i + 1]) {
                    error = std::string(option) + " needs a value";
                    return true;
                }
                value = argv[++i];
            }
            return true;
        };
        // As with takesValue, a match returns true even when it sets an error.
        auto flag = [&](const char* option) {
            if (name != option) return false;
            if (inlineValue) error = std::string(option) + " takes no value";
            return true;
        };

        if (flag("--help") || flag("-h")) options.help = true;
        else if (flag("--version")) options.version = true;
        else if (flag("--headless")) options.headless = true;
        else if (flag("--fullscreen")) options.fullscreen = true;
        else if (flag("--phone-host")) options.phoneHost = true;
        else if (takesValue("--script")) {
            options.script = value;
            scriptGiven = true;
            // The test of `error` keeps the "needs a value" message when the value was missing
            // altogether; this one is for "--script=".
            if (value.empty() && error.empty()) error = "--script needs a file name or -";
        } else if (takesValue("--store")) options.storePath = value;
        else if (takesValue("--content")) options.contentDir = value;
        else if (takesValue("--window")) {
            if (error.empty() && !parseWindow(value, options.windowWidth, options.windowHeight))
                error = "--window wants WIDTHxHEIGHT in pixels, not '" + value + "'";
        } else if (takesValue("--renderer")) {
            if (error.empty() && value != "software" && value != "accelerated" && value != "auto")
                error = "--renderer wants software or accelerated, not '" + value + "'";
            options.renderer = value;
        } else if (takesValue("--banner")) {
            // A bad factor leaves 0 in the options, but the error return at the end of the loop
            // body follows at once.
            float factor = 0;
            if (error.empty() && !parseFactor(value, factor))
                error = "--banner wants a factor above 0, not '" + value + "'";
            options.banner = factor;
        } else {
            error = arg.rfind("-", 0) == 0 ? "unknown option " + arg : "unexpected argument " + arg;
        }
        // Stops at the first bad argument. The options read before it stay filled in, so a caller
        // should not use them after false.
        if (!error.empty()) return false;
    }
    // Help skips the combination checks below, so "--script f --help" still prints the usage.
    // Those checks wait until the loop is over because options may come in any order: --script may
    // stand before --headless.
    if (options.help) return true;
    if (scriptGiven && !options.headless) error = "--script is for --headless runs";
    else if (options.phoneHost && options.headless) error = "--phone-host is for the window (a headless run has its own host)";
    else if (options.banner && !options.headless && !options.phoneHost)
        error = "--banner goes with --phone-host (the family host shows no banner)";
    return error.empty();
}

namespace {

std::string executableDir() {
    char self[PATH_MAX];
    // readlink does not end its result with a zero byte, so the string is built from the returned
    // length.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "";
    std::string path(self, size_t(length));
    size_t slash = path.rfind('/');
    // "/opt/game/bin/scrubbleton" gives "/opt/game/bin", without the final slash, as
    // contentDirCandidates expects.
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string workingDir() {
    char here[PATH_MAX];
    // Empty when the folder cannot be read; noContentPackMessage then names the relative
    // "content".
    return getcwd(here, sizeof here) ? std::string(here) : std::string();
}

} // namespace

std::optional<std::string> defaultContentDir() {
    return findContentDir(executableDir(), std::getenv("XDG_DATA_DIRS"), isDirectory);
}

// A folder named with --content is final: if it is no good the run ends with an error, and no
// search hides the mistake by playing another pack.
bool settleContentDir(AppOptions& options, std::string& error) {
    if (options.contentDir) {
        struct stat info {};
        if (stat(options.contentDir->c_str(), &info) != 0)
            error = "no content pack at " + *options.contentDir + " (--content): " + std::strerror(errno);
        else if (!S_ISDIR(info.st_mode))
            error = "no content pack at " + *options.contentDir + " (--content): not a folder";
        return error.empty();
    }
    // Stored in the options, so a later resolvedContentDir returns this folder without searching
    // again.
    options.contentDir = defaultContentDir();
    if (!options.contentDir)
        error = noContentPackMessage(executableDir(), std::getenv("XDG_DATA_DIRS"), workingDir());
    return error.empty();
}

std::string resolvedStorePath(const AppOptions& options) {
    return options.storePath ? *options.storePath : eng::KeyValueStore::defaultPath();
}

std::string resolvedContentDir(const AppOptions& options) {
    if (options.contentDir) return *options.contentDir;
    // Not settled (a run inside a test): the search, else the working folder's, whose
    // every missing file the loader names.
    return defaultContentDir().value_or("content");
}

float resolvedBanner(const AppOptions& options) {
    // Tests whether a factor was given, not whether it is nonzero. A given one wins over both
    // defaults.
    if (options.banner) return *options.banner;
    return options.phoneHost ? 0.9f : 1.0f;
}
