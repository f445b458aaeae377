// Runs every file of tests/fuzz/corpus/<target>/ through its fuzz target, one test
// per file, so that an input that once found a fault fails the build if it finds it
// again. No libFuzzer is needed: the targets are plain functions here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/fuzz/FuzzTarget.h"

namespace scrubfuzz {

namespace {

// The map is made on the first call, so a registerTarget call during static initialisation finds
// it ready in whatever order the files are initialised. It is not deleted, so it can still be used
// while the program exits.
std::map<std::string, Entry>& targets() {
    static auto* all = new std::map<std::string, Entry>();
    return *all;
}

// The faults that broken() reports while a file runs. The list is shared by the whole process.
std::vector<std::string>& brokenSoFar() {
    static auto* found = new std::vector<std::string>();
    return *found;
}

const std::filesystem::path kCorpus = std::filesystem::path(SCRUB_SOURCE_DIR) / "tests/fuzz/corpus";

struct CorpusFile {
    std::string target;
    std::filesystem::path path;
};

// With no corpus folder the error code turns the outer loop into an empty one, and the list comes
// back empty instead of an exception. Files lying directly in the corpus folder are skipped, as
// are folders inside a target's folder. The order of a directory walk is not specified, so the
// sort keeps the indexes used in the test names the same from run to run.
std::vector<CorpusFile> corpusFiles() {
    std::vector<CorpusFile> files;
    std::error_code ec;
    for (const auto& folder : std::filesystem::directory_iterator(kCorpus, ec)) {
        if (!folder.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path()))
            if (file.is_regular_file()) files.push_back({folder.path().filename().string(), file.path()});
    }
    std::sort(files.begin(), files.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return files;
}

// GoogleTest wants unique names of letters, digits and underscores. The files a-b and a.b would
// both become a_b, so the index is added: a-b.png of target png at index 4 is named png_a_b_png_4.
std::string testName(const ::testing::TestParamInfo<CorpusFile>& info) {
    std::string name = info.param.target + "_" + info.param.path.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.index);
}

class FuzzCorpus : public ::testing::TestWithParam<CorpusFile> {
protected:
    // Runs even when the ASSERT in the test body has ended it early, so the next test starts with
    // the stderr sink again.
    void TearDown() override { eng::setLogSink(eng::writeLogToStderr); }
};

TEST_P(FuzzCorpus, PassesThroughItsTargetUnharmed) {
    const CorpusFile& file = GetParam();
    auto target = targets().find(file.target);
    // This has to be an ASSERT: going on would call through the end iterator.
    ASSERT_NE(target, targets().end()) << "no fuzz target named " << file.target << " for " << file.path;
    std::ifstream in(file.path, std::ios::binary);
    // The extra parentheses stop the line from being read as a function declaration. The stream is
    // binary and the iterators skip no white space, so the target gets the file's bytes unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    brokenSoFar().clear();
    watchTheLog(file.target.c_str());
    target->second(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_TRUE(brokenSoFar().empty()) << ::testing::PrintToString(brokenSoFar());
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzCorpus, ::testing::ValuesIn(corpusFiles()), testName);

TEST(FuzzCorpusFolders, EveryTargetHasSeedsAndEveryFolderATarget) {
    std::map<std::string, int> seeds;
    for (const CorpusFile& file : corpusFiles()) ++seeds[file.target];
    // seeds[name] adds a zero entry for a target without files. The loop below then meets that
    // name too, but it is a registered one and passes there.
    for (const auto& [name, entry] : targets()) EXPECT_GT(seeds[name], 0) << "no corpus for " << name;
    for (const auto& [name, count] : seeds) EXPECT_TRUE(targets().count(name)) << "no target for " << name;
}

} // namespace

// The constant result lets a call initialise a variable. A second registration under the same name
// replaces the first.
bool registerTarget(const char* name, Entry entry) {
    targets()[name] = entry;
    return true;
}

// Collects instead of stopping, so one file can report several broken invariants.
void broken(const char* target, const std::string& what) { brokenSoFar().push_back(std::string(target) + ": " + what); }

} // namespace scrubfuzz
