#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_services.h"
#include "workbench/kod.h"
#include "workbench/run_progress.h"

namespace workbench {

// A test's run or the run-all sequence on a copy of all that it reads of the
// workbench (the selection, the level, the typed values), so that it may
// run on a thread of its own while the screen goes on. The workbench itself
// is not touched until the finished run is taken into it; a run stopped or
// thrown away leaves it exactly as it was.
class DetachedRun {
  public:
    // On the workbench's thread: `test` is a test's place in the test list,
    // nullopt the run-all sequence.
    DetachedRun(kod& workbench, std::optional<std::size_t> test);
    ~DetachedRun();
    DetachedRun(const DetachedRun&) = delete;
    DetachedRun& operator=(const DetachedRun&) = delete;

    // On any one thread, once. The copy shares no buffer the workbench may
    // touch meanwhile: each values text is taken afresh here.
    void run();
    RunProgress& progress() { return progress_; }
    // run() went to its end without being asked to stop.
    bool finished() const { return status_.has_value(); }

    // On the workbench's thread, after run(): what the run appended to the
    // report, the method lines and the records, its notes and its log lines,
    // as if it had run there. A stopped run gives nothing and returns
    // nullopt.
    std::optional<RunStatus> take_into(kod& workbench);

  private:
    std::shared_ptr<const ReadyPlots> plots_after_run();

    platform::MemoryPlatform platform_;
    platform::ScreenContext context_;
    std::unique_ptr<kod> copy_;
    std::optional<std::size_t> test_;
    RunProgress progress_;
    std::optional<RunStatus> status_;
    // The workbench's own texts and last run when the copy was made, for the
    // plots worked out after the run.
    std::vector<platform::SharedText> originals_;
    std::string last_run_before_;
    std::shared_ptr<const ReadyPlots> plots_;
};

}  // namespace workbench
