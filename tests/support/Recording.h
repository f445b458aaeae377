#pragma once
// With SCRUB_RECORD_DIR set, every line a game run by a test says is also
// written, as it is read, to a file of that folder named after the running test
// ("Suite.Test.txt"; its '/' made '_'; "-2", "-3"... for the second game of a
// test and on): a recording of every play and every dump the tests take, to
// compare before and after a change that must not change what the game says.
//
//   scrubtest::Recording recording;     // one per game run
//   recording.line("scene MainScreen");

#include <fstream>
#include <memory>
#include <string>

namespace scrubtest {

class Recording {
public:
    // Writes one line (a line end is added); nothing without SCRUB_RECORD_DIR.
    void line(const std::string& text);

private:
    std::unique_ptr<std::ofstream> file_;
    bool opened_ = false;
};

} // namespace scrubtest
