#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace workbench {

class sayvever;

// Which row's toggle put each entry into the selection lists, parallel to
// them, so that an edit of a selected row finds its own entry even when
// another entry has the same texts. Only toggles move the lists in step with
// it; when something else changed the lists, their lengths no longer match
// and the owners are not trusted.
class SelectionOwners {
  public:
    void added(const sayvever* row) { rows_.push_back(row); }
    // A row's entry put back into the lists at `position`.
    void inserted(std::size_t position, const sayvever* row) {
        rows_.insert(rows_.begin() + std::ptrdiff_t(std::min(position, rows_.size())), row);
    }
    void removed(std::size_t position) {
        if (position < rows_.size()) rows_.erase(rows_.begin() + std::ptrdiff_t(position));
    }
    // A row going away keeps its entries in the lists, owned by no one.
    void forget(const sayvever* row) {
        std::replace(rows_.begin(), rows_.end(), row, static_cast<const sayvever*>(nullptr));
    }
    void assign(std::vector<const sayvever*> rows) { rows_ = std::move(rows); }
    const std::vector<const sayvever*>& rows() const { return rows_; }

    std::optional<std::size_t> position_of(const sayvever* row, std::size_t list_size) const {
        if (rows_.size() != list_size) return std::nullopt;
        auto it = std::find(rows_.begin(), rows_.end(), row);
        if (it == rows_.end()) return std::nullopt;
        return std::size_t(it - rows_.begin());
    }

  private:
    std::vector<const sayvever*> rows_;
};

}  // namespace workbench
