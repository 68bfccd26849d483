/*
 * Computes the lower and upper probabilities of the studentized range and its quantile by nested
 * Gauss-Legendre quadrature. The outer integral runs over the possible values of the estimated
 * standard deviation: at each node q is multiplied by that deviation, range_probability gives the
 * chance for a range of known scale, and the density weights it. Above 25000 degrees of freedom
 * the outer integral is skipped. The quantile has no closed form, so a secant search calls the
 * distribution function repeatedly, each call being a whole double integration. No state is kept
 * between calls, and parameters out of range give NaN.
 */
#include "platform/stats/studentized_range.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/stats/distributions.h"

namespace stats {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double normal_below(double x) { return normal_cdf(x); }

// The probability that the range of `means` standard normal values is below
// w, raised to `ranges`: the inner integral (Hartley's form), by 12-point
// Gauss-Legendre quadrature over two or three intervals of [w/2, 8].
double range_probability(double w, double ranges, double means) {
    constexpr int kNodes = 12;
    constexpr int kHalf = 6;
    constexpr double kExpFloor = -30.0;
    constexpr double kPowerFloor = -50.0;
    constexpr double kLargestSquare = 60.0;
    constexpr double kUpper = 8.0;
    constexpr double kLargeW = 3.0;
    constexpr std::array<double, kHalf> kX = {
        0.981560634246719250690549090149, 0.904117256370474856678465866119,
        0.769902674194304687036893833213, 0.587317954286617447296702418941,
        0.367831498998180193752691536644, 0.125233408511468915472441369464};
    constexpr std::array<double, kHalf> kWeight = {
        0.047175336386511827194615961485, 0.106939325995318430960254718194,
        0.160078328543346226334652529543, 0.203167426723065921749064455810,
        0.233492536538354808760849898925, 0.249147045813402785000562436043};

    const double half = w * 0.5;
    if (half >= kUpper) return 1.0;

    // (2 Phi(w/2) - 1)^means, the first term of Hartley's form.
    double probability = 2 * normal_below(half) - 1.0;
    // Equivalent to asking whether the power reaches e^-50; anything smaller counts as zero.
    if (probability >= std::exp(kPowerFloor / means))
        probability = std::pow(probability, means);
    else
        probability = 0.0;

    // A large w leaves a small second term: fewer intervals serve.
    const double intervals = w > kLargeW ? 2.0 : 3.0;
    double lower = half;
    // The intervals share [w/2, 8] equally: w = 4 gives [2, 5] and [5, 8], while w = 2 gives three
    // of width 7/3.
    const double width = (kUpper - half) / intervals;
    double upper = lower + width;
    double integral = 0.0;
    const double power = means - 1.0;
    for (int interval = 1; interval <= static_cast<int>(intervals); ++interval) {
        double sum = 0.0;
        const double centre = 0.5 * (upper + lower);
        const double scale = 0.5 * (upper - lower);
        for (int node = 1; node <= kNodes; ++node) {
            int j = 0;
            double x = 0;
            // The table holds only the positive abscissas, largest first. Nodes 1 to 6 take them
            // negated and 7 to 12 walk back through the table, so x rises from -0.98 to 0.98. The
            // break below relies on this rising order: once one node is too far out, so are the
            // rest of the interval.
            if (kHalf < node) {
                j = kNodes - node + 1;
                x = kX[j - 1];
            } else {
                j = node;
                x = -kX[j - 1];
            }
            const double at = centre + scale * x;
            const double square = at * at;
            // exp(-square / 2) below 9e-14 adds nothing.
            if (square > kLargestSquare) break;
            const double plus = 2 * normal_below(at);
            const double minus = 2 * normal_below(at - w);
            // Phi(at) - Phi(at - w): the chance that one value lies within w below `at`. Raised to
            // means - 1, it covers the other values when the largest is at `at`.
            double term = plus * 0.5 - minus * 0.5;
            // Compares the base with the root of e^-30 rather than the power with e^-30, so pow
            // runs only for terms that count.
            if (term >= std::exp(kExpFloor / power)) {
                term = kWeight[j - 1] * std::exp(-(0.5 * square)) * std::pow(term, power);
                sum += term;
            }
        }
        // The factor 2 means / sqrt(2 pi) belongs to the second term of Hartley's form, with the
        // constant of the normal density taken out of the loop; scale, the half-width, maps the
        // nodes' [-1, 1] onto the interval.
        sum *= 2.0 * scale * means / std::sqrt(2 * std::numbers::pi);
        integral += sum;
        lower = upper;
        upper += width;
    }

    probability += integral;
    if (probability <= std::exp(kExpFloor / ranges)) return 0.0;
    probability = std::pow(probability, ranges);
    return probability >= 1.0 ? 1.0 : probability;
}

bool bad_parameters(double means, double degrees_of_freedom, double ranges) {
    // Written as negated comparisons so that a NaN parameter counts as bad too; `means < 2` would
    // let it through.
    return !(degrees_of_freedom >= 2) || !(ranges >= 1) || !(means >= 2);
}

// Initial value of the quantile: a rational approximation of the normal
// quantile, widened for the number of means and the degrees of freedom.
double initial_quantile(double probability, double means, double degrees_of_freedom) {
    constexpr double p0 = 0.322232421088, q0 = 0.993484626060e-01;
    constexpr double p1 = -1.0, q1 = 0.588581570495;
    constexpr double p2 = -0.342242088547, q2 = 0.531103462366;
    constexpr double p3 = -0.204231210125, q3 = 0.103537752850;
    constexpr double p4 = -0.453642210148e-04, q4 = 0.38560700634e-02;
    constexpr double c1 = 0.8832, c2 = 0.2368, c3 = 1.214, c4 = 1.208, c5 = 1.4142;
    constexpr double kManyDegrees = 120.0;

    // The two-sided tail: probability 0.95 gives 0.025, and y = sqrt(ln 1600), about 2.716. A
    // probability of one would make the tail zero and y infinite, so the caller answers that case
    // first.
    const double tail = 0.5 - 0.5 * probability;
    const double y = std::sqrt(std::log(1.0 / (tail * tail)));
    double t = y + ((((y * p4 + p3) * y + p2) * y + p1) * y + p0) /
                       ((((y * q4 + q3) * y + q2) * y + q1) * y + q0);
    if (degrees_of_freedom < kManyDegrees) t += (t * t * t + t) / degrees_of_freedom / 4.0;
    double q = c1 - c2 * t;
    if (degrees_of_freedom < kManyDegrees)
        q += -c3 / degrees_of_freedom + c4 * t / degrees_of_freedom;
    // With two means the logarithm is zero and the start is just c5 t, c5 being sqrt 2 rounded.
    return t * (q * std::log(means - 1.0) + c5);
}

}  // namespace

