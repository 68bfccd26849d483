/*
 * Splits a comma-separated text into a grid stored by column, and joins a grid back into text for
 * the log or a screen. setup reads the resource that csvFile names, so the name has to be set
 * before it runs; cell lookups and output then work on the grid it left.
 */
#include "guide/csv.h"

#include <algorithm>

#include "guide/texts.h"
#include "platform/text.h"

namespace guide {

void csv::setup() {
    std::optional<std::string> text = context_.resources.read(csvFile);
    if (!text) context_.log.write(std::string(texts::kNoGridResource) + "'" + csvFile + "'");
    grid = getCSVGrid(text.value_or(std::string()));
}

Grid csv::getCSVGrid(std::string_view csvText) {
    std::vector<std::vector<std::string_view>> lines;
    std::size_t width = 0;
    for (std::string_view line : platform::split_at(csvText, '\n')) {
        lines.push_back(platform::split_at(line, ','));
        width = std::max(width, lines.back().size());
    }
    // Three lines of at most four fields give 5 columns of 4 cells. A shorter line leaves the rest
    // of its cells absent.
    Grid grid(width + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t y = 0; y < lines.size(); ++y) {
        for (std::size_t x = 0; x < lines[y].size(); ++x) grid[x][y] = std::string(lines[y][x]);
    }
    return grid;
}

std::string csv::grid_text(const Grid& grid) {
    std::string text;
    std::size_t columns = grid.size();
    std::size_t lines = columns ? grid.front().size() : 0;
    // Adding 1 on the left skips the absent last line without subtracting from an unsigned zero
    // when the grid is empty.
    for (std::size_t y = 0; y + 1 < lines; ++y) {
        for (std::size_t x = 0; x + 1 < columns; ++x) {
            if (grid[x][y]) text += *grid[x][y];
            text += ',';
        }
        text += '\n';
    }
    return text;
}

std::string csv::cell(std::int32_t column, std::int32_t line) const {
    // Negative numbers are ruled out before the casts, which would turn them into huge indexes.
    if (column < 0 || line < 0 || std::size_t(column) >= column_count() ||
        std::size_t(line) >= line_count())
        return {};
    return grid[std::size_t(column)][std::size_t(line)].value_or(std::string());
}

void csv::DisplayGrid(const Grid& grid, platform::DiagnosticLog& log) {
    log.write(grid_text(grid));
}

void csv::display_own_grid() const {
    DisplayGrid(grid, context_.log);
}

}  // namespace guide
