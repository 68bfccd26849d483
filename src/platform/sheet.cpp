/*
 * Stores cells sparsely and writes them out as a full rectangle, filling the gaps with empty
 * cells.
 */
#include "platform/sheet.h"

#include <algorithm>

namespace platform {
namespace {

std::string csv_cell(const std::string& text) {
    std::string doubled;
    doubled.reserve(text.size());
    for (char c : text) {
        doubled += c;
        if (c == '"') doubled += '"';
    }
    // A text a"b has become a""b by now and leaves as "a""b".
    bool needs_quotes = doubled.find_first_of(",\"\r\n ") != std::string::npos;
    return needs_quotes ? '"' + doubled + '"' : doubled;
}

}  // namespace

void Sheet::set(std::size_t column, std::size_t row, std::string text) {
    // Row comes first in the key, so the map iterates in the order to_csv writes.
    cells_[{row, column}] = std::move(text);
    width_ = std::max(width_, column + 1);
    height_ = std::max(height_, row + 1);
}

std::string Sheet::to_csv() const {
    std::string csv;
    auto cell = cells_.begin();
    for (std::size_t row = 0; row < height_; ++row) {
        if (row > 0) csv += '\n';
        for (std::size_t column = 0; column < width_; ++column) {
            if (column > 0) csv += ',';
            // One iterator walks the map alongside the grid and advances only on a match, so no
            // cell needs a lookup.
            if (cell != cells_.end() && cell->first == std::pair{row, column}) {
                if (!cell->second.empty()) csv += csv_cell(cell->second);
                ++cell;
            }
        }
    }
    return csv;
}

}  // namespace platform
