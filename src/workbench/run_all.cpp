#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/run_progress.h"
#include "workbench/workbench_tests.h"

namespace workbench {

// Each runner applies its own count check; a failed run ends the sequence
// and what was appended up to it stays. The order is the tests' run-all
// places.
RunStatus kod::tum() {
    RunProgress unwatched;
    return tum_with_progress(unwatched);
}

// A sequence asked to stop ends before its next runner; what was appended
// up to there stays.
RunStatus kod::tum_with_progress(RunProgress& progress) {
    // One run: every runner reads each data set as the first one read it.
    const RunScope run(*this, RunKind::All);
    const auto tests = run_all_tests();
    progress.total = tests.size();
    for (const WorkbenchTest* test : tests) {
        if (progress.stop) return RunStatus::Failed;
        if (test->run(*this) == RunStatus::Failed) return RunStatus::Failed;
        ++progress.done;
    }
    return RunStatus::Completed;
}

}  // namespace workbench
