#include "workbench/repeated_measures_tests.h"
#include "workbench/texts.h"

namespace workbench::definitions {

// Its method line is its own: which correction the verdict took follows
// from Mauchly's test of the run.
extern constinit const WorkbenchTest kRepeatedMeasuresAnova{
    .list_name = texts::kRepeatedMeasuresAnovaEntry,
    .runner = "RepeatedMeasuresAnovaTest",
    .run = run_repeated_measures_anova,
    .panel = "RepeatedMeasuresAnovaTest_panel",
    .data_sets = Requirement::TwoOrMore,
    .inputs = {},
    .guide_page = "3b_par",
    .p_source = nullptr,
    .plot = PlotKind::Profile,
    .run_all_place = 0,
};

}  // namespace workbench::definitions
