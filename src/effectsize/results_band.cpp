/*
 * Turns the workbench's latest run into the figures and texts of an effect-size band, and chooses
 * the caption of the guide link. give_words stores the words and calls frame_end, which lets
 * follow_run and follow_page compare the present state with what they last saw and rebuild only on
 * a change. follow_run clears the band first and sets shown last, so an early exit leaves it
 * hidden. follow_page works independently, so the caption is made even without an effect to draw.
 */
#include "effectsize/results_band.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "effectsize/effect_scale.h"
#include "effectsize/placements.h"
#include "effectsize/report_inputs.h"
#include "platform/text.h"
#include "workbench/apa_line.h"
#include "workbench/guide_link.h"
#include "workbench/kod.h"

namespace effectsize {
namespace {

// Fields of the "results_card" record, from field 1 on.
enum Word : std::size_t {
    // Counting starts at 1 because give_words puts the record's name at index 0. The order is that
    // of the '@'-separated fields, so a word added here must take the same place there.
    kGuideWithEffect = 1,
    kGuideOnly,
    kSmallName,
    kMediumName,
    kLargeName,
    kNegligibleEffect,
    kSmallEffect,
    kMediumEffect,
    kLargeEffect,
    kSummary,
    kDescription,
    kCut,
    // 13, the record's name and twelve words: the least words_ must hold before frame_end does
    // anything.
    kWordCount,
};

// The formula of a summary stays left to right inside a text that runs from
// the right.
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// {1} to {9} of `pattern` replaced by the pieces, in order.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is exactly three characters. A digit without a piece gives an index past
        // the end, so "{3}" with two pieces is copied as it stands.
        const char digit = i + 2 < pattern.size() && pattern[i] == '{' && pattern[i + 2] == '}'
                               ? pattern[i + 1]
                               : '\0';
        const std::size_t index = digit >= '1' && digit <= '9' ? std::size_t(digit - '1') : 99;
        if (index < pieces.size()) {
            text += *(pieces.begin() + index);
            // With the loop's own step this passes the whole placeholder. The inserted piece is
            // not scanned, so braces inside it survive.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// How the line writes a figure: its decimal mark, a true minus sign, and no
// leading zero on a measure bounded by 1 where the language drops it.
// `decimals` at most, trailing zeros dropped unless `keep_zeros`.
std::string figure(double value, int decimals, bool keep_zeros, bool bounded,
                   const workbench::ApaStyle& style) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // 0.50 becomes "0.5" and 1.00 becomes "1". Without the test for a point, "10" at no decimals
    // would shrink to "1".
    if (!keep_zeros && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);  // no "−0"
    // The sign comes off first so that the leading-zero test sees "0.": -0.25 goes through "0.25"
    // and ".25" to "−.25". The decimal mark is replaced after that test, which looks for a point.
    const bool negative = text.starts_with('-');
    if (negative) text.erase(0, 1);
    if (bounded && !style.leading_zero && text.starts_with("0.")) text.erase(0, 1);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, style.decimal_mark);
    return negative ? "\u2212" + text : text;
}

// The table's smaller dimension, which convention_of takes along with the symbol: 3 for a 3 × 4
// table, and 2 for a run without counts.
std::size_t smaller_side(const workbench::RunRecord& record) {
    if (record.counts) return std::min(record.counts->rows, record.counts->columns);
    return 2;
}

Word effect_word(EffectSize size) {
    switch (size) {
        case EffectSize::negligible:
            return kNegligibleEffect;
        case EffectSize::small:
            return kSmallEffect;
        case EffectSize::medium:
            return kMediumEffect;
        case EffectSize::large:
            return kLargeEffect;
    }
    return kNegligibleEffect;
}

// Negligible has no name of its own and shares the small one; zone_sizes still tells the two
// apart.
Word name_word(EffectSize size) {
    if (size == EffectSize::medium) return kMediumName;
    if (size == EffectSize::large) return kLargeName;
    return kSmallName;
}

// The symbol of the effect size a calculator of `page` works out: the one
// the run fills in where it fills one, else the page's first.
std::string_view calculator_symbol(std::string_view page, const workbench::kod& workbench,
                                   const platform::NumberCulture& culture) {
    const auto on_page = placements_of(page);
    if (on_page.empty()) return {};
    if (!workbench.run_records.empty()) {
        // page_inputs gives one entry per calculator in the order of placements_of, so one index
        // serves both lists.
        const auto inputs = page_inputs(page, workbench.run_records.back(), culture);
        for (std::size_t i = 0; i < inputs.size() && i < on_page.size(); ++i)
            if (inputs[i]) return on_page[i].symbol;
    }
    return on_page.front().symbol;
}

}  // namespace

void ResultsBand::give_words(std::string fields) {
    std::vector<std::string_view> parts = platform::split_at(fields, '@');
    // Starts the list afresh, so a second call replaces the earlier words. The parts are views
    // into fields and are copied here before it goes.
    words_.assign(1, "results_card");
    for (std::string_view part : parts) words_.emplace_back(part);
    words_changed_ = true;
    frame_end();
}

