#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/stats/accurate_sum.h"
#include "platform/stats/descriptive.h"
#include "platform/stats/distributions.h"
#include "platform/stats/exact_sum.h"
#include "platform/stats/one_sample.h"
#include "platform/stats/two_sample.h"

// The moments and the Z test take the mean, the scale and the sums in fewer
// passes over the values than they once did. Every figure must still be the
// one the earlier passes gave, to the last bit: the reports print them. The
// earlier passes are kept here, as they were, as the reference.

namespace {

using stats::DoubleDouble;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

namespace reference {

// Sum2, then SumK (K = 4) over a copy, then the exact partials, then the
// partials of the values scaled down: the exact mean as separate passes.
std::optional<DoubleDouble> compensated_sum(std::span<const double> values) {
    double sum = 0, error = 0, magnitudes = 0;
    for (double x : values) {
        const double next = sum + x;
        const double x_part = next - sum;
        error += (sum - (next - x_part)) + (x - x_part);
        sum = next;
        magnitudes += std::fabs(x);
    }
    if (!std::isfinite(sum) || !std::isfinite(magnitudes) || !std::isfinite(error))
        return std::nullopt;
    const double gamma = static_cast<double>(values.size()) * 0x1p-53;
    const DoubleDouble total = DoubleDouble{sum, 0} + DoubleDouble{error, 0};
    if (gamma * gamma * magnitudes > 0x1p-53 * std::fabs(total.hi)) return std::nullopt;
    return total;
}

std::optional<DoubleDouble> cascaded_sum(std::span<const double> values) {
    std::vector<double> terms(values.begin(), values.end());
    double magnitudes = 0;
    for (double x : values) magnitudes += std::fabs(x);
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 1; i < terms.size(); ++i) {
            const double next = terms[i] + terms[i - 1];
            const double part = next - terms[i];
            terms[i - 1] = (terms[i] - (next - part)) + (terms[i - 1] - part);
            terms[i] = next;
        }
    }
    double errors = 0;
    for (std::size_t i = 0; i + 1 < terms.size(); ++i) errors += terms[i];
    const double sum = terms.back();
    if (!std::isfinite(sum) || !std::isfinite(errors) || !std::isfinite(magnitudes))
        return std::nullopt;
    const double gamma = 2.0 * static_cast<double>(values.size()) * 0x1p-53;
    const DoubleDouble total = DoubleDouble{sum, 0} + DoubleDouble{errors, 0};
    if (gamma * gamma * gamma * gamma * magnitudes > 0x1p-53 * std::fabs(total.hi))
        return std::nullopt;
    return total;
}

DoubleDouble exact_mean(std::span<const double> values) {
    const auto n = static_cast<double>(values.size());
    if (values.empty()) return {kNaN, 0};
    if (const std::optional<DoubleDouble> sum = compensated_sum(values)) return *sum / n;
    if (const std::optional<DoubleDouble> sum = cascaded_sum(values)) return *sum / n;
    stats::ExactSum sum;
    for (double x : values) sum.add(x);
    if (!sum.overflowed() || sum.has_special()) {
        const DoubleDouble total = sum.value();
        if (!std::isfinite(total.hi)) return {total.hi / n, 0};
        return total / n;
    }
    const int exponent = static_cast<int>(std::bit_width(values.size())) + 1;
    stats::ExactSum scaled_sum;
    for (double x : values) scaled_sum.add(std::ldexp(x, -exponent));
    return stats::scaled(scaled_sum.value() / n, -exponent);
}

int scale_exponent(std::span<const double> values) {
    double largest = 0;
    for (double x : values) {
        if (std::isfinite(x)) largest = std::max(largest, std::fabs(x));
    }
    if (largest == 0) return 0;
    if (largest < 0x1p200 && largest > 0x1p-200) return 0;
    int exponent = 0;
    std::frexp(largest, &exponent);
    return exponent;
}

