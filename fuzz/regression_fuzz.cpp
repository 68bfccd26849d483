/*
 * Takes the first line as flags and up to five further lines as data sets, the first of them the
 * outcome. The sets go straight to the multiple and logistic regressions, whose fits or refusals
 * are checked for shape. The same lines then fill a workbench screen, where both runners and the
 * plot builder work from the rows.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "memory_workbench.h"
#include "platform/stats/logistic_regression.h"
#include "platform/stats/multiple_regression.h"
#include "workbench/plot_data.h"
#include "workbench/number_list.h"
#include "workbench/regression_tests.h"

namespace {

constexpr std::size_t kMostSets = 5;
// Bounds only the sets given directly to the models; the screen's rows are cut by text length
// instead.
constexpr std::size_t kMostValues = 64;

std::size_t columns_of(const std::vector<stats::Term>& terms) {
    std::size_t columns = 0;
    for (const stats::Term& term : terms) {
        // A categorical term has one column fewer than its levels: three levels take two columns.
        if (term.columns == 0 || (term.categorical && term.levels.size() != term.columns + 1))
            std::abort();
        columns += term.columns;
    }
    return columns;
}

// A fit's figures belong to its design; a refusal names a set there is.
template <typename Fit>
void check(const std::variant<Fit, stats::ModelRefusal>& result, std::size_t sets) {
    if (const auto* refusal = std::get_if<stats::ModelRefusal>(&result)) {
        if (refusal->set >= sets) std::abort();
        return;
    }
    const Fit& fit = std::get<Fit>(result);
    // The extra coefficient is the intercept: a numeric term and a three-level one give 1 + 2 + 1
    // = 4.
    if (fit.coefficients.size() != columns_of(fit.terms) + 1) std::abort();
    if (fit.term_tests.size() != fit.terms.size()) std::abort();
    for (const stats::TermTest& test : fit.term_tests)
        if (test.degrees_of_freedom != fit.terms[test.term].columns) std::abort();
}

}  // namespace

// Any number lists as an outcome and its predictors, the first line saying
// which predictors hold codes: both models fit or refuse, and what they fit
// belongs to their design; the runners and the plots beside them follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = fuzzing::lines(text, kMostSets + 1);
    // The least that makes a model is the flags, an outcome and one predictor.
    if (lines.size() < 3) return 0;
    std::vector<std::vector<double>> sets;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<double> values = workbench::read_number_list(lines[i]);
        if (values.size() > kMostValues) values.resize(kMostValues);
        sets.push_back(std::move(values));
    }
    std::vector<stats::Predictor> predictors;
    for (std::size_t i = 1; i < sets.size(); ++i)
        predictors.push_back({sets[i], i - 1 < lines[0].size() && lines[0][i - 1] == 'c'});
    check(stats::multiple_regression(sets[0], predictors, 0.95), sets.size());
    const auto logistic = stats::logistic_regression(sets[0], predictors, 0.95);
    check(logistic, sets.size());
    if (const auto* fit = std::get_if<stats::LogisticFit>(&logistic)) {
        std::size_t classified = 0;
        for (std::size_t count : fit->classification) classified += count;
        // The classification cells must add up to the number of outcome values, so that each case
        // is counted once.
        if (classified != sets[0].size()) std::abort();
        for (double p : fit->fitted)
            if (!(p >= 0 && p <= 1)) std::abort();
    }

    fuzzing::MemoryWorkbench screen;
    workbench::kod& kod = screen.kod();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        kod.dekle();
        workbench::DataSetRow& row = kod.deg_parent.at(kod.deg_parent.size() - 1);
        row.fields.veri.set_text(std::string(lines[i + 1].substr(0, 2000)));
        // Row 0 is the outcome and is never marked categorical; the short-circuit also keeps i - 1
        // from wrapping round.
        row.toggle.categorical.set_on(i > 0 && predictors[i - 1].categorical);
        row.toggle.degis();
    }
    for (auto run : {workbench::run_multiple_regression, workbench::run_logistic_regression}) {
        run(kod);
        // Plots are taken after each run, before the next runner changes the same screen.
        const workbench::PlotSet plots = workbench::plots_for(kod);
        if (plots.model.drawn && plots.model.points.size() > workbench::kMostModelPoints)
            std::abort();
    }
    return 0;
}
