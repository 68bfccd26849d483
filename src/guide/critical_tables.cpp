#include "guide/critical_tables.h"

#include <array>
#include <charconv>

#include "platform/stats/distributions.h"

namespace guide {
namespace {

constexpr std::array<double, 3> kLevels = {0.10, 0.05, 0.01};
constexpr std::string_view kLevelsHeader = "0.10,0.05,0.01";

// Fixed decimals in the English form, whatever the process locale: the
// grids are data, read the same everywhere.
std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (error != std::errc{}) return "nan";
    return std::string(buffer.data(), end);
}

std::vector<int> degrees(int last_single, std::vector<int> more) {
    std::vector<int> all;
    for (int df = 1; df <= last_single; ++df) all.push_back(df);
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The header's first cell says what the rows and columns are: the t values
// are two-tailed, the others upper-tail. The last row, infinite degrees of
// freedom, is the standard normal's: the critical z values.
std::string t_table() {
    std::string csv = "df/α (two-tailed)," + std::string(kLevelsHeader) + "\n";
    for (int df : degrees(30, {40, 50, 60, 80, 100, 120})) {
        csv += std::to_string(df);
        for (double alpha : kLevels)
            csv += "," + fixed(stats::student_t_upper_quantile(alpha / 2, df), 3);
        csv += "\n";
    }
    csv += "∞";
    for (double alpha : kLevels) csv += "," + fixed(stats::normal_upper_quantile(alpha / 2), 3);
    return csv + "\n";
}

std::string chi_square_table() {
    std::string csv = "df/α (upper tail)," + std::string(kLevelsHeader) + "\n";
    for (int df : degrees(30, {40, 50, 60, 70, 80, 90, 100})) {
        csv += std::to_string(df);
        for (double alpha : kLevels)
            csv += "," + fixed(stats::chi_squared_upper_quantile(alpha, df), 3);
        csv += "\n";
    }
    return csv;
}

// Rows are the denominator's degrees of freedom, columns the numerator's.
std::string f_table(double alpha) {
    const std::vector<int> numerator = degrees(10, {12, 15, 20, 24, 30, 40, 60, 120});
    std::string csv = "df2/df1";
    for (int df1 : numerator) csv += "," + std::to_string(df1);
    csv += "\n";
    for (int df2 : degrees(30, {40, 60, 120})) {
        csv += std::to_string(df2);
        for (int df1 : numerator)
            csv += "," + fixed(stats::fisher_f_upper_quantile(alpha, df1, df2), 3);
        csv += "\n";
    }
    return csv;
}

// P(Z <= z) for z = row + column: rows by tenths, columns by hundredths.
std::string normal_table() {
    std::string csv = "z";
    for (int hundredth = 0; hundredth < 10; ++hundredth) csv += "," + fixed(hundredth / 100.0, 2);
    csv += "\n";
    for (int tenth = 0; tenth <= 34; ++tenth) {
        csv += fixed(tenth / 10.0, 1);
        for (int hundredth = 0; hundredth < 10; ++hundredth)
            csv += "," + fixed(stats::normal_cdf((tenth * 10 + hundredth) / 100.0), 4);
        csv += "\n";
    }
    return csv;
}

}  // namespace

std::vector<CriticalTable> critical_tables() {
    return {{"tables/t.csv", t_table()},          {"tables/chi_square.csv", chi_square_table()},
            {"tables/f_0.10.csv", f_table(0.10)}, {"tables/f_0.05.csv", f_table(0.05)},
            {"tables/f_0.01.csv", f_table(0.01)}, {"tables/z.csv", normal_table()}};
}

}  // namespace guide
