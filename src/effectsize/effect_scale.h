#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/stats/effect_sizes.h"

namespace effectsize {

// The conventional small, medium and large cuts of one effect size, and the
// range its values can take.
struct EffectConvention {
    // Of the magnitude: a value at or above a cut is of that size.
    std::array<double, 3> cuts{};
    // Values below 0 mean an effect the other way (d, r): the cuts stand on
    // both sides of 0.
    bool two_sided = false;
    // The measure cannot pass 1 in magnitude (r, η², V).
    bool bounded = false;
    // An odds ratio: no effect is 1, an effect the other way 1 / OR; drawn
    // on a scale of its logarithm.
    bool ratio = false;
};

// The convention of an effect size by its symbol as the results line writes
// it; `smaller_side` is the smaller of the rows and columns of the table of
// a Cramér's V. None for a measure with no conventional cuts.
std::optional<EffectConvention> convention_of(std::string_view symbol,
                                              std::size_t smaller_side = 2);

// The size a value's magnitude reaches: below the small cut, small, medium,
// large.
enum class EffectSize { negligible, small, medium, large };
EffectSize size_of(double value, const EffectConvention& convention);

// Where the parts of an effect size's band stand on a small horizontal
// scale, each as a fraction of the scale's width from its start (0) to its
// end (1), left to right in every language.
struct BandGeometry {
    // The ends of the scale, in the measure's own units.
    double start = 0;
    double end = 1;
    double value_at = 0;
    // The 95 % interval, when the measure has one: lower and upper limit.
    std::optional<std::array<double, 2>> interval_at;
    // A stretch of the scale whose values are of one size (small, medium or
    // large; the negligible stretch about "no effect" is not named).
    struct Zone {
        double from = 0;
        double to = 0;
        EffectSize size = EffectSize::small;
    };
    std::vector<Zone> zones;
    // A tick under the scale with the figure it stands for: the scale's
    // ends, "no effect" and the cuts within it. `labelled` is false where
    // its figure would run into one nearer the cuts' side.
    struct Tick {
        double at = 0;
        double value = 0;
        bool labelled = true;
    };
    std::vector<Tick> ticks;
    EffectSize size = EffectSize::negligible;
};

// How many characters of the figures' font fit across a scale on a
// phone-wide card: the layout gives its own.
inline constexpr double kPhoneCharactersAcross = 48;

// The band of `estimate` (its value finite) on a scale that holds the value,
// its interval and the large cut with room beside it, its ends round
// figures within the measure's range. A tick's figure is written where it
// keeps clear of the figures nearer the cuts' side, with
// `characters_across` characters of their font across the scale.
BandGeometry band_geometry(const stats::EffectEstimate& estimate,
                           const EffectConvention& convention,
                           double characters_across = kPhoneCharactersAcross);

}  // namespace effectsize
