#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "guide/grid.h"
#include "platform/diagnostic_log.h"
#include "platform/screen_context.h"

namespace guide {

// Reads a comma-separated text resource into a grid when its screen opens.
// No trimming and no quoting: every line feed ends a line and every comma a
// field, and a carriage return stays in the last field of its line.
class csv {
  public:
    explicit csv(platform::ScreenContext& context) : context_(context) {}

    std::string csvFile;  // a resource name
    Grid grid;

    // Screen set-up: reads csvFile (an absent resource gives the empty text's
    // grid, and so does one whose grid the device has no memory for).
    void setup();
    // DisplayGrid of this object's grid, and its text, for hosts: nothing but
    // a line that says so when the text would not fit in memory.
    void display_own_grid() const;
    std::string grid_text_of_own() const;

    // A text of L lines whose longest has W fields gives W + 1 columns and
    // L + 1 lines; the last column and line are always absent.
    static Grid getCSVGrid(std::string csvText);
    // The grid as one log entry: each present line's cells followed by a
    // comma, a line feed after each line.
    static void DisplayGrid(const Grid& grid, platform::DiagnosticLog& log);

    // The grid's lines as DisplayGrid writes them; for a screen that shows it.
    static std::string grid_text(const Grid& grid);
    // A cell's text for a screen that lays the grid out; empty when absent
    // or outside the grid.
    std::string cell(std::int32_t column, std::int32_t line) const;
    std::size_t column_count() const { return grid.column_count(); }
    std::size_t line_count() const { return grid.line_count(); }

  private:
    // Why the grid's text cannot be made in the memory free; nullopt when
    // it can.
    std::optional<std::string> display_refusal() const;

    platform::ScreenContext& context_;
};

}  // namespace guide
