#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "guide/csv.h"

// Any text gives a grid whose last column and line are absent and whose
// displayed lines hold every byte of the text but the line feeds, in order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // the grid is lines times widest line
    std::string_view text(reinterpret_cast<const char*>(data), size);
    guide::Grid grid = guide::csv::getCSVGrid(text);
    if (grid.size() < 2) std::abort();
    for (const auto& column : grid) {
        if (column.size() != grid.front().size() || column.back()) std::abort();
    }
    for (const auto& cell : grid.back()) {
        if (cell) std::abort();
    }
    std::string kept;
    for (char c : text) {
        if (c != '\n' && c != ',') kept += c;
    }
    std::string shown;
    for (char c : guide::csv::grid_text(grid)) {
        if (c != '\n' && c != ',') shown += c;
    }
    if (kept != shown) std::abort();
    return 0;
}
