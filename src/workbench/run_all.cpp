#include <array>

#include "workbench/kod.h"
#include "workbench/run_frame.h"

namespace workbench {
namespace {

// The fixed order of the run-all sequence. The sign test and the two-by-two
// table are not part of it.
constexpr std::array<RunStatus (kod::*)(), 13> kRunAllOrder = {
    &kod::Descriptivestatistics,
    &kod::KolmogorovSmirnovTest,
    &kod::KruskalWallisTest,
    &kod::MannWhitneyTest,
    &kod::OneWayAnovaTest,
    &kod::StudentTTest,
    &kod::ZTest,
    &kod::KendallTauTest,
    &kod::SpearmanRhoTest,
    &kod::PearsonRTest,
    &kod::LinearRegression,
    &kod::PairedStudentTTest,
    &kod::WilcoxonSignedRankTest,
};

}  // namespace

// Each runner applies its own count check; a failed run ends the sequence
// and what was appended up to it stays.
RunStatus kod::tum() {
    // One run: every runner reads each data set as the first one read it.
    const RunScope run(*this, RunKind::All);
    for (auto runner : kRunAllOrder) {
        if ((this->*runner)() == RunStatus::Failed) return RunStatus::Failed;
    }
    return RunStatus::Completed;
}

}  // namespace workbench
