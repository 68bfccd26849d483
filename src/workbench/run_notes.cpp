/*
 * Gathers the reasons why runs left no report and writes them to one of two labels. Runs may nest,
 * counted in open_: only the outermost begin clears the stored reasons and both labels, and only
 * its matching end writes a note. In between, refused and failed just store text, so what an inner
 * run reports ends up in the outer run's note.
 */
#include "workbench/run_notes.h"

#include <algorithm>

#include "workbench/texts.h"

namespace workbench {
namespace {

void set_if_changed(platform::TextLabel& label, std::string text) {
    if (label.text() != text) label.set_text(std::move(text));
}

}  // namespace

void RunNotes::begin(RunKind kind) {
    // An inner run leaves kind_ alone, so a One inside an All still ends in the run-all note.
    if (open_++ > 0) return;
    kind_ = kind;
    refusals_.clear();
    failure_.clear();
    set_if_changed(one_, "");
    set_if_changed(all_, "");
}

void RunNotes::end() {
    // An end without a begin returns before the decrement, which keeps open_ from going below 0.
    if (open_ == 0 || --open_ > 0) return;
    if (kind_ == RunKind::One) {
        set_if_changed(one_, one_note());
    } else {
        set_if_changed(all_, all_note());
    }
}

void RunNotes::refused(std::string_view test, std::string_view reason) {
    auto same = [reason](const auto& entry) { return entry.first == reason; };
    auto found = std::find_if(refusals_.begin(), refusals_.end(), same);
    if (found == refusals_.end()) {
        refusals_.emplace_back(std::string(reason), std::vector<std::string>{});
        // Growing the vector may have moved its entries, so found must be taken anew.
        found = refusals_.end() - 1;
    }
    found->second.emplace_back(test);
}

void RunNotes::failed(std::string line) {
    failure_ = std::move(line);
}

// One test refuses or fails once at most.
std::string RunNotes::one_note() const {
    // A failure hides any refusal here, while all_note prints both.
    if (!failure_.empty()) return failure_;
    if (refusals_.empty() || refusals_.front().second.empty()) return {};
    return refusals_.front().second.front() + std::string(texts::kReasonSeparator) +
           refusals_.front().first;
}

// The refusals first, each reason once with its tests, then the failure
// that ended the sequence.
std::string RunNotes::all_note() const {
    std::string note;
    const auto new_line = [&note] {
        if (!note.empty()) note += texts::kLineBreak;
    };
    for (const auto& [reason, tests] : refusals_) {
        new_line();
        for (std::size_t i = 0; i < tests.size(); ++i) {
            if (i > 0) note += texts::kNoteTestsJoin;
            note += tests[i];
        }
        note += texts::kReasonSeparator;
        note += reason;
    }
    if (!failure_.empty()) {
        new_line();
        note += failure_;
        note += texts::kRunAllStopped;
    }
    return note;
}

}  // namespace workbench
