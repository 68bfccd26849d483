// Multiple linear and logistic regression against R 4.2.2 and the NIST
// certified values of the Longley data. Logistic references come from
// glm(..., family = binomial, control = glm.control(epsilon = 1e-14,
// maxit = 100)), run to the maximum rather than to glm's default stop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/stats/logistic_regression.h"
#include "platform/stats/multiple_regression.h"
#include "support/nist_strd.h"
#include "support/relative.h"

namespace {

using stats::ModelProblem;
using stats::Predictor;
using testing_support::expect_relative;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::vector<double> kStudy = {4, 6, 3, 8, 5, 7, 2, 9, 6, 5};
const std::vector<double> kSleep = {7, 6, 8, 7, 5, 8, 6, 7, 9, 6};
const std::vector<double> kExam = {62, 74, 58, 80, 65, 78, 55, 83, 72, 68};

stats::MultipleRegressionFit fit_of(
    std::variant<stats::MultipleRegressionFit, stats::ModelRefusal> result) {
    EXPECT_TRUE(std::holds_alternative<stats::MultipleRegressionFit>(result));
    if (!std::holds_alternative<stats::MultipleRegressionFit>(result)) return {};
    return std::get<stats::MultipleRegressionFit>(std::move(result));
}

stats::LogisticFit fit_of(std::variant<stats::LogisticFit, stats::ModelRefusal> result) {
    EXPECT_TRUE(std::holds_alternative<stats::LogisticFit>(result));
    if (!std::holds_alternative<stats::LogisticFit>(result)) return {};
    return std::get<stats::LogisticFit>(std::move(result));
}

// The NIST StRD Longley data (also R's `longley`, scaled): employment on
// the GNP deflator, GNP, unemployment, armed forces, population and year.
const std::vector<std::vector<double>> kLongley = {
    {60323, 83.0, 234289, 2356, 1590, 107608, 1947},  {61122, 88.5, 259426, 2325, 1456, 108632, 1948},
    {60171, 88.2, 258054, 3682, 1616, 109773, 1949},  {61187, 89.5, 284599, 3351, 1650, 110929, 1950},
    {63221, 96.2, 328975, 2099, 3099, 112075, 1951},  {63639, 98.1, 346999, 1932, 3594, 113270, 1952},
    {64989, 99.0, 365385, 1870, 3547, 115094, 1953},  {63761, 100.0, 363112, 3578, 3350, 116219, 1954},
    {66019, 101.2, 397469, 2904, 3048, 117388, 1955}, {67857, 104.6, 419180, 2822, 2857, 118734, 1956},
    {68169, 108.4, 442769, 2936, 2798, 120445, 1957}, {66513, 110.8, 444546, 4681, 2637, 121950, 1958},
    {68655, 112.6, 482704, 3813, 2552, 123366, 1959}, {69564, 114.2, 502601, 3931, 2514, 125368, 1960},
    {69331, 115.7, 518173, 4806, 2572, 127852, 1961}, {70551, 116.9, 554894, 4007, 2827, 130081, 1962},
};

std::vector<double> longley_column(std::size_t column) {
    std::vector<double> values;
    for (const auto& row : kLongley) values.push_back(row[column]);
    return values;
}

// Certified values of NIST StRD "Longley" (estimate and standard deviation
// of B0 to B6), with the correct digits this fit reaches in each (log
// relative error, at most 15, measured with GCC 12 on x86-64). Every one must
// keep at least 14 of them; 12 is the least a fit of these data may give.
struct Certified {
    double estimate, standard_error;
    double estimate_digits, error_digits;  // measured
};
const Certified kLongleyCertified[] = {
    {-3482258.63459582, 890420.383607373, 15.0, 15.0},             // B0, intercept
    {15.0618722713733, 84.9149257747669, 14.3, 15.0},              // B1, GNP deflator
    {-0.358191792925910e-01, 0.334910077722432e-01, 14.9, 15.0},   // B2, GNP
    {-2.02022980381683, 0.488399681651699, 14.6, 15.0},            // B3, unemployed
    {-1.03322686717359, 0.214274163161675, 14.7, 14.9},            // B4, armed forces
    {-0.511041056535807e-01, 0.226073200069370, 14.7, 15.0},       // B5, population
    {1829.15146461355, 455.478499142212, 14.9, 15.0},              // B6, year
};

TEST(MultipleRegressionStatistics, LongleyReachesTheCertifiedDigitsInEveryCoefficientAndError) {
    const std::vector<double> y = longley_column(0);
    std::vector<std::vector<double>> x;
    for (std::size_t c = 1; c <= 6; ++c) x.push_back(longley_column(c));
    std::vector<Predictor> predictors;
    for (const auto& column : x) predictors.push_back({column});
    const auto fit = fit_of(stats::multiple_regression(y, predictors, 0.95));
    ASSERT_EQ(fit.coefficients.size(), 7u);
    for (std::size_t j = 0; j < 7; ++j) {
        const Certified& c = kLongleyCertified[j];
        const double estimate_digits = testing_support::lre(fit.coefficients[j].estimate, c.estimate);
        const double error_digits =
            testing_support::lre(fit.coefficients[j].standard_error, c.standard_error);
        EXPECT_GE(estimate_digits, 12.0) << "B" << j;
        EXPECT_GE(error_digits, 12.0) << "B" << j;
        EXPECT_GE(estimate_digits, std::min(14.0, c.estimate_digits)) << "B" << j;
        EXPECT_GE(error_digits, std::min(14.0, c.error_digits)) << "B" << j;
    }
    // Certified residual standard deviation and R-squared.
    EXPECT_GE(testing_support::lre(fit.residual_standard_error, 304.854073561965), 12.0);
    EXPECT_GE(testing_support::lre(fit.r_squared, 0.995479004577296), 12.0);
}

// R: s <- summary(m <- lm(exam ~ study + sleep)); coef(s); s$r.squared;
// s$adj.r.squared; s$sigma; s$fstatistic; confint(m); car::vif(m);
// d <- drop1(m, test = "Chisq"); d[["Pr(>Chi)"]]; 10 * log(d$RSS / d$RSS[1])
// (drop1 of an lm names its likelihood-ratio test "Chisq"; "LRT" is the
// same test's name for a glm)
TEST(MultipleRegressionStatistics, TwoPredictorsAgreeWithR) {
    const std::vector<Predictor> predictors = {{kStudy}, {kSleep}};
    const auto fit = fit_of(stats::multiple_regression(kExam, predictors, 0.95));
    struct Row {
        double estimate, error, t, p, low, high;
    };
    const Row rows[] = {
        {44.19147727272726, 3.344219573886829, 13.214287009679090, 3.32155472627438e-06,
         36.283654565663177, 52.09929997979135},
        {4.29147727272727, 0.260567587122186, 16.469727950909366, 7.42225401411224e-07,
         3.675332837039138, 4.90762170841541},
        {0.24715909090909, 0.472955196182915, 0.522584576517692, 6.17389813316652e-01,
         -0.871202235901853, 1.36552041772003},
    };
    ASSERT_EQ(fit.coefficients.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
        const stats::Coefficient& c = fit.coefficients[j];
        expect_relative(c.estimate, rows[j].estimate, 1e-13);
        expect_relative(c.standard_error, rows[j].error, 1e-13);
        expect_relative(c.statistic, rows[j].t, 1e-13);
        expect_relative(c.p, rows[j].p, 1e-11);
        expect_relative(c.interval.left, rows[j].low, 1e-13);
        expect_relative(c.interval.right, rows[j].high, 1e-13);
    }
    expect_relative(fit.r_squared, 0.976058041958042, 1e-14);
    expect_relative(fit.adjusted_r_squared, 0.969217482517482, 1e-14);
    expect_relative(fit.residual_standard_error, 1.667026476312623, 1e-14);
    expect_relative(fit.f_test.statistic, 142.686873849928, 1e-13);
    expect_relative(fit.f_test.p, 2.12353209258785e-06, 1e-11);  // pf(142.68.., 2, 7, lower = F)
    ASSERT_EQ(fit.inflation.size(), 2u);
    expect_relative(fit.inflation[0], 1.03835227272727, 1e-13);
    expect_relative(fit.inflation[1], 1.03835227272727, 1e-13);
    ASSERT_EQ(fit.term_tests.size(), 2u);
    expect_relative(fit.term_tests[0].statistic, 36.82616808827962, 1e-12);
    expect_relative(fit.term_tests[0].p, 1.29145132911892e-09, 1e-10);
    expect_relative(fit.term_tests[1].statistic, 0.38271724491411, 1e-11);
    expect_relative(fit.term_tests[1].p, 5.36152588527207e-01, 1e-11);
}

// R: m <- lm(y ~ x + factor(g)); coef(summary(m)); summary(m)$fstatistic;
// car::vif(m) (GVIF, Df); d <- drop1(m, test = "Chisq"); d[["Pr(>Chi)"]];
// 12 * log(d$RSS / d$RSS[1])
TEST(MultipleRegressionStatistics, CategoryOfThreeCodesEntersAsTwoIndicatorsAgainstTheLowest) {
    const std::vector<double> y = {12.1, 14.3, 11.8, 15.2, 17.9, 16.4, 20.3, 19.8, 22.5, 13.0, 18.1, 21.7};
    const std::vector<double> x = {1.2, 2.5, 1.9, 3.1, 2.2, 2.8, 3.5, 2.9, 4.1, 1.5, 3.3, 3.9};
    const std::vector<double> g = {3, 3, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9};  // codes 3 < 5 < 9
    const std::vector<Predictor> predictors = {{x}, {g, true}};
    const auto fit = fit_of(stats::multiple_regression(y, predictors, 0.95));
    ASSERT_EQ(fit.coefficients.size(), 4u);
    const double estimates[] = {7.00039076376555, 2.91936056838366, 3.27943161634103,
                                2.48265541740675};
    const double errors[] = {1.279383239268074, 0.502201850302099, 1.001181300834023,
                             1.073511519600783};
    const double ps[] = {0.000593259343778798, 0.000399152125683377, 0.011262217967377176,
                         0.049484027365006643};
    for (std::size_t j = 0; j < 4; ++j) {
        expect_relative(fit.coefficients[j].estimate, estimates[j], 1e-13);
        expect_relative(fit.coefficients[j].standard_error, errors[j], 1e-13);
        expect_relative(fit.coefficients[j].p, ps[j], 1e-11);
    }
    EXPECT_EQ(fit.coefficients[2].level, 5);
    EXPECT_EQ(fit.coefficients[3].level, 9);
    expect_relative(fit.f_test.statistic, 25.6846217294631, 1e-13);
    expect_relative(fit.r_squared, 0.905941958283960, 1e-14);
    ASSERT_EQ(fit.inflation.size(), 2u);
    expect_relative(fit.inflation[0], 1.30858496151569, 1e-13);
    expect_relative(fit.inflation[1], 1.30858496151569, 1e-13);
    ASSERT_EQ(fit.term_tests.size(), 2u);
    EXPECT_EQ(fit.term_tests[1].degrees_of_freedom, 2u);
    expect_relative(fit.term_tests[0].statistic, 19.8392715634393, 1e-12);
    expect_relative(fit.term_tests[0].p, 8.42341633775017e-06, 1e-10);
    expect_relative(fit.term_tests[1].statistic, 10.3823282076926, 1e-12);
    expect_relative(fit.term_tests[1].p, 5.56552419430892e-03, 1e-11);
}

// R: coef(summary(lm(exam ~ study))); with one predictor there is no VIF
// (car::vif: "model contains fewer than 2 terms").
TEST(MultipleRegressionStatistics, SinglePredictorIsTheSimpleLine) {
    const std::vector<Predictor> predictors = {{kStudy}};
    const auto fit = fit_of(stats::multiple_regression(kExam, predictors, 0.95));
    expect_relative(fit.coefficients[0].estimate, 45.75294117647059, 1e-13);
    expect_relative(fit.coefficients[0].standard_error, 1.432096244663480, 1e-13);
    expect_relative(fit.coefficients[1].estimate, 4.31764705882353, 1e-13);
    expect_relative(fit.coefficients[1].standard_error, 0.243816256188973, 1e-13);
    expect_relative(fit.coefficients[1].p, 1.05766785367444e-07, 1e-10);
    EXPECT_TRUE(fit.inflation.empty());
}

// R: l <- glm(passed ~ hours, family = binomial); coef(l); the errors at
// the estimate, X <- model.matrix(l); p <- fitted(l);
// sqrt(diag(solve(t(X) %*% (X * (p * (1 - p)))))), which summary(l) prints
// to 13 digits; z, 2 * pnorm(-abs(z)) and exp(b ± qnorm(0.975) * se) from
// them; the deviances; AIC(l); drop1(l, test = "LRT"); 1 - D/D0 and
// (1 - exp((D - D0)/n)) / (1 - exp(-D0/n)); table(passed, fitted(l) >= 0.5)
TEST(LogisticRegressionStatistics, OnePredictorAgreesWithR) {
    const std::vector<double> hours = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11};
    const std::vector<double> passed = {0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    const std::vector<Predictor> predictors = {{hours}};
    const auto fit = fit_of(stats::logistic_regression(passed, predictors, 0.95));
    ASSERT_EQ(fit.coefficients.size(), 2u);
    expect_relative(fit.coefficients[0].estimate, -3.660205036970255, 1e-10);
    expect_relative(fit.coefficients[0].standard_error, 1.685719302448667, 1e-10);
    expect_relative(fit.coefficients[0].statistic, -2.17130161092269, 1e-10);
    expect_relative(fit.coefficients[0].p, 0.0299083806282139, 1e-9);
    expect_relative(fit.coefficients[1].estimate, 0.670173900441712, 1e-10);
    expect_relative(fit.coefficients[1].standard_error, 0.281657613513098, 1e-10);
    expect_relative(fit.coefficients[1].p, 0.0173412190692058, 1e-9);
    expect_relative(fit.odds_ratio_intervals[1].left, 1.12539616685755, 1e-10);
    expect_relative(fit.odds_ratio_intervals[1].right, 3.39469079031248, 1e-10);
    expect_relative(fit.null_deviance, 27.5255525485435, 1e-13);
    expect_relative(fit.residual_deviance, 17.2929940885065, 1e-12);
    expect_relative(fit.aic, 21.2929940885065, 1e-12);
    expect_relative(fit.likelihood_ratio.statistic, 10.23255846004, 1e-11);
    expect_relative(fit.likelihood_ratio.p, 0.0013798, 1e-4);
    expect_relative(fit.mcfadden, 0.371747613131148, 1e-11);
    expect_relative(fit.nagelkerke, 0.535772802591491, 1e-11);
    EXPECT_EQ(fit.classification, (std::array<std::size_t, 4>{7, 2, 2, 9}));
    ASSERT_EQ(fit.term_tests.size(), 1u);
    expect_relative(fit.term_tests[0].statistic, 10.23255846004, 1e-11);
}

// R: l <- glm(out ~ score + factor(grp), family = binomial); coef(l);
// the errors at the estimate as above; l$deviance; d <- drop1(l, test = "LRT"); d$LRT;
// d[["Pr(>Chi)"]]
TEST(LogisticRegressionStatistics, CategoryOfThreeCodesAndItsLikelihoodRatioTestAgreeWithR) {
    const std::vector<double> score = {2.1, 3.4, 1.8, 4.0, 2.9, 3.3, 1.5, 2.7, 3.9, 2.2, 3.1, 4.4,
                                       1.9, 2.5, 3.6, 2.8, 3.0, 4.1, 1.7, 2.4, 3.8, 2.6, 3.5, 1.6};
    const std::vector<double> grp = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                                     2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
    const std::vector<double> out = {0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1,
                                     1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const std::vector<Predictor> predictors = {{score}, {grp, true}};
    const auto fit = fit_of(stats::logistic_regression(out, predictors, 0.95));
    const double estimates[] = {-1.168851588994587, 0.240855248601793, 0.949934769207987,
                                1.001703078497953};
    const double errors[] = {1.592484055625023, 0.513710412704804, 1.045744765345678,
                             1.037925649770092};
    ASSERT_EQ(fit.coefficients.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        expect_relative(fit.coefficients[j].estimate, estimates[j], 1e-10);
        expect_relative(fit.coefficients[j].standard_error, errors[j], 1e-10);
    }
    expect_relative(fit.residual_deviance, 31.5330159456727, 1e-12);
    expect_relative(fit.aic, 39.5330159456727, 1e-12);
    ASSERT_EQ(fit.term_tests.size(), 2u);
    expect_relative(fit.term_tests[0].statistic, 0.222019485910405, 1e-9);
    expect_relative(fit.term_tests[0].p, 0.637505460934922, 1e-9);
    EXPECT_EQ(fit.term_tests[1].degrees_of_freedom, 2u);
    expect_relative(fit.term_tests[1].statistic, 1.208378422340683, 1e-9);
    expect_relative(fit.term_tests[1].p, 0.546517357222311, 1e-9);
}

// R warns and prints huge coefficients for these:
// glm(as.numeric(1:10 > 5) ~ I(1:10), family = binomial): "algorithm did
// not converge"; with x 1 2 3 4 5 5 6 7 8 and y 0 0 0 0 0 1 1 1 1:
// "fitted probabilities numerically 0 or 1 occurred". Here they are refused
// and said in words.
TEST(LogisticRegressionStatistics, SeparationIsRefusedAndNamed) {
    struct Case {
        const char* name;
        std::vector<double> y;
        std::vector<std::vector<double>> x;
        std::vector<bool> categorical;
        ModelProblem problem;
        std::size_t set;
    };
    const std::vector<Case> cases = {
        {"complete, by a threshold", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {false}, ModelProblem::CompleteSeparation, 1},
        {"quasi-complete, tied at the threshold", {0, 0, 0, 0, 0, 1, 1, 1, 1},
         {{1, 2, 3, 4, 5, 5, 6, 7, 8}}, {false}, ModelProblem::QuasiSeparation, 1},
        {"quasi-complete, a category with one outcome", {0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0},
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}},
         {false, true}, ModelProblem::QuasiSeparation, 2},
        {"complete, by two predictors together", {0, 0, 0, 0, 1, 1, 1, 1},
         {{1, 2, 3, 4, 1, 2, 3, 4}, {1, 2, 3, 4, 3, 4, 5, 6}}, {false, false},
         ModelProblem::CompleteSeparation, 0},
    };
    for (const Case& c : cases) {
        std::vector<Predictor> predictors;
        for (std::size_t i = 0; i < c.x.size(); ++i) predictors.push_back({c.x[i], c.categorical[i]});
        const auto result = stats::logistic_regression(c.y, predictors, 0.95);
        ASSERT_TRUE(std::holds_alternative<stats::ModelRefusal>(result)) << c.name;
        const auto& refusal = std::get<stats::ModelRefusal>(result);
        EXPECT_EQ(refusal.problem, c.problem) << c.name;
        EXPECT_EQ(refusal.set, c.set) << c.name;
    }
}

