#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "guide/csv.h"

namespace {

// The grid's text of lines times widest line grows with the square of the
// input: it is made only while it stays this short.
constexpr std::uintmax_t kMostDisplayed = std::uintmax_t{1} << 16;

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

// Any text gives a grid whose last column and line are absent, whose lines
// joined again by commas and line feeds are the text, and whose memory
// follows the text's length; its displayed lines hold every byte of the text
// but the separators, in order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (std::size_t{1} << 16)) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const guide::Grid grid = guide::csv::getCSVGrid(std::string(text));
    require(grid.column_count() >= 2 && grid.line_count() >= 2);
    require(grid.held_bytes() <= guide::Grid::most_held_bytes(size));
    const std::size_t last_column = grid.column_count() - 1, last_line = grid.line_count() - 1;
    require(grid.fields_in(last_line) == 0 && !grid.cell(0, last_line));
    // Walked along the text: each cell is the text up to the next separator.
    std::string_view rest = text;
    bool widest_met = false;
    for (std::size_t y = 0; y < last_line; ++y) {
        const std::size_t fields = grid.fields_in(y);
        require(fields >= 1 && fields <= last_column && !grid.cell(fields, y));
        widest_met = widest_met || fields == last_column;
        for (std::size_t x = 0; x < fields; ++x) {
            const std::string_view cell = *grid.cell(x, y);
            require(rest.substr(0, cell.size()) == cell);
            rest.remove_prefix(cell.size());
            const bool last = x + 1 == fields && y + 1 == last_line;
            require(last ? rest.empty() : rest.front() == (x + 1 < fields ? ',' : '\n'));
            if (!last) rest.remove_prefix(1);
        }
    }
    require(widest_met);

    if (grid.displayed_bytes() > kMostDisplayed) return 0;
    const std::string shown_text = guide::csv::grid_text(grid);
    require(shown_text.size() == grid.displayed_bytes());
    std::string kept;
    for (char c : text) {
        if (c != '\n' && c != ',') kept += c;
    }
    std::string shown;
    for (char c : shown_text) {
        if (c != '\n' && c != ',') shown += c;
    }
    require(kept == shown);
    return 0;
}
