#pragma once

#include <cmath>

namespace stats {

// An unevaluated sum hi + lo of two doubles, about 32 significant digits:
// enough to take 1 - P for a P within 1e-20 of 1 and keep 12 digits of the
// difference.
struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

namespace double_double_detail {

inline DoubleDouble quick_two_sum(double a, double b) {
    double s = a + b;
    return {s, b - (s - a)};
}

inline DoubleDouble two_sum(double a, double b) {
    double s = a + b;
    double a_part = s - b;
    double b_part = s - a_part;
    return {s, (a - a_part) + (b - b_part)};
}

}  // namespace double_double_detail

inline DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
    DoubleDouble s = double_double_detail::two_sum(x.hi, y.hi);
    DoubleDouble t = double_double_detail::two_sum(x.lo, y.lo);
    s.lo += t.hi;
    s = double_double_detail::quick_two_sum(s.hi, s.lo);
    s.lo += t.lo;
    return double_double_detail::quick_two_sum(s.hi, s.lo);
}

inline DoubleDouble operator-(DoubleDouble x) {
    return {-x.hi, -x.lo};
}
inline DoubleDouble operator-(DoubleDouble x, DoubleDouble y) {
    return x + (-y);
}

inline DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
    double p = x.hi * y.hi;
    double e = std::fma(x.hi, y.hi, -p);
    e += x.hi * y.lo + x.lo * y.hi;
    return double_double_detail::quick_two_sum(p, e);
}

inline DoubleDouble operator/(DoubleDouble x, double y) {
    double q1 = x.hi / y;
    // remainder x - q1 * y, exactly in its leading part
    double p = q1 * y;
    double e = std::fma(q1, y, -p);
    double r = ((x.hi - p) - e + x.lo);
    double q2 = r / y;
    return double_double_detail::quick_two_sum(q1, q2);
}

inline DoubleDouble exact_product(double a, double b) {
    double p = a * b;
    return {p, std::fma(a, b, -p)};
}

inline double to_double(DoubleDouble x) {
    return x.hi + x.lo;
}

}  // namespace stats
