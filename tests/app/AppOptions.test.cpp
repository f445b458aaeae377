/*
 * Feeds argument lists to the option parser and checks three things: the parsed fields, the values
 * derived from them by the resolved functions, and the error text on refusal. The tests go through
 * parse, which adds the program name and gathers the outcome in one Parsed. Defaults, headless
 * runs, window options and refusals have a test each.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Bundles the return value with both output arguments, so that a test can parse and check in one
// expression.
struct Parsed {
    bool ok;
    AppOptions options;
    std::string error;
};

// Takes the list by value, because the program name is put in front of it.
Parsed parse(std::vector<const char*> args) {
    args.insert(args.begin(), "scrubbleton");
    Parsed result;
    // The count includes the program name: parse({"--help"}) passes 2.
    result.ok = parseAppOptions(int(args.size()), args.data(), result.options, result.error);
    return result;
}

TEST(AppOptions, DefaultsWithoutArguments) {
    Parsed p = parse({});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.script, "-");
    // No value means that the option was not given, which differs from a given but empty path.
    EXPECT_FALSE(p.options.storePath.has_value());
    EXPECT_FALSE(p.options.contentDir.has_value());
    EXPECT_EQ(p.options.windowWidth, 1024);
    EXPECT_EQ(p.options.windowHeight, 768);
    EXPECT_FALSE(p.options.fullscreen);
    EXPECT_FALSE(p.options.phoneHost);
    // The family host has no banner, the phone host a phone's; a headless run has
    // none unless asked.
    EXPECT_FLOAT_EQ(resolvedBanner(p.options), 1.0f);
    // No --banner here: the phone host alone lowers the factor to 0.9.
    EXPECT_FLOAT_EQ(resolvedBanner(parse({"--phone-host"}).options), 0.9f);
    EXPECT_FLOAT_EQ(resolvedBanner(parse({"--headless"}).options), 1.0f);
    // An explicit factor wins over the headless default of 1.
    EXPECT_FLOAT_EQ(resolvedBanner(parse({"--headless", "--banner", "0.8"}).options), 0.8f);
}

TEST(AppOptions, HeadlessRunWithScriptStoreAndContent) {
    // Mixes both spellings on purpose: the value as the next argument, and the value after an
    // equals sign.
    Parsed p = parse({"--headless", "--script", "play.txt", "--store=/tmp/s", "--content", "/c"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.script, "play.txt");
    EXPECT_EQ(p.options.storePath, std::optional<std::string>("/tmp/s"));
    EXPECT_EQ(resolvedStorePath(p.options), "/tmp/s");
    EXPECT_EQ(resolvedContentDir(p.options), "/c");
    // An empty store path is allowed: the store then keeps everything in memory.
    EXPECT_EQ(parse({"--store="}).options.storePath, std::optional<std::string>(""));
}

TEST(AppOptions, DesktopWindowOptions) {
    // The one size argument is split at the x into width 1280 and height 720.
    Parsed p = parse({"--window", "1280x720", "--fullscreen", "--phone-host", "--banner", "0.85", "--renderer=software"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.renderer, "software");
    // A separate parse without arguments shows the default that the line above has replaced.
    EXPECT_EQ(parse({}).options.renderer, "auto");
    EXPECT_EQ(p.options.windowWidth, 1280);
    EXPECT_EQ(p.options.windowHeight, 720);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_TRUE(p.options.phoneHost);
    EXPECT_FLOAT_EQ(resolvedBanner(p.options), 0.85f);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_TRUE(parse({"--version"}).options.version);
}

TEST(AppOptions, BadArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<const char*> args;
        // Text that the error must contain. Mostly it is the argument at fault, but for --script
        // alone and --banner alone it is the option they need beside them.
        const char* mentions;
    };
    // Covers unknown and stray arguments, missing values, sizes that are zero, incomplete or not
    // numbers, values given to plain switches, and combinations that do not go together. An empty
    // --script= is refused, although an empty --store= is accepted.
    const std::vector<Case> cases = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"stray"}, "stray"},
        {{"--window", "1280"}, "--window"},
        {{"--window", "0x720"}, "--window"},
        {{"--window", "axb"}, "--window"},
        {{"--window"}, "--window"},
        {{"--banner", "0"}, "--banner"},
        {{"--banner", "fast"}, "--banner"},
        {{"--store"}, "--store"},
        {{"--headless", "--script"}, "--script"},
        {{"--headless", "--script="}, "--script"},
        {{"--script", "a.txt"}, "--headless"},
        {{"--fullscreen=yes"}, "--fullscreen"},
        {{"--renderer", "opengl"}, "--renderer"},
        {{"--renderer"}, "--renderer"},
        // The banner is the phone host's; the headless driver keeps its own host.
        {{"--banner", "0.8"}, "--phone-host"},
        {{"--headless", "--phone-host"}, "--phone-host"},
        {{"--version=2"}, "--version"},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok) << c.mentions;
        // Only the mention is checked, so the wording of the messages can change freely.
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

} // namespace
