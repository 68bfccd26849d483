#pragma once

#include <cmath>

namespace stats {

// Neumaier's compensated sum: the rounding error of every addition is carried
// along, so sums of many terms of mixed size keep their digits. Once an
// infinity or NaN enters, the plain sum is the right answer and is returned.
class AccurateSum {
  public:
    void add(double term) {
        double next = sum_ + term;
        if (std::fabs(sum_) >= std::fabs(term)) {
            error_ += (sum_ - next) + term;
        } else {
            error_ += (term - next) + sum_;
        }
        sum_ = next;
    }
    double value() const { return std::isfinite(sum_) ? sum_ + error_ : sum_; }

  private:
    double sum_ = 0;
    double error_ = 0;
};

}  // namespace stats