double studentized_range_cdf(double q, double means, double degrees_of_freedom, double ranges) {
    constexpr int kNodes = 16;
    constexpr int kHalf = 8;
    constexpr double kExpFloor = -30.0;
    constexpr double kNegligible = 1.0e-14;
    constexpr double kInfiniteDegrees = 25000.0;
    constexpr std::array<double, kHalf> kX = {
        0.989400934991649932596154173450, 0.944575023073232576077988415535,
        0.865631202387831743880467897712, 0.755404408355003033895101194847,
        0.617876244402643748446671764049, 0.458016777657227386342419442984,
        0.281603550779258913230460501460, 0.950125098376374401853193354250e-1};
    constexpr std::array<double, kHalf> kWeight = {
        0.271524594117540948517805724560e-1, 0.622535239386478928628438369944e-1,
        0.951585116824927848099251076022e-1, 0.124628971255533872052476282192,
        0.149595988816576732081501730547, 0.169156519395002538189312079030,
        0.182603415044923588866763667969, 0.189450610455068496285396723208};

    // Parameters are checked before q, so bad ones give NaN even where q alone would settle the
    // answer.
    if (std::isnan(q) || bad_parameters(means, degrees_of_freedom, ranges)) return kNaN;
    if (q <= 0) return 0.0;
    if (std::isinf(q)) return 1.0;
    if (degrees_of_freedom > kInfiniteDegrees) return range_probability(q, ranges, means);

    // The leading constant of the chi density of the standard deviation.
    const double half_df = degrees_of_freedom * 0.5;
    // Kept as a logarithm, as are the powers below: for thousands of degrees of freedom the
    // separate factors would overflow a double, though their product is moderate.
    double constant = half_df * std::log(degrees_of_freedom) -
                      degrees_of_freedom * std::numbers::ln2 - std::lgamma(half_df);
    const double power = half_df - 1.0;
    const double quarter_df = degrees_of_freedom * 0.25;
    // Narrower intervals for more degrees of freedom, whose density is
    // narrower.
    double length = 0.125;
    if (degrees_of_freedom <= 100.0)
        length = 1.0;
    else if (degrees_of_freedom <= 800.0)
        length = 0.5;
    else if (degrees_of_freedom <= 5000.0)
        length = 0.25;
    // The half-width of an interval, the scale factor of the quadrature, folded into the constant
    // once.
    constant += std::log(length);

    double total = 0.0;
    double part = 0.0;
    for (int interval = 1; interval <= 50; ++interval) {
        part = 0.0;
        // The integration variable is twice the squared standard deviation, so the density gathers
        // around 2. Interval i covers 2(i - 1) length to 2i length: with length 1, [0, 2] and then
        // [2, 4]. Abscissas are below one, so middle - offset stays positive and its logarithm
        // finite.
        const double middle = (2 * interval - 1) * length;
        for (int node = 1; node <= kNodes; ++node) {
            const bool right = kHalf < node;
            const int j = right ? node - kHalf - 1 : node - 1;
            const double offset = kX[j] * length;
            const double exponent =
                right ? constant + power * std::log(middle + offset) - (offset + middle) * quarter_df
                      : constant + power * std::log(middle - offset) + (offset - middle) * quarter_df;
            // exp(exponent) below 9e-14 adds nothing.
            if (exponent >= kExpFloor) {
                // Halving the variable and taking the root gives the standard deviation, which
                // turns q into a range in units of the true one.
                const double at = right ? q * std::sqrt((offset + middle) * 0.5)
                                        : q * std::sqrt((-offset + middle) * 0.5);
                part += range_probability(at, ranges, means) * kWeight[j] * std::exp(exponent);
            }
        }
        // At least 1 / length intervals, so that a small area under the
        // left tail is not missed.
        if (interval * length >= 1.0 && part <= kNegligible) break;
        total += part;
    }
    // Quadrature error may carry the sum slightly past one.
    return total > 1.0 ? 1.0 : total;
}

