/*
 * Turns a regression's record and data sets into points, axis ranges and, for a logistic model, a
 * curve. model_plot first has fits compare the two, because the later steps index them unchecked.
 * pick then sets the ranges and thins the points, and add_curve must follow it because it reads
 * the x range. The estimates are laid out as the intercept, then for each predictor one slope or
 * one coefficient per level after the first.
 */
#include "workbench/model_plots.h"

#include <algorithm>
#include <cmath>

namespace workbench {
namespace {

// The linear predictor of observation i: the intercept, each number times
// its slope, each category's indicator of its code.
double linear_predictor(const RegressionRecord& record,
                        const std::vector<std::vector<double>>& sets, std::size_t i) {
    double eta = record.estimates[0];
    std::size_t column = 1;
    for (std::size_t t = 0; t < record.categorical.size(); ++t) {
        // Set 0 is the outcome, so predictor t is in set t + 1.
        const double x = sets[t + 1][i];
        if (!record.categorical[t]) {
            eta += record.estimates[column++] * x;
            continue;
        }
        const std::vector<double>& levels = record.levels[t];
        // The column moves on for every level, matched or not, to stay in step with the estimates.
        // With levels 1, 2, 3 a value of 3 adds the second of two coefficients; a value of 1 adds
        // nothing.
        for (std::size_t l = 1; l < levels.size(); ++l, ++column)
            if (x == levels[l]) eta += record.estimates[column];
    }
    return eta;
}

// A number and a category of three codes give 1 + 1 + 2 = 4.
std::size_t coefficient_count(const RegressionRecord& record) {
    std::size_t count = 1;
    for (std::size_t t = 0; t < record.categorical.size(); ++t)
        count += record.categorical[t] ? record.levels[t].size() - 1 : 1;
    return count;
}

// The order matters: levels must match categorical in length before coefficient_count indexes it.
// An empty outcome is refused because pick reads the first pair.
bool fits(const RegressionRecord& record, const std::vector<std::vector<double>>& sets) {
    if (sets.size() != record.categorical.size() + 1 || sets[0].empty()) return false;
    if (record.levels.size() != record.categorical.size()) return false;
    if (coefficient_count(record) != record.estimates.size()) return false;
    return std::all_of(sets.begin(), sets.end(),
                       [&](const auto& set) { return set.size() == sets[0].size(); });
}

void pick(ModelPlot& plot, const std::vector<std::pair<double, double>>& all) {
    plot.observations = all.size();
    plot.x_low = plot.x_high = all.front().first;
    plot.y_low = plot.y_high = all.front().second;
    for (const auto& [x, y] : all) {
        plot.x_low = std::min(plot.x_low, x);
        plot.x_high = std::max(plot.x_high, x);
        plot.y_low = std::min(plot.y_low, y);
        plot.y_high = std::max(plot.y_high, y);
    }
    // The ranges above cover all pairs; only the points are thinned. Of 3000 pairs, 1500 are shown
    // at indices 0, 2, 4 up to 2998; at or below the limit each pair is taken once.
    const std::size_t shown = std::min(all.size(), kMostModelPoints);
    for (std::size_t k = 0; k < shown; ++k)
        plot.points.push_back(all[k * all.size() / shown]);
}

double mean_of(const std::vector<double>& values) {
    long double sum = 0;
    for (double v : values) sum += v;
    return static_cast<double>(sum / static_cast<long double>(values.size()));
}

// The fitted probability along the first predictor's range.
void add_curve(ModelPlot& plot, const RegressionRecord& record,
               const std::vector<std::vector<double>>& sets) {
    // Gathers the part of the predictor that stays fixed along the curve. Skipped categories add
    // nothing, which puts them at their first level.
    double others = record.estimates[0];
    std::size_t column = 1;
    double first_slope = 0;
    for (std::size_t t = 0; t < record.categorical.size(); ++t) {
        if (record.categorical[t]) {
            column += record.levels[t].size() - 1;
            continue;
        }
        if (t == 0) {
            first_slope = record.estimates[column++];
        } else {
            others += record.estimates[column++] * mean_of(sets[t + 1]);
        }
    }
    if (record.categorical[0]) {
        // Each code of a first category, at its own probability.
        const std::vector<double>& levels = record.levels[0];
        for (std::size_t l = 0; l < levels.size(); ++l) {
            // A first category's coefficients start right after the intercept, so level l has
            // estimate l, and level 0 has none.
            const double eta = others + (l == 0 ? 0.0 : record.estimates[l]);
            plot.curve.emplace_back(levels[l], 1.0 / (1.0 + std::exp(-eta)));
        }
        return;
    }
    // Both ends are included, giving kCurveSteps + 1 points: over 0 to 50, step 50 of 100 falls at
    // 25.
    for (std::size_t k = 0; k <= kCurveSteps; ++k) {
        const double x =
            plot.x_low + (plot.x_high - plot.x_low) * static_cast<double>(k) / kCurveSteps;
        plot.curve.emplace_back(x, 1.0 / (1.0 + std::exp(-(others + first_slope * x))));
    }
}

}  // namespace

ModelPlot model_plot(const RegressionRecord& record,
                     const std::vector<std::vector<double>>& sets) {
    ModelPlot plot;
    // Set before the check, so a plot that is not drawn still tells its kind.
    plot.logistic = record.logistic;
    if (!fits(record, sets)) return plot;
    std::vector<std::pair<double, double>> all;
    all.reserve(sets[0].size());
    for (std::size_t i = 0; i < sets[0].size(); ++i) {
        if (record.logistic) {
            all.emplace_back(sets[1][i], sets[0][i]);
        } else {
            const double fitted = linear_predictor(record, sets, i);
            all.emplace_back(fitted, sets[0][i] - fitted);
        }
    }
    pick(plot, all);
    if (record.logistic) {
        // Replaces the range pick took from the outcomes, so it has to come after pick.
        plot.y_low = 0;
        plot.y_high = 1;
        add_curve(plot, record, sets);
    }
    plot.drawn = true;
    return plot;
}

}  // namespace workbench