// Every refusal of both models, with the set it names.
TEST(RegressionStatistics, RefusesWhatNoModelCanBeFittedTo) {
    struct Case {
        const char* name;
        bool logistic;
        std::vector<double> y;
        std::vector<std::vector<double>> x;
        std::vector<bool> categorical;
        ModelProblem problem;
        std::size_t set;
    };
    const std::vector<double> five = {1, 2, 3, 4, 5};
    const std::vector<double> binary = {0, 1, 0, 1, 1, 0};
    const std::vector<double> six = {1, 2, 3, 4, 5, 6};
    const std::vector<Case> cases = {
        {"unequal lengths", false, five, {six}, {false}, ModelProblem::UnequalLengths, 1},
        {"too few for three coefficients", false, {1, 2, 3, 4}, {{1, 3, 2, 5}, {2, 2, 1, 4}},
         {false, false}, ModelProblem::TooFewObservations, 0},
        {"NaN in the outcome", false, {1, 2, kNaN, 4, 5}, {five}, {false}, ModelProblem::NotFinite, 0},
        {"infinity in a predictor", false, five, {{1, 2, 3, INFINITY, 5}}, {false},
         ModelProblem::NotFinite, 1},
        {"a multiple of another predictor", false, six, {{1, 3, 2, 5, 4, 6}, {2, 6, 4, 10, 8, 12}},
         {false, false}, ModelProblem::Aliased, 2},
        {"a constant predictor", false, six, {{1, 3, 2, 5, 4, 6}, {7, 7, 7, 7, 7, 7}},
         {false, false}, ModelProblem::Aliased, 2},
        {"a category that a number repeats", false, {1, 2, 3, 4, 5, 6, 7, 8},
         {{1, 1, 2, 2, 3, 3, 4, 4}, {1, 1, 2, 2, 3, 3, 4, 4}}, {false, true},
         ModelProblem::Aliased, 2},
        {"a category of one code", false, six, {six, {2, 2, 2, 2, 2, 2}}, {false, true},
         ModelProblem::OneLevel, 2},
        {"a category code that is no whole number", false, six, {six, {1, 2, 1.5, 2, 1, 2}},
         {false, true}, ModelProblem::NotWholeCode, 2},
        {"an outcome not 0 or 1", true, {0, 1, 2, 1, 0, 1}, {six}, {false},
         ModelProblem::OutcomeNotBinary, 0},
        {"an outcome all 1", true, {1, 1, 1, 1, 1, 1}, {six}, {false}, ModelProblem::OutcomeConstant, 0},
        {"logistic, unequal lengths", true, binary, {five}, {false}, ModelProblem::UnequalLengths, 1},
        {"logistic, NaN", true, {0, 1, kNaN, 1, 1, 0}, {six}, {false}, ModelProblem::NotFinite, 0},
        {"logistic, aliased", true, binary, {six, {2, 4, 6, 8, 10, 12}}, {false, false},
         ModelProblem::Aliased, 2},
        {"logistic, a category of one code", true, binary, {six, {1, 1, 1, 1, 1, 1}},
         {false, true}, ModelProblem::OneLevel, 2},
    };
    for (const Case& c : cases) {
        std::vector<Predictor> predictors;
        for (std::size_t i = 0; i < c.x.size(); ++i) predictors.push_back({c.x[i], c.categorical[i]});
        const stats::ModelRefusal refusal =
            c.logistic
                ? std::get<stats::ModelRefusal>(stats::logistic_regression(c.y, predictors, 0.95))
                : std::get<stats::ModelRefusal>(stats::multiple_regression(c.y, predictors, 0.95));
        EXPECT_EQ(refusal.problem, c.problem) << c.name;
        EXPECT_EQ(refusal.set, c.set) << c.name;
    }
}

}  // namespace

