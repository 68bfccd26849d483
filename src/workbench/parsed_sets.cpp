/*
 * Reads a values text into numbers once and attaches the result to the text's own buffer, where
 * the next request for that buffer finds it. Moments and sorted copies are made on first use. The
 * cache follows its sets through weak pointers, so the last end_run can drop their sorted copies
 * without having kept any set alive.
 */
#include "workbench/parsed_sets.h"

#include <algorithm>
#include <utility>

#include "platform/stats/ordering.h"
#include "workbench/texts.h"

namespace workbench {

ParsedSet::ParsedSet(const platform::SharedText& text)
    : list_(scan_number_list(text.view(), texts::kTokensShown,
                             [&text](std::string_view read) { text.give_back(read); })) {}

const stats::Moments& ParsedSet::moments() const {
    if (!moments_) moments_ = stats::mean_and_spread(list_.values);
    return *moments_;
}

const stats::Moments& ParsedSet::moments_with_higher() const {
    // Called for its effect: it fills moments_, which the higher moments are then added to in
    // place.
    moments();
    if (!has_higher_) {
        stats::add_higher_moments(list_.values, *moments_);
        has_higher_ = true;
    }
    return *moments_;
}

std::span<const double> ParsedSet::sorted() const {
    if (!sorted_) sorted_ = stats::sorted_copy(list_.values);
    return *sorted_;
}

const ParsedSet& ParsedSets::of(const platform::SharedText& text) {
    if (const auto* kept = static_cast<const ParsedSet*>(text.derived().get())) return *kept;
    const bool without_buffer = text.same_buffer(platform::SharedText());
    if (without_buffer && of_empty_) return *of_empty_;
    auto set = std::make_shared<const ParsedSet>(text);
    if (without_buffer) {
        of_empty_ = set;
    } else {
        text.keep_derived(set);
    }
    forget_gone();
    made_.push_back(set);
    return *set;
}

void ParsedSets::forget_gone() {
    // After a sweep that left 10 live sets, the next one waits until the list holds 36 entries, so
    // sweeps grow rarer as the list grows.
    if (made_.size() < 2 * live_after_forgetting_ + 16) return;
    std::erase_if(made_, [](const std::weak_ptr<const ParsedSet>& set) { return set.expired(); });
    live_after_forgetting_ = made_.size();
}

std::size_t ParsedSets::size() const {
    return std::size_t(std::count_if(made_.begin(), made_.end(),
                                     [](const auto& set) { return !set.expired(); }));
}

void ParsedSets::end_run() {
    if (--runs_ > 0) return;
    for (const std::weak_ptr<const ParsedSet>& made : made_) {
        if (std::shared_ptr<const ParsedSet> set = made.lock()) set->forget_sorted();
    }
}

}  // namespace workbench
