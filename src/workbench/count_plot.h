#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

class kod;

// Most groups of bars a plot of counts draws (a phone's width); the rest are
// counted in left_out.
inline constexpr std::size_t kMostBarGroups = 24;

// Bars side by side in groups, for the analyses of counts: observed against
// expected counts per category (goodness of fit), one bar per row in each
// column (the r × c table), the second set's 1 and 0 within the first's
// (McNemar), the 1 and 0 of each set (Cochran). `values[g][s]` is series s
// in group g.
struct GroupedBars {
    // Which of those four the bars are, for a screen that words their title
    // in its own language; `title` is the English one.
    std::string_view kind;
    std::string title;
    std::vector<std::string> groups;
    std::vector<std::string> series;
    std::vector<std::vector<double>> values;
    double tallest = 0;
    std::size_t left_out = 0;
};

// The bars after the last run of an analysis of counts, read from the
// selection as the run read it; empty (no groups) when it does not read.
GroupedBars count_bars(const kod& workbench);

}  // namespace workbench
