#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "workbench/regression_record.h"

namespace workbench {

// Beside a regression's report. After a linear model: each observation's
// residual against its fitted value, about the line at 0. After a logistic
// model: each observed outcome (0 or 1) over the first predictor, and the
// fitted probability along it with every other predictor at its mean (a
// category at its lowest code). At most kMostModelPoints points drawn, an
// even pick; the ranges cover every observation.
inline constexpr std::size_t kMostModelPoints = 1500;
inline constexpr std::size_t kCurveSteps = 100;

struct ModelPlot {
    bool drawn = false;
    bool logistic = false;
    std::vector<std::pair<double, double>> points;
    std::size_t observations = 0;
    std::vector<std::pair<double, double>> curve;  // logistic only
    double x_low = 0, x_high = 0, y_low = 0, y_high = 0;
};

// `sets` are the selected data sets in the run's order (outcome first);
// `record` the run's regression figures. Not drawn when they do not fit
// each other (the selection changed since the run).
ModelPlot model_plot(const RegressionRecord& record,
                     const std::vector<std::vector<double>>& sets);

}  // namespace workbench
