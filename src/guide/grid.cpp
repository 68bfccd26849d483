#include "guide/grid.h"

#include <algorithm>

namespace guide {

// Sized once from the separators the text holds, so nothing is held twice
// while it grows.
Grid::Grid(std::string text) : text_(std::move(text)) {
    const std::size_t lines = std::size_t(std::count(text_.begin(), text_.end(), '\n')) + 1;
    const std::size_t commas = std::size_t(std::count(text_.begin(), text_.end(), ','));
    field_start_.reserve(commas + lines + 1);
    line_start_.reserve(lines + 1);
    field_start_.push_back(0);
    line_start_.push_back(0);
    for (std::size_t at = 0; at < text_.size(); ++at) {
        const char c = text_[at];
        if (c != ',' && c != '\n') continue;
        if (c == '\n') {
            widest_ = std::max(widest_, field_start_.size() - line_start_.back());
            line_start_.push_back(field_start_.size());
        }
        field_start_.push_back(at + 1);
    }
    widest_ = std::max(widest_, field_start_.size() - line_start_.back());
    line_start_.push_back(field_start_.size());
    field_start_.push_back(text_.size() + 1);
}

std::size_t Grid::fields_in(std::size_t line) const {
    if (line + 1 >= line_start_.size()) return 0;
    return line_start_[line + 1] - line_start_[line];
}

std::optional<std::string_view> Grid::cell(std::size_t column, std::size_t line) const {
    if (column >= fields_in(line)) return std::nullopt;
    const std::size_t field = line_start_[line] + column;
    const std::size_t start = field_start_[field];
    return std::string_view(text_).substr(start, field_start_[field + 1] - 1 - start);
}

// Each line's own bytes (its fields and the commas between them) are its
// span of the text; every line then has a comma for each of the widest
// line's fields, and a line feed.
std::uintmax_t Grid::displayed_bytes() const {
    const std::size_t lines = line_start_.size() - 1;
    std::uintmax_t bytes = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t first = line_start_[line], fields = line_start_[line + 1] - first;
        const std::size_t span = field_start_[first + fields] - 1 - field_start_[first];
        bytes += span - (fields - 1) + widest_ + 1;
    }
    return bytes;
}

std::size_t Grid::held_bytes() const {
    return sizeof(Grid) + text_.capacity() +
           (field_start_.capacity() + line_start_.capacity()) * sizeof(std::size_t);
}

// A comma starts a field, a line feed a field and a line: at most two
// entries a byte, and four more for the first line and the two ends.
std::uintmax_t Grid::most_held_bytes(std::uintmax_t text_bytes) {
    constexpr std::uintmax_t kStringSlack = 16;  // a short text lives inside the string
    return sizeof(Grid) + text_bytes + kStringSlack + (2 * text_bytes + 4) * sizeof(std::size_t);
}

}  // namespace guide
