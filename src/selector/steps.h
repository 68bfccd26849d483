#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls.h"

// Steps and label words the three wizards share.
namespace selector {

// 1 -> 2 -> 3 -> 1; a value outside 1 to 3 stays.
void step_kind_up(std::int32_t& kind);
// 3 -> 2 -> 1 -> 3; a value outside 1 to 3 stays.
void step_kind_down(std::int32_t& kind);
// 1 <-> 2; any other value stays.
void swap_one_two(std::int32_t& value);
// Count - 1, never below 1.
void step_count_down(std::int32_t& count);
// Count + 1; the largest count stays where it is rather than wrap around.
void step_count_up(std::int32_t& count);

// "parametric", "non-parametric" or "categoric" for 1, 2, 3.
std::optional<std::string_view> kind_word(std::int32_t kind);
// "continuous" or "categoric" for 1, 2.
std::optional<std::string_view> variable_kind_word(std::int32_t kind);
// "independent" or "dependent" for 1, 2.
std::optional<std::string_view> dependency_word(std::int32_t dependency);

// Sets the label when there is a word; otherwise it keeps its text.
void show_word(platform::TextLabel& label, std::optional<std::string_view> word);

// One row of a decision table: what a find names.
struct Choice {
    std::string_view test_name;
    std::string_view screen_name;
};

}  // namespace selector
