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
    // Reads the text, giving its pages back as it goes; the set keeps the
    // numbers, not the text.
    explicit ParsedSet(const platform::SharedText& text);
    ParsedSet(const ParsedSet&) = delete;
    ParsedSet& operator=(const ParsedSet&) = delete;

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
    NumberList list_;
    mutable std::optional<stats::Moments> moments_;
    mutable bool has_higher_ = false;
    mutable std::optional<std::vector<double>> sorted_;
};

// The parsed sets of the texts that the rows and the selection lists hold.
// Each set is kept with its text's buffer: finding it costs the same however
// many texts there are, and it goes as soon as nothing holds its text. A
// changed text is a new buffer, and so gets a new set.
class ParsedSets {
  public:
    const ParsedSet& of(const platform::SharedText& text);

    // A run (or run-all with all its runners) begins or ends. The sorted
    // copies are kept for one run only; the values and moments stay with
    // their text.
    void begin_run() { ++runs_; }
    void end_run();

    // How many texts have the sets this cache made kept.
    std::size_t size() const;

  private:
    // Drops the entries of sets that went with their texts, once they are
    // as many as the live ones: each set made costs one look here.
    void forget_gone();

    int runs_ = 0;
    // Every set made here, for the end of a run; their texts own them.
    std::vector<std::weak_ptr<const ParsedSet>> made_;
    std::size_t live_after_forgetting_ = 0;
    // The text made without a buffer of its own shares one that keeps
    // nothing: its (empty) set lives here.
    std::shared_ptr<const ParsedSet> of_empty_;
};

}  // namespace workbench
