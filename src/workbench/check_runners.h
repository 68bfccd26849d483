#pragma once

#include "workbench/kod.h"
#include "workbench/workbench_tests.h"

namespace workbench {

// The assumption checks, Welch's tests and the comparisons of pairs of
// groups: free runners over the run frame, each with its definition.
RunStatus run_shapiro_wilk(kod& workbench);
RunStatus run_levene(kod& workbench);
RunStatus run_welch_t(kod& workbench);
RunStatus run_welch_anova(kod& workbench);
RunStatus run_tukey_hsd(kod& workbench);
RunStatus run_pairwise_wilcoxon(kod& workbench);
RunStatus run_pairwise_signed_rank(kod& workbench);
RunStatus run_pairwise_paired_t(kod& workbench);

// The significance level chosen in alfa; 0.05 for an option that names none.
double chosen_alpha(const kod& workbench);

namespace definitions {

extern const WorkbenchTest kShapiroWilk, kLevene, kWelchT, kWelchAnova, kTukeyHsd,
    kPairwiseWilcoxon, kPairwiseSignedRank, kPairwisePairedT;

}  // namespace definitions

}  // namespace workbench
