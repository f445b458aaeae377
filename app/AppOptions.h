#pragma once
// The game binary's command line.
//
//   scrubbleton [--window WxH] [--fullscreen] [--renderer software|accelerated]
//               [--phone-host [--banner F]] [--store PATH] [--content DIR]
//   scrubbleton --headless [--script FILE|-] [--store PATH] [--content DIR]
//   scrubbleton --version | --help
//
// Every option also takes its value after '=' (--store=/tmp/s).

#include <optional>
#include <string>

struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The script of a headless run; "-" is standard input.
    std::string script = "-";
    // Not given: the store's default path / the content folder beside the executable.
    std::optional<std::string> storePath;
    std::optional<std::string> contentDir;
    // Window (or, headless, frame) size in pixels.
    int windowWidth = 1024;
    int windowHeight = 768;
    bool fullscreen = false;
    // "software" or "accelerated" forces the window's renderer; "auto" (the default)
    // takes the accelerated one only on a real graphics card.
    std::string renderer = "auto";
    // The window's host as a phone shows it (ads, banner, rating prompt, toasts)
    // instead of the family host, which shows only the back and exit dialogs.
    bool phoneHost = false;
    // What the host answers when the game asks for the banner factor; not given:
    // see resolvedBanner().
    std::optional<float> banner;
};

// Fills `options` from the arguments after the program name; false (and `error`
// set) when they are not valid.
bool parseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error);
std::string appUsage();
// "scrubbleton" and the version the binary was built as.
std::string appVersion();

// The content pack found from the executable's place (app/ContentSearch.h); none
// when there is no pack anywhere.
std::optional<std::string> defaultContentDir();
// Settles the content folder before a run: --content's, which must be a folder,
// else the one found. False, with `error` the one message the run ends with, when
// there is no pack to play with.
bool settleContentDir(AppOptions& options, std::string& error);
// The store path and content folder of these options, defaults filled in.
std::string resolvedStorePath(const AppOptions& options);
std::string resolvedContentDir(const AppOptions& options);
// The banner factor of these options: the given one, else 0.9 for the phone host (a
// phone banner's room, so the window shows what a phone shows) and 1 for the family
// host (no banner) and headless (so scripted plays aim at unscaled scenes unless
// they ask for one).
float resolvedBanner(const AppOptions& options);

// The two ways to run; each returns the process exit code.
int runHeadless(const AppOptions& options);
int runDesktop(const AppOptions& options);
