#pragma once

#include <string>
#include <string_view>

namespace stats {

enum class TailKind { LeftTailed, RightTailed, TwoTailed };
enum class NullDistributionKind { Continuous, Discrete };

std::string_view tail_name(TailKind tails);

// What one hypothesis test delivers to its runner.
struct TestOutcome {
    std::string statistic_name;
    double statistic = 0;
    NullDistributionKind null_distribution = NullDistributionKind::Continuous;
    TailKind tails = TailKind::TwoTailed;
    double p = 0;
};

// An estimate with its standard uncertainty.
struct EstimatedValue {
    double estimate = 0;
    double uncertainty = 0;
};

struct ValueInterval {
    double left = 0;
    double right = 0;
};

// Continuous null distribution. `at_most` is P(X <= x), `at_least` P(X >= x);
// passing both keeps a far tail accurate instead of taking 1 - cdf.
double continuous_p(TailKind tails, double at_most, double at_least, bool below_median);

// Discrete null distribution with the mid-p convention: half the point
// probability P(X = x) counts toward the tail. The two-tailed rule presumes a
// null distribution symmetric about its mean.
double mid_p(TailKind tails, double below, double equal, double above, bool below_mean);

}  // namespace stats
