#pragma once

#include "workbench/kod.h"
#include "workbench/workbench_tests.h"

namespace workbench {

// The runners of the analyses of counts, each reporting under its
// definition: the goodness of fit of one set of counts (against the shares
// of a second set, when there is one), McNemar's test of paired 0/1 values
// (or of the four counts of their table), the chi-square test of an r × c
// table (one set a row) and Cochran's Q of two or more sets of 0/1 values.
RunStatus run_goodness_of_fit(kod& workbench);
RunStatus run_mcnemar(kod& workbench);
RunStatus run_independence(kod& workbench);
RunStatus run_cochran_q(kod& workbench);

namespace definitions {

extern const WorkbenchTest kGoodnessOfFit, kMcNemar, kIndependence, kCochranQ;

}  // namespace definitions

}  // namespace workbench
