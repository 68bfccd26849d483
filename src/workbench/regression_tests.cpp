/*
 * Runs a multiple linear or a logistic regression on the selected data sets, the first being the
 * outcome and the others the predictors. Both go through run_model, which checks the selection,
 * fits the model and either ends with the reason for a refusal or writes the common opening of the
 * report. It then calls the model's own callback, which appends the figures, notes the method and
 * fills the run's record. Predictors are counted from zero in the fit but stand one place later
 * among the names, because the outcome holds place zero.
 */
#include "workbench/regression_tests.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/number_culture.h"
#include "platform/stats/logistic_regression.h"
#include "platform/stats/multiple_regression.h"
#include "workbench/run_frame.h"
#include "workbench/sayvever.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {

namespace definitions {
extern const WorkbenchTest kMultipleRegression, kLogisticRegression;
}  // namespace definitions

namespace {

constexpr double kDefaultConfidence = 0.95;

// 1 − α at the level chosen; 95 % when the option names none.
double confidence_of(const kod& workbench) {
    // The table holds α rather than the confidence, so a level of 0.05 gives 0.95. The option is
    // matched by its displayed text.
    for (const texts::AlphaLevel& level : texts::kAlphaLevels)
        if (level.option == workbench.alfa.selected_text()) return 1.0 - level.level;
    return kDefaultConfidence;
}

// What a model run reads of the selection.
struct ModelData {
    SelectedData sets;
    std::vector<std::string> names;
    std::vector<stats::Predictor> predictors;
    // A view of the first set's numbers, not a copy, so the parsed set has to outlive this struct.
    std::span<const double> outcome;
};

// Set 0 becomes the outcome and set i becomes predictor i - 1. At least one set must be selected,
// which run_model's count check ensures before calling this. The names, the categorical flags and
// the sets are matched by position, so they have to be in the same order.
ModelData model_data(const kod& workbench, const RunFrame& frame) {
    ModelData data;
    data.sets = frame.selected_data();
    data.names = workbench.ad;
    const std::vector<bool> categorical = categorical_selection(workbench);
    data.outcome = data.sets[0]->values();
    for (std::size_t i = 1; i < data.sets.size(); ++i)
        data.predictors.push_back({data.sets[i]->values(), categorical[i]});
    return data;
}

// Every set is compared with the first. An empty selection counts as equal, since sets[0] is read
// only inside the loop.
bool equal_sizes(const SelectedData& sets) {
    for (const ParsedSet* set : sets)
        if (set->values().size() != sets[0]->values().size()) return false;
    return true;
}

// A rounded figure as the result lines print it, without their label.
class Figures {
  public:
    // Keeps a reference to the culture, which must therefore live as long as this object.
    explicit Figures(const platform::NumberCulture& culture) : culture_(culture) {}
    std::string four(double value) const {
        return culture_.format_general(platform::round_to_four_places(value));
    }
    // Used for p values and category codes, where rounding would lose meaning: a p of 0.00001
    // would become 0 at four places.
    std::string exact(double value) const { return culture_.format_general(value); }
    std::string interval(stats::ValueInterval v) const {
        return "[" + four(v.left) + "," + four(v.right) + "]";
    }
    std::string dof(std::size_t degrees) const {
        return std::string(texts::kModelDofStart) + std::to_string(degrees) +
               std::string(texts::kModelDofEnd);
    }

