#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/number_culture.h"
#include "workbench/number_list.h"

// Lines that tell the user what a typed text reads as, so that a run never
// silently works on other numbers than the ones meant.
namespace workbench {

// A pasted column or row of cells (line breaks, carriage returns, tabs
// between the numbers) as a number list: the cells separated by single
// spaces, blank cells left out. nullopt for a text without any of those
// characters, which stays as typed.
std::optional<std::string> pasted_as_number_list(std::string_view text);

// How many numbers a values text holds and which of its pieces do not read:
// "4 numbers; not read: x", with a hint to write decimals with a point when
// an unread piece holds a comma. Empty for a blank text.
std::string number_list_summary(std::string_view text);
// The same from the text's scan (kept with texts::kTokensShown unread
// pieces), for a text known not to be blank.
std::string number_list_summary(const NumberList& list);

// In a culture that writes decimal commas, once for a text with any comma:
// lists use a decimal point, and what the first piece that reads with its
// comma as a thousands separator reads as ("...; 1,000 reads as 1000").
// Empty otherwise.
std::string decimal_comma_warning(std::string_view text, const platform::NumberCulture& culture);

// What a typed single value must be to be used.
enum class TypedValue {
    Number,  // any number in the current culture (the Z test's references)
    Median,  // a number other than NaN (the sign test's median)
    Count,   // a whole number, zero or more (the cells of the two-by-two table)
};

// The line under a typed value: what is needed while it is empty, why it
// cannot be read, or what it reads as when a separator looks misplaced
// ("1.5 reads as 15: this device writes decimals with ','"). Empty when it
// reads as typed.
std::string typed_value_note(std::string_view text, TypedValue kind,
                             const platform::NumberCulture& culture);

}  // namespace workbench
