#include <cstddef>
#include <vector>

#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench::definitions {
namespace {

// H against chi-square with k - 1 degrees of freedom; the tie-corrected H
// is the textbook figure of the tie report.
constexpr Method kMethod{
    .source =
        [](const DataValues& data) {
            return chi_square_source(data.size() - 1) + std::string(texts::kMethodNoTieCorrection);
        },
    .degrees = [](const DataValues& data) -> std::vector<std::size_t> { return {data.size() - 1}; },
    .ranking = texts::kMethodInTurnRanks,
    .ties = TieReport::KruskalWallis,
};

}  // namespace

extern constinit const WorkbenchTest kKruskalWallis{
    .list_name = texts::kKruskalWallisEntry,
    .runner = "KruskalWallisTest",
    .run = [](kod& workbench) { return workbench.KruskalWallisTest(); },
    .panel = "KruskalWallisTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3_nonpar",
    .p_source = &kMethod,
    .plot = PlotKind::DataSets,
    .run_all_place = 3,
};

}  // namespace workbench::definitions