  private:
    const platform::NumberCulture& culture_;
};

// A category has a coefficient for each of its indicators, so the predictor's name alone would not
// tell them apart and the code is added. A categorical term 0 at level 2 takes names[1], then the
// level sign and 2. The intercept is answered first because it belongs to no term.
std::string coefficient_name(const stats::Coefficient& c, const std::vector<stats::Term>& terms,
                             const std::vector<std::string>& names, const Figures& figures) {
    if (c.intercept) return std::string(texts::kModelIntercept);
    std::string name = names[c.term + 1];
    if (terms[c.term].categorical)
        name += std::string(texts::kModelLevelSign) + figures.exact(c.level);
    return name;
}

// An index past the end gives an empty name instead of an invalid read. refusal_reason looks the
// name up before it knows whether the problem concerns a particular set.
std::string set_name(const std::vector<std::string>& names, std::size_t set) {
    return set < names.size() ? names[set] : std::string();
}

// Turns a refusal into the words that follow the title. Here refusal.set counts the selected sets
// with the outcome as 0, so it indexes the names directly, without the + 1 that a term needs.
std::string refusal_reason(const stats::ModelRefusal& refusal,
                           const std::vector<std::string>& names, const Figures& figures) {
    using stats::ModelProblem;
    const std::string name = set_name(names, refusal.set);
    switch (refusal.problem) {
        case ModelProblem::NotFinite:
            return name + std::string(texts::kModelNotFinite);
        case ModelProblem::OutcomeNotBinary:
            return std::string(texts::kModelOutcomeStart) + name +
                   std::string(texts::kModelNotBinaryMiddle) + figures.exact(refusal.value) +
                   std::string(texts::kModelNotBinaryEnd);
        case ModelProblem::OutcomeConstant:
            return std::string(texts::kModelOutcomeStart) + name +
                   std::string(texts::kModelConstantEnd);
        case ModelProblem::NotWholeCode:
            return std::string(texts::kModelCategoryStart) + name +
                   std::string(texts::kModelNotBinaryMiddle) + figures.exact(refusal.value) +
                   std::string(texts::kModelNotWholeEnd);
        case ModelProblem::OneLevel:
            return std::string(texts::kModelCategoryStart) + name +
                   std::string(texts::kModelOneLevelEnd);
        case ModelProblem::Aliased:
            return name + std::string(texts::kModelAliasedEnd);
        case ModelProblem::CompleteSeparation:
            // The outcome cannot be the predictor that separates itself, so set 0 here stands for
            // the predictors doing so together. Any other index names the one predictor
            // responsible.
            if (refusal.set == 0) return std::string(texts::kModelCompleteTogether);
            return std::string(texts::kModelCompleteAlone) + name +
                   std::string(texts::kModelCompleteAloneEnd);
        case ModelProblem::QuasiSeparation:
            if (refusal.set == 0) return std::string(texts::kModelQuasiTogether);
            // Where the separation is tied to one code of a category, that code is named as well
            // as the predictor.
            if (refusal.at_level)
                return std::string(texts::kModelQuasiStart) + name +
                       std::string(texts::kModelQuasiAtLevel) + figures.exact(refusal.level) +
                       std::string(texts::kModelQuasiLevelEnd);
            return std::string(texts::kModelQuasiStart) + name +
                   std::string(texts::kModelQuasiAloneEnd);
        case ModelProblem::NoConvergence:
            return std::string(texts::kModelNoConvergence);
        // These two get no text here: unequal_sizes ends the run before a fit is tried, and refuse
        // passes the needed count to the frame instead of asking for a reason.
        case ModelProblem::UnequalLengths:
        case ModelProblem::TooFewObservations:
            break;
    }
    return {};
}

// Selected data sets of different lengths: the size message and the result
// panel, as the paired tests show them, and the run ends there.
std::optional<RunStatus> unequal_sizes(kod& workbench, RunFrame& frame, std::string_view title,
                                       const ModelData& data) {
    // An empty result lets run_model go on; a status makes it return at once.
    if (equal_sizes(data.sets)) return std::nullopt;
    frame.append_line(texts::kSizeMessage);
    workbench.sonuc_paneli.show();
    return frame.fail_unequal_sizes(title, data.sets);
}

// Too few observations are reported through the frame's own refusal, which takes the number
// needed. Every other problem becomes one line of title, separator and reason.
RunStatus refuse(RunFrame& frame, std::string_view title, const stats::ModelRefusal& refusal,
                 const ModelData& data, const Figures& figures) {
    if (refusal.problem == stats::ModelProblem::TooFewObservations)
        return frame.refuse(title, refusal.needed);
    return frame.fail(std::string(title) + std::string(texts::kReasonSeparator) +
                      refusal_reason(refusal, data.names, figures));
}

// Multiplying a level by 100 can leave a tiny floating-point remainder, which exact would print.
// Rounding first turns 0.95 into a plain 95.
std::string interval_label(double confidence, const Figures& figures) {
    return figures.exact(std::round(confidence * 100.0)) + std::string(texts::kModelInterval);
}

// Writes one line per tested predictor, with the test's own degrees of freedom. This judges a
// category as a whole, which the separate lines of its indicators do not.
void append_term_tests(RunFrame& frame, const std::vector<stats::TermTest>& tests,
                       const std::vector<std::string>& names, const Figures& figures) {
    frame.append_line(texts::kModelLikelihoodRatioHeading);
    for (const stats::TermTest& test : tests) {
        frame.append_line(names[test.term + 1] + std::string(texts::kModelChiSquare) +
                          figures.four(test.statistic) + figures.dof(test.degrees_of_freedom) +
                          std::string(texts::kModelP) + figures.exact(test.p));
    }
}

bool any_categorical(const std::vector<stats::Term>& terms) {
    for (const stats::Term& term : terms)
        if (term.categorical) return true;
    return false;
}

// Fills what the two models have in common; the callers add their own figures afterwards. The
// coefficient vectors run in parallel, so one index gives the name, estimate, error, statistic and
// p of the same coefficient. Categories and levels go by predictor instead, and a category with
// several indicators makes the two kinds of index differ. The term tests are kept even when the
// report leaves them out for want of a category.
RegressionRecord record_of(const std::vector<stats::Term>& terms,
                           const std::vector<stats::Coefficient>& coefficients,
                           const std::vector<stats::TermTest>& tests, const ModelData& data,
                           const Figures& figures) {
    RegressionRecord record;
    record.observations = data.outcome.size();
    for (const stats::Coefficient& c : coefficients) {
        record.names.push_back(coefficient_name(c, terms, data.names, figures));
        record.estimates.push_back(c.estimate);
        record.standard_errors.push_back(c.standard_error);
        record.statistics.push_back(c.statistic);
        record.p_values.push_back(c.p);
    }
    for (const stats::Term& term : terms) {
        record.categorical.push_back(term.categorical);
        record.levels.push_back(term.levels);
    }
    for (const stats::TermTest& test : tests) {
        record.likelihood_ratio.push_back(test.statistic);
        record.likelihood_ratio_p.push_back(test.p);
    }
    return record;
}

// Writes the coefficients first, then the figures of the whole model. The last line is the verdict
// on the overall F test, after the verdicts on the single coefficients.
void append_linear_report(RunFrame& frame, const kod& workbench,
                          const stats::MultipleRegressionFit& fit, const ModelData& data,
                          double confidence, const Figures& figures) {
    frame.append_line(texts::kTestValues);
    frame.append_line(std::string(texts::kModelOutcome) + data.names[0]);
    const std::size_t residual_df = static_cast<std::size_t>(fit.table.residual.degrees_of_freedom);
    for (std::size_t j = 0; j < fit.coefficients.size(); ++j) {
        const stats::Coefficient& c = fit.coefficients[j];
        frame.append_line(coefficient_name(c, fit.terms, data.names, figures) +
                          std::string(texts::kModelEstimateSeparator) + figures.four(c.estimate) +
                          " \xC2\xB1 " + figures.four(c.standard_error));
        frame.append_line(std::string(texts::kModelT) + figures.four(c.statistic) +
                          std::string(texts::kModelP) + figures.exact(c.p));
        frame.append_line(interval_label(confidence, figures) + figures.interval(c.interval));
        // The intercept has neither an inflation factor nor a verdict. Leaving here also keeps
        // c.term from being used for it, and keeps j - 1 below from wrapping round at j = 0.
        if (c.intercept) continue;
        const stats::Term& term = fit.terms[c.term];
        // A term's factor stands under its first column.
        if (!fit.inflation.empty() && j - 1 == term.first_column) {
            // A category's factor covers all its columns together, so their number is printed with
            // it.
            if (term.categorical) {
                frame.append_line(std::string(texts::kModelGeneralisedInflation) +
                                  figures.four(fit.inflation[c.term]) + figures.dof(term.columns));
            } else {
                frame.append_line(std::string(texts::kModelInflation) +
                                  figures.four(fit.inflation[c.term]));
            }
        }
        frame.append_line(workbench.testyorumi(c.p));
    }
    frame.append_line(std::string(texts::kModelRSquared) + figures.four(fit.r_squared));
    frame.append_line(std::string(texts::kModelAdjustedRSquared) +
                      figures.four(fit.adjusted_r_squared));
    frame.append_line(std::string(texts::kModelResidualError) +
                      figures.four(fit.residual_standard_error) + figures.dof(residual_df));
    // The F statistic needs both degrees of freedom, the model's first and the residual's second.
    frame.append_line(std::string(texts::kModelF) + figures.four(fit.f_test.statistic) +
                      std::string(texts::kModelDofStart) +
                      std::to_string(fit.table.fit.degrees_of_freedom) +
                      std::string(texts::kModelDofAnd) + std::to_string(residual_df) +
                      std::string(texts::kModelDofEnd) + std::string(texts::kModelP) +
                      figures.exact(fit.f_test.p));
    // Without a category each predictor has a single coefficient, whose own line already tests it.
    if (any_categorical(fit.terms)) append_term_tests(frame, fit.term_tests, data.names, figures);
    frame.append_line(workbench.testyorumi(fit.f_test.p));
}

// Follows the order of the linear report, with z in place of t and an odds ratio for every
// coefficient. It closes with the verdict on the likelihood ratio test of the whole model.
void append_logistic_report(RunFrame& frame, const kod& workbench, const stats::LogisticFit& fit,
                            const ModelData& data, double confidence, const Figures& figures) {
    frame.append_line(texts::kTestValues);
    frame.append_line(std::string(texts::kModelOutcome) + data.names[0] +
                      std::string(texts::kLogisticOutcomeEnd));
    for (std::size_t j = 0; j < fit.coefficients.size(); ++j) {
        const stats::Coefficient& c = fit.coefficients[j];
        frame.append_line(coefficient_name(c, fit.terms, data.names, figures) +
                          std::string(texts::kModelEstimateSeparator) + figures.four(c.estimate) +
                          " \xC2\xB1 " + figures.four(c.standard_error));
        frame.append_line(std::string(texts::kModelZ) + figures.four(c.statistic) +
                          std::string(texts::kModelP) + figures.exact(c.p));
        // The odds ratios and their intervals share the coefficients' index, the intercept's
        // included. The interval printed is that of the ratio, not of the estimate above it.
        frame.append_line(std::string(texts::kModelOddsRatio) + figures.four(fit.odds_ratios[j]) +
                          std::string(texts::kModelIntervalGap) + interval_label(confidence, figures) +
                          figures.interval(fit.odds_ratio_intervals[j]));
        // The intercept's p is printed but gets no verdict, as in the linear report.
        if (!c.intercept) frame.append_line(workbench.testyorumi(c.p));
    }
    const std::size_t n = data.outcome.size();
    // The null model estimates the intercept alone, so it leaves n - 1 degrees of freedom, while
    // the full model gives up one per coefficient. With 50 observations and 3 coefficients these
    // are 49 and 47.
    frame.append_line(std::string(texts::kModelNullDeviance) + figures.four(fit.null_deviance) +
                      figures.dof(n - 1));
    frame.append_line(std::string(texts::kModelResidualDeviance) +
                      figures.four(fit.residual_deviance) + figures.dof(n - fit.coefficients.size()));
    frame.append_line(std::string(texts::kModelAic) + figures.four(fit.aic));
    frame.append_line(std::string(texts::kModelLikelihoodRatio) +
                      figures.four(fit.likelihood_ratio.statistic) + figures.dof(fit.model_df) +
                      std::string(texts::kModelP) + figures.exact(fit.likelihood_ratio.p));
    frame.append_line(std::string(texts::kModelMcFadden) + figures.four(fit.mcfadden));
    frame.append_line(std::string(texts::kModelNagelkerke) + figures.four(fit.nagelkerke));
    const auto& table = fit.classification;
    // The table runs by observed and then predicted outcome: 0 as 0, 0 as 1, 1 as 0, 1 as 1. The
    // first and last cells are the right predictions, so 20, 5, 4 and 21 give 41 of 50, or 82 %.
    const std::size_t correct = table[0] + table[3];
    frame.append_line(std::string(texts::kModelClassificationStart) + std::to_string(correct) +
                      std::string(texts::kModelClassificationOf) + std::to_string(n) +
                      std::string(texts::kModelClassificationCorrect) +
                      figures.four(100.0 * static_cast<double>(correct) / static_cast<double>(n)) +
                      std::string(texts::kModelClassificationEnd));
    frame.append_line(std::string(texts::kModelObservedZero) + std::to_string(table[0]) +
                      std::string(texts::kModelPredictedOne) + std::to_string(table[1]));
    frame.append_line(std::string(texts::kModelObservedOne) + std::to_string(table[2]) +
                      std::string(texts::kModelPredictedOne) + std::to_string(table[3]));
    if (any_categorical(fit.terms)) append_term_tests(frame, fit.term_tests, data.names, figures);
    frame.append_line(workbench.testyorumi(fit.likelihood_ratio.p));
}

// Only exactly one takes the singular; zero takes the plural.
std::string degrees_text(std::size_t degrees) {
    return std::to_string(degrees) +
           std::string(degrees == 1 ? texts::kMethodDegreeOfFreedom : texts::kMethodDegreesOfFreedom);
}

// Builds the method note from fixed phrases and the fit's degrees of freedom. The residual ones
// appear twice, for the t tests of the coefficients and as the second figure of the F test. The
// sentence end is put between sentences, so the last one is passed on without it.
std::string linear_method(const stats::MultipleRegressionFit& fit, bool categorical) {
    const auto residual = static_cast<std::size_t>(fit.table.residual.degrees_of_freedom);
    std::string line = std::string(texts::kMultipleRegressionTitle) +
                       std::string(texts::kMethodTitleEnd) + std::string(texts::kMethodLeastSquares) +
                       std::string(texts::kMethodSentenceEnd) +
                       std::string(texts::kMethodCoefficientT) + degrees_text(residual) +
                       std::string(texts::kMethodSentenceEnd) + std::string(texts::kMethodModelF) +
                       std::to_string(fit.table.fit.degrees_of_freedom) +
                       std::string(texts::kMethodAnd) + degrees_text(residual);
    // Added under the same condition as the term tests in the report, so that the note describes a
    // test the reader can find there.
    if (categorical)
        line += std::string(texts::kMethodSentenceEnd) + std::string(texts::kMethodTermChiSquare);
    return line;
}

// Joined in the same way as the linear note. The number of fitting steps comes from this fit, so
// it can differ from one run to the next.
std::string logistic_method(const stats::LogisticFit& fit, bool categorical) {
    std::string line = std::string(texts::kLogisticRegressionTitle) +
                       std::string(texts::kMethodTitleEnd) + std::string(texts::kMethodIrlsStart) +
                       std::to_string(fit.iterations) + std::string(texts::kMethodIrlsSteps) +
                       std::string(texts::kMethodSentenceEnd) + std::string(texts::kMethodWald) +
                       std::string(texts::kMethodSentenceEnd) +
                       std::string(texts::kMethodModelChiSquare) + degrees_text(fit.model_df);
    if (categorical)
        line += std::string(texts::kMethodSentenceEnd) + std::string(texts::kMethodTermChiSquare);
    return line;
}

}  // namespace

