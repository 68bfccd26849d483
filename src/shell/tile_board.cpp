/*
 * Turns the grid text into tiles and brings them to their final look in two passes over the whole
 * board.
 */
#include "shell/tile_board.h"

#include <memory>

#include "platform/text.h"
#include "shell/texts.h"

namespace shell {

TileBoard::TileBoard(platform::RayCast2D& world, platform::Material& shared,
                     platform::DiagnosticLog& log)
    : world_(world), shared_(shared), log_(log) {}

// Starts from nothing, so a repeated set-up rebuilds the board instead of adding to it.
void TileBoard::lay_out() {
    while (tiles.size() > 0) tiles.remove(tiles.at(tiles.size() - 1));
    columns.clear();
    rows.clear();
    std::vector<std::string_view> lines = platform::split_at(grid, '|');
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            char cell = lines[row][column];
            if (cell == ' ') continue;
            if (cell != '#' && cell != '.') {
                log_.write(std::string(texts::kUnknownTileCell) + std::string(1, cell));
                continue;
            }
            // Rows count downwards while y grows upwards, hence the minus: "#.|#" puts tiles at
            // (0, 0), (1, 0) and (0, -1).
            platform::Vector2 at{static_cast<float>(column), -static_cast<float>(row)};
            auto tile = std::make_unique<TileManager>(world_, shared_, at);
            tile->isActive = cell == '#';
            tiles.add(std::move(tile), "tile");
            // Pushed only when a tile was added, so index i means the same tile in all three
            // lists.
            columns.push_back(static_cast<std::int32_t>(column));
            rows.push_back(static_cast<std::int32_t>(row));
        }
    }
}

void TileBoard::setup() {
    lay_out();
    // The passes cannot be merged: shading probes the neighbours' colliders, which this pass
    // switches on or off.
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles.at(i).setup();
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles.at(i).shade_corners();
}

}  // namespace shell
