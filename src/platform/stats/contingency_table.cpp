#include "platform/stats/contingency_table.h"

#include <algorithm>
#include <cmath>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

// ln(n!) where it is taken a few times only.
long double log_factorial_of(std::int64_t n) {
    return std::lgamma(static_cast<long double>(n) + 1);
}

struct Margins {
    std::vector<std::int64_t> rows, columns;
    std::int64_t total = 0;
};

Margins margins_of(const CountTable& table) {
    Margins m{std::vector<std::int64_t>(table.rows, 0), std::vector<std::int64_t>(table.columns, 0),
              0};
    for (std::size_t r = 0; r < table.rows; ++r) {
        const std::int64_t* cells = table.cells.data() + r * table.columns;
        for (std::size_t c = 0; c < table.columns; ++c) {
            m.rows[r] += cells[c];
            m.columns[c] += cells[c];
        }
        m.total += m.rows[r];
    }
    return m;
}

bool well_formed(const CountTable& table) {
    return table.rows >= 2 && table.columns >= 2 &&
           table.cells.size() == table.rows * table.columns &&
           std::ranges::none_of(table.cells, [](std::int64_t n) { return n < 0; });
}

// Fills the table column by column, each column's cells but the last row
// free within what its row and its column have left; the last column is
// what the rows have left. Every complete table adds exp(-Σ ln cell!) when
// it is no more likely than the observed one. Stops, unfinished, after
// kMostExactOutcomes tables.
class TableWalk {
  public:
    // `shared` is Σ ln(row!) + Σ ln(column!) − ln(N!), the part of the log
    // probability that every table shares.
    TableWalk(const Margins& margins, const LogFactorials& log_factorial, long double bound,
              long double shared)
        : margins_(margins),
          log_factorial_(log_factorial),
          left_(margins.rows),
          bound_(bound),
          shared_(shared) {}

    bool run() {
        column(0, 0);
        return !stopped_;
    }
    long double sum() const { return sum_; }

  private:
    void column(std::size_t c, long double log_cells) {
        if (stopped_) return;
        if (c + 1 == margins_.columns.size()) {
            for (std::int64_t n : left_) log_cells += log_factorial_(n);
            if (++tables_ > kMostExactOutcomes) {
                stopped_ = true;
                return;
            }
            if (-log_cells <= bound_) sum_ += std::exp(shared_ - log_cells);
            return;
        }
        cell(c, 0, margins_.columns[c], log_cells);
    }

    // The cell of row r in column c, with `need` of the column still to
    // place in rows r and below.
    void cell(std::size_t c, std::size_t r, std::int64_t need, long double log_cells) {
        if (stopped_) return;
        if (r + 1 == left_.size()) {
            if (need > left_[r]) return;
            left_[r] -= need;
            column(c + 1, log_cells + log_factorial_(need));
            left_[r] += need;
            return;
        }
        // What the rows below can still take bounds this cell from below.
        std::int64_t below = 0;
        for (std::size_t i = r + 1; i < left_.size(); ++i) below += left_[i];
        const std::int64_t low = std::max<std::int64_t>(0, need - below);
        const std::int64_t high = std::min(need, left_[r]);
        for (std::int64_t x = low; x <= high && !stopped_; ++x) {
            left_[r] -= x;
            cell(c, r + 1, need - x, log_cells + log_factorial_(x));
            left_[r] += x;
        }
    }

    const Margins& margins_;
    const LogFactorials& log_factorial_;
    std::vector<std::int64_t> left_;
    long double bound_;
    long double shared_;
    long double sum_ = 0;
    std::uint64_t tables_ = 0;
    bool stopped_ = false;
};

// Filling a column of `total` over `rows` cells freely has C(total + rows − 1,
// rows − 1) ways; their product over all columns but the last bounds the
// tables the walk visits. Returned as a log, to compare with the limit.
long double log_walk_bound(const std::vector<std::int64_t>& columns, std::size_t rows) {
    long double bound = 0;
    for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
        const std::int64_t n = columns[c] + static_cast<std::int64_t>(rows) - 1;
        bound += log_factorial_of(n) - log_factorial_of(columns[c]) -
                 log_factorial_of(static_cast<std::int64_t>(rows) - 1);
    }
    return bound;
}

CountTable transposed(const CountTable& table) {
    CountTable turned{table.columns, table.rows, std::vector<std::int64_t>(table.cells.size())};
    for (std::size_t r = 0; r < table.rows; ++r)
        for (std::size_t c = 0; c < table.columns; ++c)
            turned.cells[c * table.rows + r] = table.at(r, c);
    return turned;
}