namespace {

// Outcomes that overlap around 0 but reach far out on both sides: fitted
// probabilities within 1e-16 of 0 and 1 at the ends, yet a maximum exists.
// R: x <- -80:80; y <- as.numeric(x > 0); y[x == -1] <- 1; y[x == -3] <- 1;
// y[x == 1] <- 0; y[x == 2] <- 0; coef(glm(y ~ x, family = binomial,
// control = glm.control(epsilon = 1e-14, maxit = 100))) (it warns "fitted
// probabilities numerically 0 or 1 occurred" and fits); deviance 13.532774762618
TEST(LogisticRegressionStatistics, FarFittedProbabilitiesWithOverlapAreNoSeparation) {
    std::vector<double> x, y;
    for (int v = -80; v <= 80; ++v) {
        x.push_back(v);
        y.push_back((v > 0 || v == -1 || v == -3) && v != 1 && v != 2 ? 1 : 0);
    }
    const std::vector<Predictor> predictors = {{x}};
    const auto fit = fit_of(stats::logistic_regression(y, predictors, 0.95));
    ASSERT_EQ(fit.coefficients.size(), 2u);
    expect_relative(fit.coefficients[1].estimate, 0.486207476500552, 1e-8);
    expect_relative(fit.coefficients[0].estimate, -0.243103738250277, 1e-8);
    expect_relative(fit.residual_deviance, 13.532774762618, 1e-10);
}

}  // namespace