stats::Moments central_moments(std::span<const double> values) {
    stats::Moments m;
    m.n = values.size();
    if (values.empty()) {
        m.mean = m.m2 = m.m3 = m.fourth_spread = m.squared_deviations = kNaN;
        return m;
    }
    const DoubleDouble mean = exact_mean(values);
    m.mean = stats::to_double(mean);
    if (std::isfinite(m.mean)) m.mean_error = stats::to_double(mean - DoubleDouble{m.mean, 0});
    m.scale_exponent = scale_exponent(values);
    const DoubleDouble centre = stats::scaled(mean, m.scale_exponent);
    const auto deviation = [&](double x) {
        const double scaled_x = m.scale_exponent == 0 ? x : std::ldexp(x, -m.scale_exponent);
        return (scaled_x - centre.hi) - centre.lo;
    };
    const auto n = static_cast<double>(values.size());
    stats::AccurateSum squares, cubes;
    for (double x : values) {
        const double d = deviation(x);
        squares.add(d * d);
        cubes.add(d * d * d);
    }
    m.squared_deviations = squares.value();
    m.m2 = m.squared_deviations / n;
    m.m3 = cubes.value() / n;
    stats::AccurateSum spread;
    for (double x : values) {
        const double d = deviation(x);
        double excess = d * d - m.m2;
        spread.add(excess * excess);
    }
    m.fourth_spread = spread.value() / n;
    return m;
}

// z and p as the test took them from its own pass over the values.
std::array<double, 2> z_test(std::span<const double> values, double mu0, double sigma) {
    const double n = static_cast<double>(values.size());
    const DoubleDouble mean = exact_mean(values);
    const std::array<double, 3> magnitudes = {mean.hi, mu0, sigma};
    const int exponent = scale_exponent(magnitudes);
    const double distance = stats::to_double(stats::scaled(mean, exponent) -
                                             DoubleDouble{std::ldexp(mu0, -exponent), 0});
    const double z = distance / (std::ldexp(sigma, -exponent) / std::sqrt(n));
    return {z, stats::continuous_p(stats::TailKind::TwoTailed, stats::normal_tails(z), z, 0.0)};
}

// t as the test took it, with the scale of the two samples from a pass over
// both of them.
double student_t(std::span<const double> a, std::span<const double> b) {
    std::vector<double> both(a.begin(), a.end());
    both.insert(both.end(), b.begin(), b.end());
    const int exponent = scale_exponent(both);
    const auto scaled_moments = [exponent](std::span<const double> values) {
        std::vector<double> copy(values.begin(), values.end());
        for (double& x : copy) x = std::ldexp(x, -exponent);
        return central_moments(copy);
    };
    const stats::Moments ma = scaled_moments(a);
    const stats::Moments mb = scaled_moments(b);
    const double n1 = static_cast<double>(a.size());
    const double n2 = static_cast<double>(b.size());
    const double mean_difference = stats::to_double(DoubleDouble{ma.mean, ma.mean_error} -
                                                    DoubleDouble{mb.mean, mb.mean_error});
    const double squares = std::ldexp(ma.squared_deviations, 2 * ma.scale_exponent) +
                           std::ldexp(mb.squared_deviations, 2 * mb.scale_exponent);
    const double pooled = squares / (n1 + n2 - 2);
    return mean_difference / std::sqrt(pooled * (1 / n1 + 1 / n2));
}

}  // namespace reference

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

void expect_same_bits(const stats::Moments& actual, const stats::Moments& expected,
                      const std::string& what) {
    EXPECT_EQ(actual.n, expected.n) << what;
    EXPECT_EQ(actual.scale_exponent, expected.scale_exponent) << what;
    EXPECT_EQ(bits(actual.mean), bits(expected.mean)) << what;
    EXPECT_EQ(bits(actual.mean_error), bits(expected.mean_error)) << what;
    EXPECT_EQ(bits(actual.m2), bits(expected.m2)) << what;
    EXPECT_EQ(bits(actual.m3), bits(expected.m3)) << what;
    EXPECT_EQ(bits(actual.fourth_spread), bits(expected.fourth_spread)) << what;
    EXPECT_EQ(bits(actual.squared_deviations), bits(expected.squared_deviations)) << what;
}