std::optional<double> walk_p(const CountTable& table, const Margins& margins) {
    const LogFactorials log_factorial(margins.total);
    long double shared = -log_factorial(margins.total);
    for (std::int64_t n : margins.rows) shared += log_factorial(n);
    for (std::int64_t n : margins.columns) shared += log_factorial(n);
    long double observed = 0;
    for (std::int64_t n : table.cells) observed -= log_factorial(n);
    TableWalk walk(margins, log_factorial,
                   observed + std::log(static_cast<long double>(kExactTolerance)), shared);
    if (!walk.run()) return std::nullopt;
    return std::min(1.0, static_cast<double>(walk.sum()));
}

// The walk goes the way with the smaller bound; a table whose bound is
// beyond the limit both ways, or with more than kMostExactCells cells (the
// walk's depth), gets no exact p.
std::optional<double> exact_p_of(const CountTable& table, const Margins& margins) {
    if (table.cells.size() > kMostExactCells) return std::nullopt;
    const long double limit = std::log(static_cast<long double>(kMostExactOutcomes));
    const long double by_columns = log_walk_bound(margins.columns, table.rows);
    const long double by_rows = log_walk_bound(margins.rows, table.columns);
    if (std::min(by_columns, by_rows) > limit) return std::nullopt;
    if (by_columns <= by_rows) return walk_p(table, margins);
    const CountTable turned = transposed(table);
    return walk_p(turned, margins_of(turned));
}

bool has_zero_margin(const Margins& m) {
    return std::ranges::find(m.rows, 0) != m.rows.end() ||
           std::ranges::find(m.columns, 0) != m.columns.end();
}

}  // namespace

std::optional<double> freeman_halton_p(const CountTable& table) {
    if (!well_formed(table)) return std::nullopt;
    const Margins margins = margins_of(table);
    if (has_zero_margin(margins)) return std::nullopt;
    return exact_p_of(table, margins);
}

std::optional<Independence> independence_test(const CountTable& table) {
    if (!well_formed(table)) return std::nullopt;
    const Margins margins = margins_of(table);
    if (has_zero_margin(margins)) return std::nullopt;
    Independence result;
    result.total = margins.total;
    const auto n = static_cast<double>(margins.total);
    result.expected.resize(table.cells.size());
    // Reciprocals of the margins, so that a cell costs multiplications only
    // (a table may have a million cells).
    std::vector<double> column_reciprocals(table.columns);
    for (std::size_t c = 0; c < table.columns; ++c)
        column_reciprocals[c] = 1 / static_cast<double>(margins.columns[c]);
    double chi_square = 0;
    for (std::size_t r = 0; r < table.rows; ++r) {
        const double row_share = static_cast<double>(margins.rows[r]) / n;
        const double n_over_row = n / static_cast<double>(margins.rows[r]);
        const std::int64_t* cells = table.cells.data() + r * table.columns;
        double* expected = result.expected.data() + r * table.columns;
        for (std::size_t c = 0; c < table.columns; ++c) {
            expected[c] = row_share * static_cast<double>(margins.columns[c]);
            const double difference = static_cast<double>(cells[c]) - expected[c];
            chi_square += difference * difference * n_over_row * column_reciprocals[c];
        }
    }
    result.chi_square = chi_square;
    result.degrees_of_freedom = (table.rows - 1) * (table.columns - 1);
    result.p = chi_squared_tails(result.chi_square, static_cast<double>(result.degrees_of_freedom))
                   .at_least;
    const double smaller = static_cast<double>(std::min(table.rows, table.columns));
    result.cramers_v = std::sqrt(result.chi_square / (n * (smaller - 1)));
    result.contingency_coefficient = std::sqrt(result.chi_square / (result.chi_square + n));
    if (table.rows == 2 && table.columns == 2) {
        const long double cross = static_cast<long double>(table.at(0, 0)) * table.at(1, 1) -
                                  static_cast<long double>(table.at(0, 1)) * table.at(1, 0);
        long double product = 1;
        for (std::int64_t m : margins.rows) product *= static_cast<long double>(m);
        for (std::int64_t m : margins.columns) product *= static_cast<long double>(m);
        result.phi = static_cast<double>(cross / std::sqrt(product));
    }
    result.exact_p = exact_p_of(table, margins);
    return result;
}

}  // namespace stats