double studentized_range_upper(double q, double means, double degrees_of_freedom, double ranges) {
    return 0.5 - studentized_range_cdf(q, means, degrees_of_freedom, ranges) + 0.5;
}

// Secant search for the q at which the distribution function equals the probability. It stops when
// two successive guesses differ by less than 0.0001, a tolerance on q and not on the probability;
// if the steps run out, the last guess is returned.
double studentized_range_quantile(double probability, double means, double degrees_of_freedom,
                                  double ranges) {
    constexpr double kClose = 0.0001;
    constexpr int kMostSteps = 50;
    if (std::isnan(probability) || bad_parameters(means, degrees_of_freedom, ranges)) return kNaN;
    if (probability < 0 || probability > 1) return kNaN;
    if (probability == 0) return 0.0;
    if (probability == 1) return std::numeric_limits<double>::infinity();

    const auto miss = [&](double q) {
        return studentized_range_cdf(q, means, degrees_of_freedom, ranges) - probability;
    };
    double x0 = initial_quantile(probability, means, degrees_of_freedom);
    double miss0 = miss(x0);
    // The second guess is one below the first when the first is too high,
    // else one above.
    double x1 = miss0 > 0.0 ? std::fmax(0.0, x0 - 1.0) : x0 + 1.0;
    double miss1 = miss(x1);
    double guess = 0.0;
    for (int step = 1; step < kMostSteps; ++step) {
        guess = x1 - miss1 * (x1 - x0) / (miss1 - miss0);
        miss0 = miss1;
        x0 = x1;
        // The range cannot be negative. The clamp comes before miss is evaluated, so that x1 and
        // miss1 describe the same point in the next step.
        if (guess < 0.0) guess = 0.0;
        miss1 = miss(guess);
        x1 = guess;
        if (std::fabs(x1 - x0) < kClose) return guess;
    }
    return guess;
}

}  // namespace stats
