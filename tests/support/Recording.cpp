#include "tests/support/Recording.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>

namespace scrubtest {

namespace {

// The file for a game started in the running test: the test's full name, then
// "-2", "-3"... for the second game and on. Games are named in the order they
// first say something.
std::string nameForNextGame() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    for (char& c : name)
        if (c == '/') c = '_';
    static std::string lastName;
    static int gamesInTest = 0;
    gamesInTest = name == lastName ? gamesInTest + 1 : 1;
    lastName = name;
    return gamesInTest == 1 ? name : name + "-" + std::to_string(gamesInTest);
}

} // namespace

void Recording::line(const std::string& text) {
    if (!opened_) {
        opened_ = true;
        const char* folder = std::getenv("SCRUB_RECORD_DIR");
        if (!folder || !*folder) return;
        // Made if missing: every test binary ctest starts may be the first to write.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::string path = std::string(folder) + "/" + nameForNextGame() + ".txt";
        file_ = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
        if (!*file_) ADD_FAILURE() << "cannot write the recording " << path;
    }
    if (file_) *file_ << text << '\n' << std::flush;
}

} // namespace scrubtest
