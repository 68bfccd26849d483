#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/workbench_tests.h"

namespace workbench {

// Each runner applies its own count check; a failed run ends the sequence
// and what was appended up to it stays. The order is the tests' run-all
// places.
RunStatus kod::tum() {
    // One run: every runner reads each data set as the first one read it.
    const RunScope run(*this, RunKind::All);
    for (const WorkbenchTest* test : run_all_tests()) {
        if (test->run(*this) == RunStatus::Failed) return RunStatus::Failed;
    }
    return RunStatus::Completed;
}

}  // namespace workbench
