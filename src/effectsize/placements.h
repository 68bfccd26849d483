#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace effectsize {

// One calculator on a guide page: the operation its button calls, the
// quantity each input reads (as the input's label) and the thresholds.
//
// The bands follow the published conventions for each measure. There are
// three band texts but four conventional ranges (negligible, small, medium,
// large), so "small" covers everything below the medium cut; and the middle
// and upper thresholds are the same large cut, so that no value lands in the
// interval where the band would keep the text of an earlier calculation.
struct Placement {
    std::string_view page;       // the guide page's screen name
    std::string_view operation;  // an operation of effect_size
    // The quantity each shown input reads; an empty entry is an input the
    // page does not show, which holds kUnshownInputText.
    std::array<std::string_view, 4> inputs;
    double sinir_alt;
    double sinir_ort;
    double sinir_ust;
    // The effect size it works out, as a results line writes its symbol.
    std::string_view symbol;

    std::size_t shown_inputs() const;
};

// What an input the page does not show holds: a sum (`hesapla`) of one shown
// value is then that value.
inline constexpr std::string_view kUnshownInputText = "0";

std::span<const Placement> placements();
// The placements of one page, in the order the page shows them.
std::span<const Placement> placements_of(std::string_view page);

}  // namespace effectsize
