#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guide {

// The cells of a comma-separated text, indexed [column, line]. A text of L
// lines whose longest has W fields gives W + 1 columns and L + 1 lines;
// cell [x, y] holds field x of line y. Every cell to the right of a line's
// last field, the last column and the last line are absent, which is not
// the same as empty. Lines are cut at every line feed and fields at every
// comma: no trimming, no quoting.
//
// Only what the text holds is kept (the text once, and where each field
// starts), never a cell for every column of every line: the memory follows
// the text's length, however long its longest line.
class Grid {
  public:
    // The grid of the empty text: one line of one empty field.
    Grid() : Grid(std::string()) {}
    explicit Grid(std::string text);

    std::size_t column_count() const { return widest_ + 1; }
    std::size_t line_count() const { return line_start_.size(); }
    // How many fields line y has; none on the last line, or outside.
    std::size_t fields_in(std::size_t line) const;
    // A cell's text; nullopt when it is absent or outside the grid.
    std::optional<std::string_view> cell(std::size_t column, std::size_t line) const;

    // How long the grid's lines are as DisplayGrid writes them (every cell
    // and a comma, a line feed after each line but the absent last).
    std::uintmax_t displayed_bytes() const;
    // The memory the grid holds, and the most that a text of this length
    // can make it hold.
    std::size_t held_bytes() const;
    static std::uintmax_t most_held_bytes(std::uintmax_t text_bytes);

    // Two grids of the same text have the same cells.
    friend bool operator==(const Grid& a, const Grid& b) { return a.text_ == b.text_; }

  private:
    std::string text_;
    // The first byte of every field, in order, then one past the text's end
    // and its separator: field i runs to field_start_[i + 1] - 1.
    std::vector<std::size_t> field_start_;
    // The index in field_start_ of each line's first field, then the field
    // count: line y has fields line_start_[y] to line_start_[y + 1] - 1.
    std::vector<std::size_t> line_start_;
    std::size_t widest_ = 0;
};

}  // namespace guide
