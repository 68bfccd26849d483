/*
 * Turns each placed copy's scale into a rectangle and keeps both piles' extents current, so a
 * drawing needs no geometry of its own. add appends one bar to its pile; rebuild empties
 * everything and replays the container through add.
 */
#include "teaching/bar_piles.h"

#include <algorithm>

namespace teaching {
namespace {

// Gaps between neighbours, as fractions of a bar's thickness.
constexpr double kRedStep = 1.4;
constexpr double kBlueStep = 1.2;

}  // namespace

void BarPiles::add(const platform::Vector3& scale, bool upright) {
    PiledBar bar;
    bar.upright = upright;
    if (upright) {
        // The count before the increment is the bar's index: with scale.x 3, the third bar stands
        // at 2 * 3 * 1.4 = 8.4.
        bar.x = red_count++ * double(scale.x) * kRedStep;
        bar.width = scale.x;
        bar.height = scale.y;
        red_right = std::max(red_right, bar.x + bar.width);
        red_top = std::max(red_top, bar.height);
    } else {
        bar.y = blue_count++ * double(scale.y) * kBlueStep;
        bar.width = scale.z;
        bar.height = scale.y;
        blue_right = std::max(blue_right, bar.width);
        blue_top = std::max(blue_top, bar.y + bar.height);
    }
    bars.push_back(bar);
}

void BarPiles::rebuild(const platform::Container<platform::SceneObject>& placed,
                       const std::string& upright_name) {
    // Saved first, because the reset below zeroes this counter too.
    const std::uint64_t times = rebuilt + 1;
    *this = BarPiles{};
    rebuilt = times;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const platform::SceneObject& copy = placed.at(i);
        add(copy.scale, copy.name == upright_name);
    }
}

}  // namespace teaching
