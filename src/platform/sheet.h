#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace platform {

// A grid of text cells addressed by column and row, both from 0, written as
// comma-separated text.
class Sheet {
  public:
    void set(std::size_t column, std::size_t row, std::string text);

    // One more than the highest column and row of any cell set.
    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }

    // Rows joined by single line feeds, none after the last; cells joined by
    // ','. An unset or empty cell is nothing; any other cell has its double
    // quotes doubled and is quoted when it then holds ',', '"', a line break
    // or a space.
    std::string to_csv() const;

  private:
    std::map<std::pair<std::size_t, std::size_t>, std::string> cells_;  // (row, column)
    std::size_t width_ = 0;
    std::size_t height_ = 0;
};

}  // namespace platform
