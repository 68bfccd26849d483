#pragma once

#include "workbench/kod.h"
#include "workbench/workbench_tests.h"

namespace workbench {

// Two or more selected data sets of equal length, one per condition, the
// i-th value of each being subject i.
RunStatus run_repeated_measures_anova(kod& workbench);
RunStatus run_friedman(kod& workbench);

namespace definitions {

extern const WorkbenchTest kRepeatedMeasuresAnova, kFriedman;

}  // namespace definitions

}  // namespace workbench
