#include "platform/stats/logistic_regression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

constexpr int kMostSteps = 50;
constexpr double kDevianceTolerance = 1e-12;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// A fitted probability this close to its own outcome only comes of
// coefficients that grow without end: the outcomes are separated.
constexpr double kFittedExactly = 1e-10;
// Every outcome fitted within this: the separation is complete.
constexpr double kAllFitted = 1e-3;
// A move against an outcome no larger than this share of the largest move
// counts as none.
constexpr double kStepNoise = 1e-6;

struct Probabilities {
    std::vector<double> of_one;   // μ
    std::vector<double> of_zero;  // 1 − μ, computed apart so that neither loses digits
};

Probabilities probabilities(std::span<const double> eta) {
    Probabilities p{std::vector<double>(eta.size()), std::vector<double>(eta.size())};
    for (std::size_t i = 0; i < eta.size(); ++i) {
        p.of_one[i] = 1.0 / (1.0 + std::exp(-eta[i]));
        p.of_zero[i] = 1.0 / (1.0 + std::exp(eta[i]));
    }
    return p;
}

double deviance(std::span<const double> y, const Probabilities& p) {
    long double sum = 0;
    for (std::size_t i = 0; i < y.size(); ++i)
        sum += -2.0L * std::log(std::max(y[i] == 1 ? p.of_one[i] : p.of_zero[i],
                                         std::numeric_limits<double>::min()));
    return static_cast<double>(sum);
}

struct Iterated {
    LeastSquaresFit last;
    // The change of the coefficients in the last step.
    std::vector<double> step;
    Probabilities fitted;
    double deviance = 0;
    int steps = 0;
    bool converged = false;
};

// Newton's steps on the log likelihood, each a weighted least-squares fit of
// the working response, from the start glm() takes: μ = (y + ½)/2.
Iterated reweighted_fit(const Columns& columns, std::span<const double> y) {
    const std::size_t n = y.size();
    std::vector<double> eta(n);
    for (std::size_t i = 0; i < n; ++i) eta[i] = y[i] == 1 ? std::log(3.0) : -std::log(3.0);
    Iterated state;
    state.fitted = probabilities(eta);
    double previous = deviance(y, state.fitted);
    std::vector<double> working(n), weights(n);
    // The covariance is that of the weights at the estimate, so the step
    // after the deviance settles is taken too.
    bool settled = false;
    for (state.steps = 1; state.steps <= kMostSteps; ++state.steps) {
        for (std::size_t i = 0; i < n; ++i) {
            const double mu = state.fitted.of_one[i];
            const double w = std::max(mu * state.fitted.of_zero[i], kEpsilon);
            weights[i] = w;
            working[i] = eta[i] + (y[i] == 1 ? state.fitted.of_zero[i] : -mu) / w;
        }
        const std::vector<double> before = state.last.coefficients;
        state.last = least_squares(columns, working, weights);
        if (state.last.aliased_column) return state;
        if (before.size() == state.last.size()) {
            state.step.resize(before.size());
            for (std::size_t j = 0; j < before.size(); ++j)
                state.step[j] = state.last.coefficients[j] - before[j];
        }
        eta = fitted_values(columns, state.last.coefficients, n);
        state.fitted = probabilities(eta);
        state.deviance = deviance(y, state.fitted);
        if (settled) {
            state.converged = true;
            return state;
        }
        settled = std::fabs(state.deviance - previous) / (std::fabs(state.deviance) + 0.1) <
                  kDevianceTolerance;
        previous = state.deviance;
    }
    state.steps = kMostSteps;
    return state;
}

// The largest |y − μ|, and whether some outcome is fitted exactly.
std::pair<double, bool> fitted_to_outcomes(std::span<const double> y, const Probabilities& p) {
    double largest = 0;
    bool exact = false;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double off = y[i] == 1 ? p.of_zero[i] : p.of_one[i];
        largest = std::max(largest, off);
        exact = exact || off < kFittedExactly;
    }
    return {largest, exact};
}

