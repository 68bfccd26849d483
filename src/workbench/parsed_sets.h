#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/shared_text.h"
#include "platform/stats/descriptive.h"
#include "workbench/number_list.h"

namespace workbench {

// One values text read once: its number list, and on first use its moments
// and its values in total order. Runs, run-all's runners and the row's
// summary all take them from here instead of reading the text again.
class ParsedSet {
  public:
    explicit ParsedSet(platform::SharedText text);
    ParsedSet(const ParsedSet&) = delete;
    ParsedSet& operator=(const ParsedSet&) = delete;

    const platform::SharedText& text() const { return text_; }
    const NumberList& list() const { return list_; }
    const std::vector<double>& values() const { return list_.values; }
    std::size_t missing() const { return list_.missing; }
    // Taken in data order, as every report has always taken them: the mean
    // and the second moment; moments_with_higher() adds the third and the
    // fourth, which only the descriptive summary shows.
    const stats::Moments& moments() const;
    const stats::Moments& moments_with_higher() const;
    std::span<const double> sorted() const;
    bool has_sorted() const { return sorted_.has_value(); }
    void forget_sorted() const { sorted_.reset(); }

  private:
    platform::SharedText text_;
    NumberList list_;
    mutable std::optional<stats::Moments> moments_;
    mutable bool has_higher_ = false;
    mutable std::optional<std::vector<double>> sorted_;
};

// The parsed sets of the texts that the rows and the selection lists hold,
// keyed by the text's buffer. A changed text is a new buffer, so a set is
// dropped as soon as nothing but this cache holds its text.
class ParsedSets {
  public:
    const ParsedSet& of(const platform::SharedText& text);

    // A run (or run-all with all its runners) begins or ends. The sorted
    // copies are kept for one run only; the values and moments stay with
    // their text.
    void begin_run() { ++runs_; }
    void end_run();

    // How many texts have their sets kept.
    std::size_t size() const { return sets_.size(); }

  private:
    int runs_ = 0;
    std::vector<std::unique_ptr<ParsedSet>> sets_;
};

}  // namespace workbench
