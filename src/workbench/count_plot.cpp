/*
 * Turns the current selection into grouped bars for whichever analysis of counts ran last.
 * count_bars reads the selected texts into numbers again, picks a builder by comparing last_run
 * with the runner of each definition, and passes the bars to finish, which caps the groups and
 * finds the tallest bar. A builder fills in nothing until its input has passed its checks, so
 * input it can't draw gives bars without groups. The checks stand apart from those of the runs
 * themselves, so a change to what a run accepts has to be made here too.
 */
#include "workbench/count_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>

#include "workbench/count_sets.h"
#include "workbench/count_table_tests.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

std::vector<std::vector<double>> selected_values(const kod& workbench) {
    std::vector<std::vector<double>> values;
    for (const platform::SharedText& text : workbench.veriler)
        values.push_back(read_number_list(text.view()));
    return values;
}

// A set without a name gets an empty label instead of a read past the end of `ad`.
std::string name_of(const kod& workbench, std::size_t i) {
    return i < workbench.ad.size() ? workbench.ad[i] : std::string();
}

// The upper bound holds for each value on its own, not for their sum. An empty set passes, so the
// builders check the size themselves.
bool whole_counts(const std::vector<double>& values) {
    return std::ranges::all_of(values, [](double v) {
        return std::isfinite(v) && v >= 0 && v == std::floor(v) &&
               v <= static_cast<double>(kMostCountTotal);
    });
}

bool binary(const std::vector<double>& values) {
    return std::ranges::all_of(values, [](double v) { return v == 0 || v == 1; });
}

// Only the groups drawn are made (a table may have a million columns); the
// builders count the rest in left_out.
void finish(GroupedBars& bars) {
    // The goodness of fit and table builders have already cut their groups and set left_out, so
    // this branch serves success_bars, which makes one group per set: 30 sets keep 24 groups and
    // leave out 6.
    if (bars.groups.size() > kMostBarGroups) {
        bars.left_out += bars.groups.size() - kMostBarGroups;
        bars.groups.resize(kMostBarGroups);
        bars.values.resize(kMostBarGroups);
    }
    // Runs after the cut, so a bar that isn't drawn can't stretch the scale.
    for (const auto& group : bars.values)
        for (double v : group) bars.tallest = std::max(bars.tallest, v);
}

GroupedBars goodness_of_fit_bars(const std::vector<std::vector<double>>& sets) {
    GroupedBars bars;
    if (sets.empty() || sets.size() > 2 || sets[0].size() < 2 || !whole_counts(sets[0]))
        return bars;
    const std::vector<double>& observed = sets[0];
    // Without a second set each category weighs 1, which makes the expected counts equal. Shares
    // are weights and needn't add up to 1, since they are divided by their sum below.
    std::vector<double> shares(observed.size(), 1.0);
    if (sets.size() == 2) {
        if (sets[1].size() != observed.size()) return bars;
        shares = sets[1];
        if (!std::ranges::all_of(shares, [](double s) { return std::isfinite(s) && s > 0; }))
            return bars;
    }
    const double total = std::accumulate(observed.begin(), observed.end(), 0.0);
    const double share_sum = std::accumulate(shares.begin(), shares.end(), 0.0);
    // The counts can't be negative here, so this catches a set of zeros only.
    if (total <= 0) return bars;
    bars.kind = "observed_expected";
    bars.title = texts::kObservedExpectedTitle;
    bars.series = {std::string(texts::kObservedSeries), std::string(texts::kExpectedSeries)};
    const std::size_t drawn = std::min(observed.size(), kMostBarGroups);
    bars.left_out = observed.size() - drawn;
    for (std::size_t i = 0; i < drawn; ++i) {
        bars.groups.push_back(std::to_string(i + 1));
        // Counts 10, 20 and 30 with shares 1, 1 and 2 give expected counts 60 × 1 / 4 = 15, 15 and
        // 30. Both sums run over all the categories, not just the drawn ones, so cutting the plot
        // doesn't change a bar.
        bars.values.push_back({observed[i], total * shares[i] / share_sum});
    }
    return bars;
}