// Gives one flag per selected name, the outcome's included, so callers index it by set and not by
// predictor. A selected set without an owner counts as numeric.
std::vector<bool> categorical_selection(const kod& workbench) {
    std::vector<bool> categorical(workbench.ad.size(), false);
    const auto& owners = workbench.selection_owners.rows();
    // If the owners do not match the names in number, positions cannot be paired, and every set is
    // treated as numeric.
    if (owners.size() != workbench.ad.size()) return categorical;
    for (std::size_t i = 0; i < owners.size(); ++i)
        categorical[i] = owners[i] && owners[i]->categorical.is_on();
    return categorical;
}

// What both models share before their reports differ: the count, the data
// and their sizes, the fit or the reason it was refused, the header and the
// data sets' blocks; `report` writes the rest and keeps the record.
template <class Fit, class Fitter, class Report>
RunStatus run_model(kod& workbench, std::string_view title, Fitter fitter, Report report) {
    RunFrame frame(workbench, title);
    // Fewer than two data sets end the run here, before model_data reads the first one as the
    // outcome.
    if (!frame.check_count(Requirement::TwoOrMore)) return RunStatus::Completed;
    const ModelData data = model_data(workbench, frame);
    // This has to come before the fit: a refusal for unequal lengths would reach refusal_reason,
    // which has no text for it.
    if (const auto stopped = unequal_sizes(workbench, frame, title, data)) return *stopped;
    const Figures figures(workbench.context().culture);
    const double confidence = confidence_of(workbench);
    const auto result = fitter(data.outcome, data.predictors, confidence);
    // The fitter returns either a refusal or a fit. Once the refusal is ruled out, std::get below
    // can take the fit without throwing.
    if (const auto* refusal = std::get_if<stats::ModelRefusal>(&result))
        return refuse(frame, title, *refusal, data, figures);
    // The header and the blocks wait until the fit has succeeded, so a refused run does not get
    // the opening of a report that never follows.
    frame.append_header(title);
    frame.append_descriptive_blocks(data.sets);
    report(frame, std::get<Fit>(result), data, confidence, figures);
    return RunStatus::Completed;
}

