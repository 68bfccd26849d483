/*
 * Keeps one parsed set per text buffer and works out moments and sorted values on first request,
 * so later callers share the results. A lookup first drops sets whose text nobody else holds.
 */
#include "workbench/parsed_sets.h"

#include <algorithm>
#include <utility>

#include "platform/stats/ordering.h"
#include "workbench/texts.h"

namespace workbench {

ParsedSet::ParsedSet(platform::SharedText text)
    : text_(std::move(text)),
      list_(scan_number_list(text_.view(), texts::kTokensShown,
                             [this](std::string_view read) { text_.give_back(read); })) {}

const stats::Moments& ParsedSet::moments() const {
    if (!moments_) moments_ = stats::mean_and_spread(list_.values);
    return *moments_;
}

const stats::Moments& ParsedSet::moments_with_higher() const {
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
    // A count of 1 means the set's own text_ is the last holder. References returned earlier to
    // such a set end here.
    std::erase_if(sets_,
                  [](const std::unique_ptr<ParsedSet>& set) { return set->text().holders() == 1; });
    for (const std::unique_ptr<ParsedSet>& set : sets_) {
        if (set->text().same_buffer(text)) return *set;
    }
    return *sets_.emplace_back(std::make_unique<ParsedSet>(text));
}

void ParsedSets::end_run() {
    // With two runs open, the first end leaves runs_ at 1 and keeps the sorted copies; the second
    // frees them.
    if (--runs_ > 0) return;
    for (const std::unique_ptr<ParsedSet>& set : sets_) set->forget_sorted();
}

}  // namespace workbench
