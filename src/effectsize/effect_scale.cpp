#include "effectsize/effect_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace effectsize {
namespace {

// Cohen, J. (1988). Statistical power analysis for the behavioral sciences
// (2nd ed.): d 0.2, 0.5, 0.8 (ch. 2); r 0.1, 0.3, 0.5 (ch. 3); w 0.1, 0.3,
// 0.5 (ch. 7), whose cuts for a Cramér's V of a table with k rows or
// columns on its smaller side are w / sqrt(k - 1); η² .01, .06, .14
// (ch. 8). The rank correlations, ε² of the Kruskal-Wallis H and Kendall's W
// borrow the cuts of the measure they are read like (r, η² and r), as the
// guide pages' calculators do. Odds ratios: Chen, Cohen and Chen (2010),
// Communications in Statistics, 39(4), 860-864: 1.68, 3.47, 6.71, the odds
// ratios of d 0.2, 0.5 and 0.8.
constexpr std::array<double, 3> kD = {0.2, 0.5, 0.8};
constexpr std::array<double, 3> kR = {0.1, 0.3, 0.5};
constexpr std::array<double, 3> kEta = {0.01, 0.06, 0.14};
constexpr std::array<double, 3> kOddsRatio = {1.68, 3.47, 6.71};

// The scale reaches a quarter past the large cut, so the large stretch
// shows even when the value falls short of it.
constexpr double kRoomPastLarge = 1.25;

struct Named {
    std::string_view symbol;
    EffectConvention convention;
};

constexpr std::array<Named, 13> kConventions = {{
    {"d", {kD, true, false, false}},
    {"d_z", {kD, true, false, false}},
    {"g", {kD, true, false, false}},
    {"r", {kR, true, true, false}},
    {"r_s", {kR, true, true, false}},
    {"r_rb", {kR, true, true, false}},
    {"η²", {kEta, false, true, false}},
    {"ηp²", {kEta, false, true, false}},
    {"ε²", {kEta, false, true, false}},
    {"φ", {kR, false, true, false}},
    {"w", {kR, false, false, false}},
    {"W", {kR, false, true, false}},
    {"OR", {kOddsRatio, false, false, true}},
}};

// The round figure at or above x: a multiple of half its power of ten
// (3.11 to 3.5, 0.175 to 0.2, 1 stays 1).
double round_up(double x) {
    if (!(x > 0)) return 0;
    const double step = std::pow(10.0, std::floor(std::log10(x))) / 2;
    return std::ceil(x / step - 1e-9) * step;
}

// Where the scale runs, in the units it is drawn in (the logarithm of an
// odds ratio).
struct Span {
    double start;
    double end;
};

Span linear_span(double low, double high, const EffectConvention& convention) {
    const double room = kRoomPastLarge * convention.cuts[2];
    Span span{low < 0 ? -round_up(-low) : 0, round_up(std::max(high, room))};
    // An effect the other way: the room goes to the side the values lie on.
    if (convention.two_sided && -low > high)
        span = {-round_up(std::max(-low, room)), high > 0 ? round_up(high) : 0};
    if (convention.bounded) span = {std::max(span.start, -1.0), std::min(span.end, 1.0)};
    return span;
}

Span ratio_span(double low, double high, const EffectConvention& convention) {
    const double most = std::max({1 / low, high, kRoomPastLarge * convention.cuts[2]});
    const double end = round_up(most);
    return {-std::log(end), std::log(end)};
}

class Scale {
  public:
    Scale(Span span, bool ratio) : span_(span), ratio_(ratio) {}

    double at(double value) const {
        const double drawn = ratio_ ? std::log(value) : value;
        return std::clamp((drawn - span_.start) / (span_.end - span_.start), 0.0, 1.0);
    }
    double value_of_start() const { return ratio_ ? std::exp(span_.start) : span_.start; }
    double value_of_end() const { return ratio_ ? std::exp(span_.end) : span_.end; }
    bool inside(double value) const {
        if (ratio_ && !(value > 0)) return false;
        const double drawn = ratio_ ? std::log(value) : value;
        return drawn > span_.start && drawn < span_.end;
    }
    // The value on the other side of "no effect": -v, or 1 / v of a ratio.
    double mirrored(double value) const { return ratio_ ? 1 / value : -value; }
    double no_effect() const { return ratio_ ? 1 : 0; }

