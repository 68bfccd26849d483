#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the data-set exports share: the data sets as columns, their values
// read piece by piece as the number lists are, and numbers written so that
// they read back exactly.
namespace workbench {

// A data set as it is exported: its name (the header) and its values text.
struct ExportColumn {
    std::string_view name;
    std::string_view values;
};

// One cell under a header: nothing (a missing value, a piece that does not
// read), a number, or a value no number form holds (NaN, the infinities),
// which is written as the number lists write it.
struct ExportCell {
    enum class Kind { Empty, Number, Special };
    Kind kind = Kind::Empty;
    double value = 0;
};

// The pieces of a values text between single spaces, one cell each, as the
// number list counts them: "1  2" is 1, a missing value, 2.
class ExportCells {
  public:
    explicit ExportCells(std::string_view values);

    // The number of cells the text fills.
    std::size_t count() const { return count_; }
    // The next cell; an empty one once the text is used up.
    ExportCell next();

  private:
    std::string_view rest_;
    std::size_t count_ = 0;
    bool done_ = false;
};

// Room for the longest number number_text writes.
inline constexpr std::size_t kNumberTextRoom = 32;

// The shortest text that reads back as exactly `value` ("0.1", "1e+20",
// "0.30000000000000004"), with `decimal` as the decimal mark; the length
// written to `out`.
std::size_t number_text(double value, char decimal, char* out);

// How a number list writes NaN and the infinities.
std::string_view special_text(double value);

}  // namespace workbench