void ResultsBand::frame_end() {
    if (!workbench || words_.size() < kWordCount) return;
    follow_run();
    follow_page();
    // Reset only after both methods have read it, since new words must rebuild the band and the
    // caption alike.
    words_changed_ = false;
}

// Leaves guide_caption alone, which belongs to follow_page. The lists must be empty here because
// follow_run appends to them.
void ResultsBand::clear_band() {
    shown = false;
    summary.clear();
    description.clear();
    value_at = 0;
    interval_at.clear();
    zones_at.clear();
    zone_names.clear();
    zone_sizes.clear();
    size_names.clear();
    ticks_at.clear();
    tick_texts.clear();
}

// Made again when a run comes or goes, or when the line changes with the
// screen's language.
void ResultsBand::follow_run() {
    const std::size_t runs = workbench->run_records.size();
    const std::string& line_text = workbench->results_line.text();
    if (!words_changed_ && runs == runs_seen_ && line_text == line_seen_ &&
        characters_across == characters_seen_)
        return;
    // Remembered before the early exits below, so a run without an effect is not worked through
    // again every frame.
    runs_seen_ = runs;
    line_seen_ = line_text;
    characters_seen_ = characters_across;
    clear_band();
    const auto& style = workbench->results_style();
    if (!style || runs == 0) return;
    const workbench::RunRecord& record = workbench->run_records.back();
    const std::optional<workbench::ApaLine::Effect>& effect = workbench->results_effect();
    if (!effect) return;
    const auto convention = convention_of(effect->symbol, smaller_side(record));
    if (!convention) return;
    const stats::EffectEstimate& estimate = effect->estimate;
    const BandGeometry band =
        band_geometry(estimate, *convention, std::max(characters_across, 1.0));

    const bool bounded = convention->bounded;
    // The value and its interval keep their zeros ("0.50"), while ticks and cuts drop them
    // ("0.5").
    std::string formula =
        effect->symbol + " = " + figure(estimate.value, 2, true, bounded, *style);
    if (estimate.interval) {
        formula =
            filled(style->join,
                   {formula, filled(style->interval,
                                    {figure(estimate.interval->left, 2, true, bounded, *style),
                                     figure(estimate.interval->right, 2, true, bounded, *style)})});
    }
    const std::string isolated =
        std::string(kLeftToRightIsolate) + formula + std::string(kPopDirectionalIsolate);
    const std::string& verdict = words_[effect_word(band.size)];
    summary = filled(words_[kSummary], {isolated, verdict});

    value_at = band.value_at;
    if (band.interval_at) interval_at = {(*band.interval_at)[0], (*band.interval_at)[1]};
    // zones_at takes two entries per zone, so zone i runs from entry 2i to 2i + 1; the names and
    // sizes take one each.
    for (const BandGeometry::Zone& zone : band.zones) {
        zones_at.push_back(zone.from);
        zones_at.push_back(zone.to);
        zone_names.push_back(words_[name_word(zone.size)]);
        zone_sizes.push_back(static_cast<std::int32_t>(zone.size));
    }
    for (const BandGeometry::Tick& tick : band.ticks) {
        ticks_at.push_back(tick.at);
        // A tick without a label still adds an empty text, which keeps tick_texts in step with
        // ticks_at.
        tick_texts.push_back(tick.labelled ? figure(tick.value, 2, false, bounded, *style)
                                           : std::string());
    }
    size_names = {words_[kSmallName], words_[kMediumName], words_[kLargeName]};
    // The cuts in words: "small from 0.2, medium from 0.5, large from 0.8".
    std::string cuts;
    const EffectSize sizes[] = {EffectSize::small, EffectSize::medium, EffectSize::large};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string cut = filled(
            words_[kCut],
            {words_[name_word(sizes[i])], figure(convention->cuts[i], 2, false, bounded, *style)});
        // The join pattern takes two pieces, so three cuts are folded in two steps, each joining
        // the next cut to the text so far.
        cuts = cuts.empty() ? cut : filled(style->join, {cuts, cut});
    }
    description = filled(words_[kDescription],
                         {isolated, verdict, cuts, figure(band.start, 2, false, bounded, *style),
                          figure(band.end, 2, false, bounded, *style)});
    shown = true;
}

void ResultsBand::follow_page() {
    const std::string page = guide_link ? guide_link->chosen_page() : std::string();
    // The run count is part of the key because a new run may fill another calculator of the same
    // page and so change the symbol.
    const std::string seen = page + '@' + std::to_string(workbench->run_records.size());
    if (!words_changed_ && seen == page_seen_) return;
    page_seen_ = seen;
    const std::string_view symbol = calculator_symbol(page, *workbench, context_.culture);
    // No symbol means no page is chosen or the page has no calculator, and the caption then does
    // without one.
    guide_caption =
        symbol.empty() ? words_[kGuideOnly] : filled(words_[kGuideWithEffect], {symbol});
}

}  // namespace effectsize
