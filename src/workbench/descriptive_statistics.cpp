/*
 * Writes the summary report of a single selected data set into sonuc, row by row. Plain figures
 * come first, then estimates that may refuse; a refusal goes through the frame's fail and ends the
 * run, leaving the rows already appended. The figures share one sorted view and one set of moments
 * of the parsed data.
 */
#include <span>
#include <string>

#include "platform/stats/descriptive.h"
#include "platform/stats/printed_forms.h"
#include "workbench/kod.h"
#include "workbench/run_frame.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// Joins the report title and the reason, so that each refusal reads the same way whichever
// estimate gave it.
std::string refusal(std::string_view what) {
    return std::string(texts::kDescriptivesTitle) + std::string(texts::kReasonSeparator) +
           std::string(what);
}

}  // namespace

// Summary statistics of one data set. The estimates need two or three
// values; with fewer, the report stops where the first of them refuses and
// what came before stays.
RunStatus kod::Descriptivestatistics() {
    RunFrame frame(*this, texts::kDescriptivesTitle);
    // A wrong number of sets ends as Completed, before any header; past this line there is exactly
    // one set, which makes front() below valid.
    if (!frame.check_count(Requirement::ExactlyOne)) return RunStatus::Completed;
    const SelectedData selected = frame.selected_data();
    const ParsedSet& data = *selected.front();
    // The median, extremes and quartiles below are taken from this view and rely on its order.
    const std::span<const double> sorted = data.sorted();
    const stats::Moments& moments = data.moments_with_higher();
    const auto& culture = context_.culture;
    const std::string br(texts::kLineBreak);

    // The header and the complete call come before the rows, so a report cut short by a refusal
    // has already been through both.
    frame.append_header(texts::kDescriptivesTitle);
    // No test, so no method line; the plots show the data set.
    frame.complete(definitions::kDescriptiveStatistics, texts::kDescriptivesTitle, selected);
    sonuc.append(yuvarlayaz(texts::kCountRow, static_cast<double>(data.values().size())) + br);
    sonuc.append(std::string(texts::kMissingRow) + std::to_string(data.missing()) + br);
    sonuc.append(yuvarlayaz(texts::kMeanRow, moments.mean) +
                 yuvarlayaz(texts::kMedianRow, stats::median_of_sorted(sorted)) +
                 yuvarlayaz(texts::kMaximumRow, stats::maximum_of_sorted(sorted)) +
                 yuvarlayaz(texts::kMinimumRow, stats::minimum_of_sorted(sorted)) + br);
    sonuc.append(yuvarlayaz(texts::kStandardDeviationRow, stats::standard_deviation(moments)) +
                 yuvarlayaz(texts::kVarianceRow, stats::variance(moments)) + br);

    auto quartiles = stats::interquartile_interval_of_sorted(sorted);
    if (!quartiles) return frame.fail(refusal(texts::kInterquartileNeeds));
    sonuc.append(std::string(texts::kInterquartileRow) +
                 stats::format_interval(*quartiles, culture) + br);
    auto mean_estimate = stats::population_mean_estimate(moments);
    if (!mean_estimate) return frame.fail(refusal(texts::kPopulationMeanNeeds));
    sonuc.append(std::string(texts::kPopulationMeanRow) +
                 stats::format_estimate(*mean_estimate, culture) + br);
    auto sd_estimate = stats::population_standard_deviation_estimate(moments);
    if (!sd_estimate) return frame.fail(refusal(texts::kPopulationDeviationNeeds));
    sonuc.append(
        std::string(texts::kPopulationDeviationRow) +
        stats::format_estimate(*sd_estimate, culture) +
        yuvarlayaz(texts::kCorrectedDeviationRow, stats::corrected_standard_deviation(moments)) +
        br);
    auto variance_estimate = stats::population_variance_estimate(moments);
    if (!variance_estimate) return frame.fail(refusal(texts::kPopulationDeviationNeeds));
    sonuc.append(std::string(texts::kPopulationVarianceRow) +
                 stats::format_estimate(*variance_estimate, culture) + br);
    // No check here: reaching this row means that all four estimates above succeeded.
    sonuc.append(yuvarlayaz(texts::kSkewnessRow, stats::skewness(moments)));
    return RunStatus::Completed;
}

}  // namespace workbench
