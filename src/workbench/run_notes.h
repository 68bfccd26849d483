#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace workbench {

// Whether a run is one test's or the run-all sequence's.
enum class RunKind { One, All };

// The lines under the run controls that say why a run left no report: a
// runner that refused its selection or its typed values, a run that failed.
// They are written when the outermost run ends, so the run-all sequence
// gathers the refusals of all its runners into one note; every run starts
// with both notes empty.
class RunNotes {
  public:
    // `one` sits under a test's run control, `all` under run-all's.
    RunNotes(platform::TextLabel& one, platform::TextLabel& all) : one_(one), all_(all) {}
    RunNotes(const RunNotes&) = delete;
    RunNotes& operator=(const RunNotes&) = delete;

    void begin(RunKind kind);
    void end();

    // A test that did not run for its selection (or, for the Z test, for a
    // reference of 0): run-all puts the tests with the same reason on one
    // line.
    void refused(std::string_view test, std::string_view reason);
    // A failed run: `line` names the test and why.
    void failed(std::string line);

  private:
    std::string one_note() const;
    std::string all_note() const;

    platform::TextLabel& one_;
    platform::TextLabel& all_;
    int open_ = 0;
    RunKind kind_ = RunKind::One;
    // Each reason with the tests it was given for, in the order first given.
    std::vector<std::pair<std::string, std::vector<std::string>>> refusals_;
    std::string failure_;
};

}  // namespace workbench