// Whether the last step moves every observation's linear predictor towards
// its own outcome, or leaves it: the direction in which separated data
// let the likelihood grow without end. At a true maximum the last step is
// rounding noise of both signs.
bool step_separates(const Columns& columns, std::span<const double> y,
                    const std::vector<double>& step) {
    if (step.empty()) return false;
    const std::vector<double> moved = fitted_values(columns, step, y.size());
    double largest = 0, lowest = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double towards = y[i] == 1 ? moved[i] : -moved[i];
        largest = std::max(largest, std::fabs(towards));
        lowest = std::min(lowest, towards);
    }
    return largest > 0 && lowest >= -kStepNoise * largest;
}

// A single predictor that separates the outcomes on its own: a threshold of
// a number, or a category's code whose outcomes are all alike.
std::optional<ModelRefusal> separating_predictor(std::span<const double> y,
                                                 std::span<const Predictor> predictors,
                                                 const std::vector<Term>& terms, bool complete) {
    const ModelProblem problem =
        complete ? ModelProblem::CompleteSeparation : ModelProblem::QuasiSeparation;
    for (std::size_t t = 0; t < predictors.size(); ++t) {
        const std::span<const double> x = predictors[t].values;
        if (!terms[t].categorical) {
            constexpr double kHuge = std::numeric_limits<double>::infinity();
            double low[2] = {kHuge, kHuge}, high[2] = {-kHuge, -kHuge};
            for (std::size_t i = 0; i < y.size(); ++i) {
                const int k = y[i] == 1 ? 1 : 0;
                low[k] = std::min(low[k], x[i]);
                high[k] = std::max(high[k], x[i]);
            }
            const bool apart = complete ? (high[0] < low[1] || high[1] < low[0])
                                        : (high[0] <= low[1] || high[1] <= low[0]);
            if (apart) return ModelRefusal{.problem = problem, .set = t + 1};
            continue;
        }
        // A category alone separates completely when every code's outcomes
        // are alike, quasi-completely through one code whose are.
        std::optional<double> pure_level;
        bool all_pure = true;
        for (double level : terms[t].levels) {
            std::size_t counts[2] = {0, 0};
            for (std::size_t i = 0; i < y.size(); ++i)
                if (x[i] == level) ++counts[y[i] == 1 ? 1 : 0];
            const bool pure = counts[0] == 0 || counts[1] == 0;
            all_pure = all_pure && pure;
            if (pure && !pure_level) pure_level = level;
        }
        if (complete && all_pure) return ModelRefusal{.problem = problem, .set = t + 1};
        if (!complete && pure_level)
            return ModelRefusal{
                .problem = problem, .set = t + 1, .at_level = true, .level = *pure_level};
    }
    return std::nullopt;
}

std::optional<ModelRefusal> outcome_problem(std::span<const double> y) {
    for (double v : y) {
        if (std::isfinite(v) && v != 0 && v != 1)
            return ModelRefusal{.problem = ModelProblem::OutcomeNotBinary, .value = v};
    }
    return std::nullopt;
}

void fill_coefficients(LogisticFit& result, const Design& design, const LeastSquaresFit& last,
                       double confidence) {
    const double critical = normal_upper_quantile((1.0 - confidence) / 2.0);
    for (std::size_t j = 0; j < last.size(); ++j) {
        Coefficient c;
        c.intercept = j == 0;
        if (j > 0) {
            c.term = set_of_column(design, j - 1) - 1;
            const Term& term = design.terms[c.term];
            if (term.categorical) c.level = term.levels[j - term.first_column];
        }
        c.estimate = last.coefficients[j];
        // From the extended root where the entry itself is not representable.
        const double direct = std::sqrt(last.covariance(j, j));
        c.standard_error = std::isfinite(direct) && direct > 0 ? direct : last.unit_errors[j];
        c.statistic = c.estimate / c.standard_error;
        c.p = two_sided_p(c.statistic, 0);
        c.interval = {c.estimate - critical * c.standard_error,
                      c.estimate + critical * c.standard_error};
        result.coefficients.push_back(c);
        result.odds_ratios.push_back(std::exp(c.estimate));
        result.odds_ratio_intervals.push_back({std::exp(c.interval.left), std::exp(c.interval.right)});
    }
}

