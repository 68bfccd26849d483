#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/controls.h"
#include "platform/shared_text.h"
#include "workbench/run_record.h"

namespace workbench {

// A data-set row as it stood when it was deleted: enough to put it back
// where it was, with its texts and its selection.
struct DeletedRow {
    std::size_t position = 0;  // among the rows
    std::string name;
    platform::SharedText values;
    std::string indicator;
    platform::Colour colour;
    bool selected = false;
    // The row's entry in the selection lists, where it stood and what it
    // held; nullopt when the row had none.
    struct Entry {
        std::size_t position = 0;
        std::string name;
        platform::SharedText values;
        bool owned = false;  // the owners of the lists named this row
    };
    std::optional<Entry> entry;
    // The selection text before the deletion and just after it: while it
    // still reads as it did after, the earlier text comes back as it was.
    std::string selection_before;
    std::string selection_after;
};

// The report and what stands beside it, as they were when it was cleared.
struct ClearedReport {
    std::string report;
    std::string method;
    std::string run_note;
    std::string run_all_note;
    std::string confirmation;
    std::string last_run;
    std::vector<RunRecord> records;
};

using UndoStep = std::variant<DeletedRow, ClearedReport>;

// The deletions and clearings the user can take back, newest last. Only the
// latest few are kept: each may hold a large data set's text.
class UndoStack {
  public:
    static constexpr std::size_t kDefaultDepth = 20;
    explicit UndoStack(std::size_t depth = kDefaultDepth) : depth_(depth == 0 ? 1 : depth) {}

    void push(UndoStep step);
    // The newest step, taken off the stack; nullopt when there is none.
    std::optional<UndoStep> pop();
    const UndoStep* top() const { return steps_.empty() ? nullptr : &steps_.back(); }
    // Row steps no longer fit once every row was replaced; report steps do.
    void forget_rows();

    bool empty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }

  private:
    std::size_t depth_;
    std::deque<UndoStep> steps_;
};

}  // namespace workbench
