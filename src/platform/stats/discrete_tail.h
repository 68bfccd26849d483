#pragma once

namespace stats {

// The three probabilities of a discrete null distribution at its statistic
// that the mid-p rule needs: P(X < x), P(X = x) and P(X > x).
struct DiscreteTail {
    double below = 0;
    double equal = 0;
    double above = 0;
};

}  // namespace stats
