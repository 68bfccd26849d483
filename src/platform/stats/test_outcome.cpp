/*
 * Turns tail probabilities into the p of the chosen alternative. A two-tailed p is twice one tail,
 * picked by the caller's flag, which must therefore agree with the side on which the statistic
 * lies.
 */
#include "platform/stats/test_outcome.h"

#include <algorithm>

namespace stats {
namespace {

// Doubling a tail can overshoot 1 by a rounding step at the centre.
double at_most_one(double p) {
    // NaN fails the comparison and is passed on unchanged.
    return p > 1.0 ? 1.0 : p;
}

}  // namespace

std::string_view tail_name(TailKind tails) {
    switch (tails) {
        case TailKind::LeftTailed:
            return "LeftTailed";
        case TailKind::RightTailed:
            return "RightTailed";
        case TailKind::TwoTailed:
            return "TwoTailed";
    }
    return "TwoTailed";
}

double continuous_p(TailKind tails, double at_most, double at_least, bool below_median) {
    switch (tails) {
        case TailKind::LeftTailed:
            return at_most;
        case TailKind::RightTailed:
            return at_least;
        case TailKind::TwoTailed:
            return at_most_one(2.0 * (below_median ? at_most : at_least));
    }
    return at_least;
}

double mid_p(TailKind tails, double below, double equal, double above, bool below_mean) {
    // The point probability is split evenly, so left and right add up to 1 when the three parts
    // do: 3/8, 2/8 and 3/8 give 0.5 each and a two-tailed p of 1.
    double left = below + 0.5 * equal;
    double right = above + 0.5 * equal;
    switch (tails) {
        case TailKind::LeftTailed:
            return left;
        case TailKind::RightTailed:
            return right;
        case TailKind::TwoTailed:
            return at_most_one(2.0 * (below_mean ? left : right));
    }
    return right;
}

}  // namespace stats
