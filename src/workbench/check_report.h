#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/stats/test_outcome.h"
#include "workbench/run_frame.h"

namespace workbench {

// What the runners of the assumption checks, Welch's tests and the pairwise
// comparisons share beyond the run frame.

// Each selected data set's values, copied, in selection order.
std::vector<std::vector<double>> groups_of(const SelectedData& data);
// A value that is not finite in any selected set, for the refusal.
bool holds_non_finite(const SelectedData& data);
// "ShapiroWilkTest: a data set holds a value that is not finite (b)"
std::string non_finite_reason(kod& workbench, std::string_view title, const SelectedData& data);
// "# b - a": the later set's name less the earlier's.
std::string pair_heading(const kod& workbench, std::size_t earlier, std::size_t later);
// "Interval (95%): [l,r]" at the chosen level, numbers unrounded.
std::string interval_line(const kod& workbench, const stats::ValueInterval& interval);
// A verdict on equal variances at the chosen level, in the form of the
// workbench's own verdicts: the sentence, then the option in parentheses.
std::string variance_verdict(const kod& workbench, double p);
// "df 2, 5.6941": both degrees of freedom, rounded as a result line rounds.
std::string degrees_pair(const kod& workbench, double first, double second);
// The method line of a run, "Title: line".
void note_check_method(RunFrame& frame, std::string_view title, std::string_view line);
// For related sets: all of one size, else the size message, the result
// panel, and a failed run.
bool related_sizes_met(kod& workbench, RunFrame& frame, const SelectedData& data);

}  // namespace workbench
