#pragma once

#include <string_view>

// The wizards' fixed texts: the answers the labels show and the prompt before
// the first find. The test names and screen names live in the decision
// tables beside each wizard.
namespace selector::texts {

inline constexpr std::string_view kPrompt = "your test is";

inline constexpr std::string_view kIndependent = "independent";
inline constexpr std::string_view kDependent = "dependent";
inline constexpr std::string_view kParametric = "parametric";
inline constexpr std::string_view kNonParametric = "non-parametric";
inline constexpr std::string_view kCategoric = "categoric";
inline constexpr std::string_view kContinuous = "continuous";

}  // namespace selector::texts
