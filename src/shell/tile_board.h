#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/container.h"
#include "platform/diagnostic_log.h"
#include "platform/material.h"
#include "platform/ray_cast.h"
#include "shell/tile_manager.h"

namespace shell {

// A screen of tiles spelled by a grid text: rows from the top, separated by
// "|"; "#" an active tile, "." a gap, a space no tile at all. Tiles stand one
// unit apart, the first row at height 0 and each next one a unit lower.
// Opening the screen lays the tiles out and runs both phases in order.
class TileBoard {
  public:
    TileBoard(platform::RayCast2D& world, platform::Material& shared, platform::DiagnosticLog& log);

    void setup();

    std::string grid;
    platform::Container<TileManager> tiles;
    // Where each tile stands in the grid, in the order of `tiles`, for a
    // host that draws them: column from the left, row from the top.
    std::vector<std::int32_t> columns, rows;

  private:
    void lay_out();

    platform::RayCast2D& world_;
    platform::Material& shared_;
    platform::DiagnosticLog& log_;
};

}  // namespace shell