// Random data sets of every kind the sums must survive: ordinary values,
// values near the top and the bottom of the double range, subnormals, signed
// zeros, infinities and NaN sprinkled in, sums that cancel to a little of
// what they add, a large common offset.
class DataSets {
  public:
    explicit DataSets(unsigned seed) : random_(seed) {}

    std::vector<double> next(int kind) {
        const auto size = std::uniform_int_distribution<std::size_t>(0, 5000)(random_);
        std::vector<double> values(size);
        // Wider ranges cancel more: past the cascade into the exact partials.
        cancel_range_ = std::array{20, 60, 200}[std::uniform_int_distribution<int>(0, 2)(random_)];
        for (double& x : values) x = draw(kind);
        if (kind == kCancelling) cancel(values);
        if (chance(0.1) && !values.empty()) sprinkle(values);
        return values;
    }

    static constexpr int kKinds = 7;

  private:
    static constexpr int kCancelling = 5;

    double draw(int kind) {
        std::normal_distribution<double> normal(0, 1);
        switch (kind) {
            case 0:
                return normal(random_);
            case 1:  // near the largest double
                return std::ldexp(normal(random_), 1020);
            case 2:  // tiny, down into the subnormals
                return std::ldexp(normal(random_),
                                  std::uniform_int_distribution<int>(-1074, -990)(random_));
            case 3:  // any exponent at all
                return std::ldexp(normal(random_),
                                  std::uniform_int_distribution<int>(-1074, 1022)(random_));
            case 4:  // a large offset and a small spread
                return 1e12 + normal(random_) * 1e-3;
            case kCancelling:
                return std::ldexp(normal(random_), std::uniform_int_distribution<int>(
                                                       -cancel_range_, cancel_range_)(random_));
            default: {  // whole numbers with ties, and zeros of both signs
                const double whole = std::uniform_int_distribution<int>(-3, 3)(random_);
                return whole == 0 && chance(0.5) ? -0.0 : whole;
            }
        }
    }

    // Every value followed somewhere by its negation, with a little left over:
    // heavy cancellation, past the quick sum and at times past the cascade.
    void cancel(std::vector<double>& values) {
        const std::size_t half = values.size() / 2;
        for (std::size_t i = 0; i < half; ++i) values[half + i] = -values[i];
        if (!values.empty()) values.back() = std::ldexp(1.0, -30);
        std::shuffle(values.begin(), values.end(), random_);
    }

    void sprinkle(std::vector<double>& values) {
        const std::array<double, 6> specials = {kInf, -kInf, kNaN, 0.0, -0.0, 4.9e-324};
        const auto count = std::uniform_int_distribution<std::size_t>(1, 3)(random_);
        for (std::size_t k = 0; k < count; ++k) {
            const auto at =
                std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_);
            values[at] = specials[std::uniform_int_distribution<std::size_t>(0, 5)(random_)];
        }
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
    int cancel_range_ = 60;
};

// Fixed cases at the edges the random sets may miss.
std::vector<std::vector<double>> edge_sets() {
    const double most = std::numeric_limits<double>::max();
    return {
        {},
        {7},
        {-0.0},
        {0.0, -0.0},
        {kNaN},
        {kInf, 1},
        {kInf, -kInf},
        {-kInf, most, most},
        {most, most, -most},
        std::vector<double>(7, 1.7e308),
        {1e308, 1e308, 1e308, -1e308},
        {1e300, 1e-300, -1e300},
        {1e40, 1, 1e20, -1e40, -1e20},
        {4.9e-324, -4.9e-324, 4.9e-324},
        {2.5, -1e-310, 1e-310},
        {0x1p200, 1},
        {0x1p-200, 0},
        {0x1.fffffffffffffp-201, 0x1p-300},
    };
}