void fill_model_figures(LogisticFit& result, std::span<const double> y, std::size_t p) {
    const auto n = static_cast<double>(y.size());
    double ones = 0;
    for (double v : y) ones += v;
    const double share = ones / n;
    result.null_deviance = -2.0 * (ones * std::log(share) + (n - ones) * std::log1p(-share));
    const double d = result.residual_deviance, d0 = result.null_deviance;
    result.aic = d + 2.0 * static_cast<double>(p);
    result.model_df = p - 1;
    const double chi = d0 - d;
    result.likelihood_ratio = {"\xCF\x87\xC2\xB2", chi, NullDistributionKind::Continuous,
                               TailKind::RightTailed,
                               chi_squared_tails(chi, static_cast<double>(p - 1)).at_least};
    result.mcfadden = 1.0 - d / d0;
    result.nagelkerke = -std::expm1(-chi / n) / -std::expm1(-d0 / n);
    for (std::size_t i = 0; i < y.size(); ++i) {
        const std::size_t predicted = result.fitted[i] >= 0.5 ? 1 : 0;
        ++result.classification[(y[i] == 1 ? 2 : 0) + predicted];
    }
}

}  // namespace

std::variant<LogisticFit, ModelRefusal> logistic_regression(std::span<const double> y,
                                                            std::span<const Predictor> predictors,
                                                            double confidence) {
    auto designed = regression_design(y, predictors);
    if (auto* refused = std::get_if<ModelRefusal>(&designed)) return *refused;
    if (auto refused = outcome_problem(y)) return *refused;
    const Design& design = std::get<Design>(designed);
    if (std::all_of(y.begin(), y.end(), [&](double v) { return v == y[0]; }))
        return ModelRefusal{.problem = ModelProblem::OutcomeConstant};

    const Iterated fit = reweighted_fit(design.columns, y);
    if (fit.last.aliased_column)
        return ModelRefusal{.problem = ModelProblem::Aliased,
                            .set = set_of_column(design, *fit.last.aliased_column)};
    const auto [largest_off, exact] = fitted_to_outcomes(y, fit.fitted);
    if (exact && step_separates(design.columns, y, fit.step)) {
        const bool complete = largest_off < kAllFitted;
        if (auto alone = separating_predictor(y, predictors, design.terms, complete)) return *alone;
        return ModelRefusal{.problem = complete ? ModelProblem::CompleteSeparation
                                                : ModelProblem::QuasiSeparation,
                            .set = 0};
    }
    if (!fit.converged) return ModelRefusal{.problem = ModelProblem::NoConvergence};

    LogisticFit result;
    result.terms = design.terms;
    result.iterations = fit.steps;
    result.residual_deviance = fit.deviance;
    result.fitted = fit.fitted.of_one;
    fill_coefficients(result, design, fit.last, confidence);
    fill_model_figures(result, y, fit.last.size());
    for (std::size_t t = 0; t < design.terms.size(); ++t) {
        TermTest test{.term = t, .degrees_of_freedom = design.terms[t].columns};
        const Columns kept = design.without(t);
        const double without =
            kept.empty() ? result.null_deviance : reweighted_fit(kept, y).deviance;
        test.statistic = without - result.residual_deviance;
        test.p = chi_squared_tails(test.statistic, static_cast<double>(test.degrees_of_freedom))
                     .at_least;
        result.term_tests.push_back(test);
    }
    return result;
}

}  // namespace stats