// Supplies run_model with the least-squares fitter and the linear report. The callback may capture
// the workbench and title by reference because run_model calls it before returning.
RunStatus run_multiple_regression(kod& workbench) {
    const std::string_view title = texts::kMultipleRegressionTitle;
    return run_model<stats::MultipleRegressionFit>(
        workbench, title,
        [](const auto& outcome, const auto& predictors, double confidence) {
            return stats::multiple_regression(outcome, predictors, confidence);
        },
        [&](RunFrame& frame, const stats::MultipleRegressionFit& fit, const ModelData& data,
            double confidence, const Figures& figures) {
            append_linear_report(frame, workbench, fit, data, confidence, figures);
            frame.note_method(linear_method(fit, any_categorical(fit.terms)));
            // complete returns a reference, so the assignments that follow change the run's record
            // itself and not a copy.
            RunRecord& record = frame.complete(definitions::kMultipleRegression, title, data.sets);
            record.outcome = fit.f_test;
            // The same order as in the printed F line, the model's degrees first; a reader of the
            // record must not swap them.
            record.degrees_of_freedom = {
                static_cast<std::size_t>(fit.table.fit.degrees_of_freedom),
                static_cast<std::size_t>(fit.table.residual.degrees_of_freedom)};
            record.sums_of_squares = fit.table;
            RegressionRecord kept =
                record_of(fit.terms, fit.coefficients, fit.term_tests, data, figures);
            // Stays empty when the fit has no inflation factors, which the report also checks
            // before indexing them.
            kept.inflation = fit.inflation;
            kept.r_squared = fit.r_squared;
            kept.adjusted_r_squared = fit.adjusted_r_squared;
            kept.f = fit.f_test.statistic;
            kept.f_p = fit.f_test.p;
            record.regression = std::move(kept);
        });
}