TEST(MomentPasses, EveryFigureAsTheSeparatePassesGaveIt) {
    DataSets data(20261224);
    std::vector<std::vector<double>> sets = edge_sets();
    for (int round = 0; round < 40; ++round) {
        for (int kind = 0; kind < DataSets::kKinds; ++kind) sets.push_back(data.next(kind));
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::vector<double>& values = sets[i];
        const std::string what =
            "set " + std::to_string(i) + " of " + std::to_string(values.size()) + " values";
        const stats::Moments expected = reference::central_moments(values);
        expect_same_bits(stats::central_moments(values), expected, what);

        stats::Moments in_two_steps = stats::mean_and_spread(values);
        EXPECT_TRUE(values.empty() || std::isnan(in_two_steps.m3)) << what;
        stats::add_higher_moments(values, in_two_steps);
        expect_same_bits(in_two_steps, expected, what + " in two steps");

        const DoubleDouble mean = stats::exact_mean(values);
        const DoubleDouble expected_mean = reference::exact_mean(values);
        EXPECT_EQ(bits(mean.hi), bits(expected_mean.hi)) << what;
        EXPECT_EQ(bits(mean.lo), bits(expected_mean.lo)) << what;
        EXPECT_EQ(stats::scale_exponent(values), reference::scale_exponent(values)) << what;
    }
}

TEST(MomentPasses, ZTestFromTheMomentsAsFromItsOwnPass) {
    DataSets data(18);
    std::mt19937_64 random(5);
    std::normal_distribution<double> normal(0, 1);
    std::vector<std::vector<double>> sets = edge_sets();
    for (int round = 0; round < 10; ++round) {
        for (int kind = 0; kind < DataSets::kKinds; ++kind) sets.push_back(data.next(kind));
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::vector<double>& values = sets[i];
        const stats::Moments moments = stats::central_moments(values);
        if (values.empty()) {
            EXPECT_FALSE(stats::z_test_of_moments(moments, 1, 1));
            continue;
        }
        // A reference near the data's mean, and one at the edge of the range.
        const double near_mean = std::isfinite(moments.mean) ? moments.mean + normal(random) : 1;
        for (const auto& [mu0, sigma] : {std::pair{near_mean, 0.5}, std::pair{1e308, 1.5e308}}) {
            const std::string what = "set " + std::to_string(i) + ", mu0 " + std::to_string(mu0);
            const std::array<double, 2> expected = reference::z_test(values, mu0, sigma);
            const auto from_moments = stats::z_test_of_moments(moments, mu0, sigma);
            const auto from_values = stats::z_test(values, mu0, sigma);
            ASSERT_TRUE(from_moments && from_values) << what;
            EXPECT_EQ(bits(from_moments->statistic), bits(expected[0])) << what;
            EXPECT_EQ(bits(from_moments->p), bits(expected[1])) << what;
            EXPECT_EQ(bits(from_values->statistic), bits(expected[0])) << what;
            EXPECT_EQ(bits(from_values->p), bits(expected[1])) << what;
        }
    }
}

}  // namespace

namespace {

// Student's t takes the scale of the two samples from their moments where
// both need none; a pair where either does is looked at again.
TEST(MomentPasses, StudentTScaleFromTheMoments) {
    DataSets data(1024);
    // Zeros need no scale, tiny values do: the pair must be scaled.
    std::vector<std::vector<double>> sets = {{0, 0, 0}, {1e-300, -2e-301, 0}};
    for (const std::vector<double>& set : edge_sets()) sets.push_back(set);
    for (int round = 0; round < 6; ++round) {
        for (int kind = 0; kind < DataSets::kKinds; ++kind) sets.push_back(data.next(kind));
    }
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, sets.size() - 1);
    for (int pair = 0; pair < 300; ++pair) {
        const std::size_t i = pair < 2 ? pair : pick(random);
        const std::size_t j = pair < 2 ? 1 - pair : pick(random);
        if (sets[i].size() < 2 || sets[j].size() < 2) continue;
        const auto outcome = stats::student_t_test(sets[i], sets[j]);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(bits(outcome->statistic), bits(reference::student_t(sets[i], sets[j])))
            << "sets " << i << " and " << j;
    }
}

}  // namespace
