/*
 * Loads a comma-separated resource into a Grid and turns a grid back into text. setup() fills the
 * grid that the other instance methods read, so csvFile must be set before it runs. Both ways of
 * making the object's own text ask display_refusal() first; the static functions make no such
 * check.
 */
#include "guide/csv.h"

#include "guide/texts.h"
#include "platform/memory_need.h"

namespace guide {

// Weighed before it is read: a file whose grid the device has no memory
// for is never read.
void csv::setup() {
    // Resetting first leaves the empty text's grid after either early return, not the cells of an
    // earlier file.
    grid = Grid();
    if (std::optional<std::uintmax_t> size = context_.resources.size(csvFile)) {
        const std::uintmax_t needed = Grid::most_held_bytes(*size);
        if (auto refusal = platform::memory_refusal(context_.system, csvFile, *size, needed)) {
            context_.log.write(*refusal);
            return;
        }
    }
    std::optional<std::string> text = context_.resources.read(csvFile);
    if (!text) {
        context_.log.write(std::string(texts::kNoGridResource) + "'" + csvFile + "'");
        return;
    }
    grid = getCSVGrid(std::move(*text));
}

Grid csv::getCSVGrid(std::string csvText) {
    return Grid(std::move(csvText));
}

// Short lines are padded to the widest: "a,b\nc" has 3 columns and 3 lines and gives
// "a,b,\nc,,\n", the 9 bytes displayed_bytes() counts.
std::string csv::grid_text(const Grid& grid) {
    std::string text;
    text.reserve(std::size_t(grid.displayed_bytes()));
    const std::size_t columns = grid.column_count();
    for (std::size_t y = 0; y + 1 < grid.line_count(); ++y) {
        for (std::size_t x = 0; x + 1 < columns; ++x) {
            if (std::optional<std::string_view> cell = grid.cell(x, y)) text += *cell;
            text += ',';
        }
        text += '\n';
    }
    return text;
}

std::string csv::cell(std::int32_t column, std::int32_t line) const {
    // Tested before the casts: a line of -1 would become the largest size_t, and the + 1 in
    // Grid::fields_in would wrap it to 0, past the bound check.
    if (column < 0 || line < 0) return {};
    return std::string(grid.cell(std::size_t(column), std::size_t(line)).value_or(""));
}

void csv::DisplayGrid(const Grid& grid, platform::DiagnosticLog& log) {
    log.write(grid_text(grid));
}

// A short text with many lines and one long line has a grid text of lines
// times width: weighed before it is made.
std::optional<std::string> csv::display_refusal() const {
    const std::uintmax_t bytes = grid.displayed_bytes();
    const std::optional<std::uint64_t> available = context_.system.available_memory();
    // Unknown free memory refuses nothing, and a text of exactly the free size still passes.
    if (!available || bytes <= *available) return std::nullopt;
    return std::string(texts::kGridTextStart) + csvFile + std::string(texts::kGridTextNeeds) +
           platform::byte_count_text(bytes) + std::string(texts::kGridTextFree) +
           platform::byte_count_text(*available) + std::string(texts::kGridTextEnd);
}

void csv::display_own_grid() const {
    if (std::optional<std::string> refusal = display_refusal()) {
        context_.log.write(*refusal);
        return;
    }
    DisplayGrid(grid, context_.log);
}

std::string csv::grid_text_of_own() const {
    if (std::optional<std::string> refusal = display_refusal()) {
        context_.log.write(*refusal);
        return {};
    }
    return grid_text(grid);
}

}  // namespace guide
