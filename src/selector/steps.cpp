/*
 * Changes a wizard's numbers in place and turns them into label words. Values outside a coding
 * pass through unharmed: the cyclic steps leave them alone, the word functions give nullopt, and
 * show_word then leaves the label as it is.
 */
#include "selector/steps.h"

#include <limits>

#include "selector/texts.h"

namespace selector {

void step_kind_up(std::int32_t& kind) {
    // The range test comes first; without it a 0 would step to 1 and a 7 to 8.
    if (kind >= 1 && kind <= 3) kind = kind == 3 ? 1 : kind + 1;
}

void step_kind_down(std::int32_t& kind) {
    if (kind >= 1 && kind <= 3) kind = kind == 1 ? 3 : kind - 1;
}

void swap_one_two(std::int32_t& value) {
    // The else matters: two separate ifs would turn 1 into 2 and straight back.
    if (value == 1)
        value = 2;
    else if (value == 2)
        value = 1;
}

void step_count_down(std::int32_t& count) {
    // A count already below 1 is not raised to 1; it stays.
    if (count >= 2) --count;
}

// Two thousand million taps are out of reach; still, a signed overflow would
// be undefined, so the count stops at the top.
void step_count_up(std::int32_t& count) {
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

std::optional<std::string_view> kind_word(std::int32_t kind) {
    switch (kind) {
        case 1:
            return texts::kParametric;
        case 2:
            return texts::kNonParametric;
        case 3:
            return texts::kCategoric;
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> variable_kind_word(std::int32_t kind) {
    switch (kind) {
        case 1:
            return texts::kContinuous;
        case 2:
            return texts::kCategoric;
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> dependency_word(std::int32_t dependency) {
    switch (dependency) {
        case 1:
            return texts::kIndependent;
        case 2:
            return texts::kDependent;
        default:
            return std::nullopt;
    }
}

void show_word(platform::TextLabel& label, std::optional<std::string_view> word) {
    // A skipped word leaves the former one on screen.
    if (word) label.set_text(std::string(*word));
}

}  // namespace selector