namespace {

// The same model with the outcome near the edges of the double range, where
// its squares overflow or underflow: the coefficients and errors scale with
// it, t, p, R², F and the inflation factors stay. R: as
// TwoPredictorsAgreeWithR, the estimates and errors times the scale.
TEST(MultipleRegressionStatistics, OutcomesNearTheEdgesOfTheDoubleRangeScaleTheFit) {
    const std::vector<Predictor> predictors = {{kStudy}, {kSleep}};
    for (double scale : {1e200, 1e-200, 0x1p1000, 0x1p-1000}) {
        std::vector<double> y;
        for (double v : kExam) y.push_back(v * scale);
        const auto fit = fit_of(stats::multiple_regression(y, predictors, 0.95));
        ASSERT_EQ(fit.coefficients.size(), 3u) << scale;
        expect_relative(fit.coefficients[1].estimate, 4.29147727272727 * scale, 1e-13);
        expect_relative(fit.coefficients[1].standard_error, 0.260567587122186 * scale, 1e-13);
        expect_relative(fit.coefficients[1].statistic, 16.469727950909366, 1e-13);
        expect_relative(fit.coefficients[0].standard_error, 3.344219573886829 * scale, 1e-13);
        expect_relative(fit.residual_standard_error, 1.667026476312623 * scale, 1e-13);
        expect_relative(fit.r_squared, 0.976058041958042, 1e-14);
        expect_relative(fit.f_test.statistic, 142.686873849928, 1e-12);
        expect_relative(fit.inflation[0], 1.03835227272727, 1e-13);
        expect_relative(fit.term_tests[1].statistic, 0.38271724491411, 1e-10);
    }
    // Predictors whose cross-products overflow and underflow.
    std::vector<double> big, small;
    for (double v : kStudy) big.push_back(v * 1e200);
    for (double v : kSleep) small.push_back(v * 1e-200);
    const std::vector<Predictor> scaled = {{big}, {small}};
    const auto fit = fit_of(stats::multiple_regression(kExam, scaled, 0.95));
    ASSERT_EQ(fit.coefficients.size(), 3u);
    expect_relative(fit.coefficients[1].estimate, 4.29147727272727e-200, 1e-13);
    expect_relative(fit.coefficients[1].standard_error, 0.260567587122186e-200, 1e-13);
    expect_relative(fit.coefficients[2].estimate, 0.24715909090909e200, 1e-12);
    expect_relative(fit.coefficients[2].standard_error, 0.472955196182915e200, 1e-13);
    expect_relative(fit.coefficients[0].standard_error, 3.344219573886829, 1e-13);
    expect_relative(fit.inflation[1], 1.03835227272727, 1e-13);
}

}  // namespace