  private:
    Span span_;
    bool ratio_;
};

void add_zones(BandGeometry& band, const Scale& scale, const EffectConvention& convention,
               bool other_side) {
    const std::array<double, 4> edges = {convention.cuts[0], convention.cuts[1], convention.cuts[2],
                                         HUGE_VAL};
    const EffectSize sizes[] = {EffectSize::small, EffectSize::medium, EffectSize::large};
    for (std::size_t i = 0; i < 3; ++i) {
        double from = scale.at(edges[i]), to = scale.at(edges[i + 1]);
        if (other_side) {
            from = scale.at(scale.mirrored(edges[i + 1]));
            to = scale.at(scale.mirrored(edges[i]));
        }
        if (to > from) band.zones.push_back({from, to, sizes[i]});
    }
}

// How many characters a tick's figure takes at most: two decimals, a
// leading zero and a sign.
double figure_length(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return static_cast<double>(text.size());
}

// The cuts' figures first, from the large one in, then "no effect" and the
// ends: a figure is written where it keeps a character's room from those
// already written.
void add_ticks(BandGeometry& band, const Scale& scale, const EffectConvention& convention,
               double characters_across) {
    const bool both_sides = convention.two_sided || convention.ratio;
    std::vector<double> values;
    for (auto cut = convention.cuts.rbegin(); cut != convention.cuts.rend(); ++cut) {
        values.push_back(*cut);
        if (both_sides) values.push_back(scale.mirrored(*cut));
    }
    values.push_back(scale.no_effect());
    std::vector<BandGeometry::Tick> ticks;
    for (double value : values)
        if (scale.inside(value)) ticks.push_back({scale.at(value), value, true});
    ticks.push_back({0, scale.value_of_start(), true});
    ticks.push_back({1, scale.value_of_end(), true});
    std::vector<const BandGeometry::Tick*> written;
    for (BandGeometry::Tick& tick : ticks) {
        tick.labelled = std::all_of(written.begin(), written.end(), [&](const auto* other) {
            const double room =
                ((figure_length(tick.value) + figure_length(other->value)) / 2 + 1) /
                characters_across;
            return std::abs(other->at - tick.at) >= room;
        });
        if (tick.labelled) written.push_back(&tick);
    }
    std::sort(ticks.begin(), ticks.end(),
              [](const auto& a, const auto& b) { return a.at < b.at; });
    band.ticks = std::move(ticks);
}

}  // namespace

std::optional<EffectConvention> convention_of(std::string_view symbol, std::size_t smaller_side) {
    if (symbol == "V") {
        if (smaller_side < 2) return std::nullopt;
        const double root = std::sqrt(static_cast<double>(smaller_side - 1));
        return EffectConvention{{kR[0] / root, kR[1] / root, kR[2] / root}, false, true, false};
    }
    for (const Named& named : kConventions)
        if (named.symbol == symbol) return named.convention;
    return std::nullopt;
}

EffectSize size_of(double value, const EffectConvention& convention) {
    const double magnitude = convention.ratio ? std::max(value, 1 / value) : std::abs(value);
    if (magnitude >= convention.cuts[2]) return EffectSize::large;
    if (magnitude >= convention.cuts[1]) return EffectSize::medium;
    if (magnitude >= convention.cuts[0]) return EffectSize::small;
    return EffectSize::negligible;
}

BandGeometry band_geometry(const stats::EffectEstimate& estimate,
                           const EffectConvention& convention, double characters_across) {
    double low = estimate.value, high = estimate.value;
    // An interval whose limits could not be found is drawn as none.
    const bool interval = estimate.interval && std::isfinite(estimate.interval->left) &&
                          std::isfinite(estimate.interval->right);
    if (interval) {
        low = std::min(low, estimate.interval->left);
        high = std::max(high, estimate.interval->right);
    }
    const Span span =
        convention.ratio ? ratio_span(low, high, convention) : linear_span(low, high, convention);
    const Scale scale(span, convention.ratio);
    BandGeometry band;
    band.start = scale.value_of_start();
    band.end = scale.value_of_end();
    band.value_at = scale.at(estimate.value);
    if (interval)
        band.interval_at = {scale.at(estimate.interval->left), scale.at(estimate.interval->right)};
    add_zones(band, scale, convention, false);
    if (convention.two_sided || convention.ratio) add_zones(band, scale, convention, true);
    std::sort(band.zones.begin(), band.zones.end(),
              [](const auto& a, const auto& b) { return a.from < b.from; });
    add_ticks(band, scale, convention, characters_across);
    band.size = size_of(estimate.value, convention);
    return band;
}

}  // namespace effectsize