// Takes the same path as the linear run, with its own fitter, report and record fields.
RunStatus run_logistic_regression(kod& workbench) {
    const std::string_view title = texts::kLogisticRegressionTitle;
    return run_model<stats::LogisticFit>(
        workbench, title,
        [](const auto& outcome, const auto& predictors, double confidence) {
            return stats::logistic_regression(outcome, predictors, confidence);
        },
        [&](RunFrame& frame, const stats::LogisticFit& fit, const ModelData& data,
            double confidence, const Figures& figures) {
            append_logistic_report(frame, workbench, fit, data, confidence, figures);
            frame.note_method(logistic_method(fit, any_categorical(fit.terms)));
            RunRecord& record = frame.complete(definitions::kLogisticRegression, title, data.sets);
            // The overall result is the likelihood ratio test of the model, which has a single
            // number of degrees of freedom where the linear F test has two.
            record.outcome = fit.likelihood_ratio;
            record.degrees_of_freedom = {fit.model_df};
            RegressionRecord kept =
                record_of(fit.terms, fit.coefficients, fit.term_tests, data, figures);
            // Tells readers of the record which group of figures applies. The linear ones, such as
            // r_squared and f, keep their zeros here and are not results.
            kept.logistic = true;
            kept.null_deviance = fit.null_deviance;
            kept.residual_deviance = fit.residual_deviance;
            kept.chi_square = fit.likelihood_ratio.statistic;
            kept.chi_square_p = fit.likelihood_ratio.p;
            kept.nagelkerke = fit.nagelkerke;
            kept.iterations = fit.iterations;
            record.regression = std::move(kept);
        });
}

}  // namespace workbench