GroupedBars table_bars(const kod& workbench, const std::vector<std::vector<double>>& sets) {
    GroupedBars bars;
    if (sets.size() < 2) return bars;
    for (const auto& row : sets)
        if (row.size() != sets[0].size() || row.size() < 2 || !whole_counts(row)) return bars;
    bars.kind = "table";
    bars.title = texts::kTableBarsTitle;
    for (std::size_t r = 0; r < sets.size(); ++r) bars.series.push_back(name_of(workbench, r));
    const std::size_t drawn = std::min(sets[0].size(), kMostBarGroups);
    bars.left_out = sets[0].size() - drawn;
    // Each set is a row, but a group holds one column, so the table is turned here: rows 1 2 and 3
    // 4 give the groups 1 3 and 2 4.
    for (std::size_t c = 0; c < drawn; ++c) {
        bars.groups.push_back(std::string(texts::kColumnGroup) + std::to_string(c + 1));
        std::vector<double> group;
        for (const auto& row : sets) group.push_back(row[c]);
        bars.values.push_back(std::move(group));
    }
    return bars;
}

// Within the first set's 1 and 0, the second's 1 and 0.
GroupedBars paired_bars(const kod& workbench, const std::vector<std::vector<double>>& sets) {
    GroupedBars bars;
    std::array<double, 4> cells{};  // 1 1, 1 0, 0 1, 0 0
    // A single set is taken as the four finished cells, in the order noted above; two sets are raw
    // 0/1 values, paired by position and tallied.
    if (sets.size() == 1 && sets[0].size() == 4 && whole_counts(sets[0])) {
        std::copy(sets[0].begin(), sets[0].end(), cells.begin());
    } else if (sets.size() == 2 && sets[0].size() == sets[1].size() && binary(sets[0]) &&
               binary(sets[1])) {
        // The first value picks the offset 0 or 2 and the second adds 0 or 1, so the pair 0, 1
        // lands in cell 2 + 0 = 2.
        for (std::size_t i = 0; i < sets[0].size(); ++i)
            ++cells[(sets[0][i] == 1 ? 0 : 2) + (sets[1][i] == 1 ? 0 : 1)];
    } else {
        return bars;
    }
    const std::string first =
        sets.size() == 2 ? name_of(workbench, 0) : std::string(texts::kFirstGroup);
    const std::string second =
        sets.size() == 2 ? name_of(workbench, 1) : std::string(texts::kSecondGroup);
    bars.kind = "paired";
    bars.title = texts::kPairedBarsTitle;
    bars.groups = {first + " 1", first + " 0"};
    bars.series = {second + " 1", second + " 0"};
    bars.values = {{cells[0], cells[1]}, {cells[2], cells[3]}};
    return bars;
}

GroupedBars success_bars(const kod& workbench, const std::vector<std::vector<double>>& sets) {
    GroupedBars bars;
    if (sets.size() < 2) return bars;
    for (const auto& set : sets)
        if (set.size() != sets[0].size() || !binary(set)) return bars;
    bars.kind = "successes";
    bars.title = texts::kSuccessBarsTitle;
    bars.series = {"1", "0"};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // The values are exactly 0 or 1 after the check above, so what isn't a one is a zero and
        // the second bar follows by subtraction.
        const double ones = static_cast<double>(std::ranges::count(sets[i], 1.0));
        bars.groups.push_back(name_of(workbench, i));
        bars.values.push_back({ones, static_cast<double>(sets[i].size()) - ones});
    }
    return bars;
}

}  // namespace

GroupedBars count_bars(const kod& workbench) {
    const std::vector<std::vector<double>> sets = selected_values(workbench);
    const std::string_view run = workbench.last_run;
    // Stays empty when last_run is none of the four runners; finish then changes nothing.
    GroupedBars bars;
    if (run == definitions::kGoodnessOfFit.runner) bars = goodness_of_fit_bars(sets);
    if (run == definitions::kIndependence.runner) bars = table_bars(workbench, sets);
    if (run == definitions::kMcNemar.runner) bars = paired_bars(workbench, sets);
    if (run == definitions::kCochranQ.runner) bars = success_bars(workbench, sets);
    finish(bars);
    return bars;
}

}  // namespace workbench
