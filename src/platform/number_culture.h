#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How one culture writes numbers. Every number the system prints goes through
// the current culture; number lists are always read with the fixed English
// (United States) culture, typed single values with the current one.
class NumberCulture {
  public:
    // The fixed English (United States) culture, also the default one.
    static const NumberCulture& invariant();

    // Accepts "de-DE" and "de_DE"; nullopt for a culture we do not know.
    static std::optional<NumberCulture> for_tag(std::string_view tag);
    static std::vector<std::string> known_tags();

    const std::string& tag() const { return tag_; }
    const std::string& decimal_separator() const { return decimal_; }

    // The token rule: optional sign, digits with group separators accepted
    // after the first digit, an optional decimal part and exponent; the whole
    // trimmed text must be used up. "NaN", "Infinity" and "-Infinity" read as
    // the special values. nullopt when the text does not read.
    std::optional<double> parse(std::string_view text) const;

    // General form: at most 15 significant digits, no trailing zeros, exponent
    // form ('1E+15', '1.2E-07') when the decimal exponent is >= 15 or <= -5.
    std::string format_general(double value) const;
    // A single-precision value in the same general form with at most 7
    // significant digits (exponent form from 1E+07): "33.5", "12".
    std::string format_single(float value) const;
    // Exactly `decimals` decimals: the value is first cut to `significant`
    // digits (15 for a double, 7 for a single), then rounded; both steps send
    // an exact half away from zero, so 1.125 gives "1.13" and the single
    // 312159.25 "312159.30". No minus sign on a zero.
    std::string format_fixed(double value, int decimals, int significant = 15) const;

  private:
    NumberCulture(std::string tag, std::string decimal, std::vector<std::string> groups);

    std::string general_form(double value, int significant) const;

    std::string tag_;
    std::string decimal_;
    std::vector<std::string> groups_;  // first is the one a culture writes
};

// Four decimal places, an exact half of the double product going to the even
// neighbour; magnitudes of 1e16 and more (and NaN) come back unchanged.
double round_to_four_places(double value);
// The same rule at three places (the effect sizes).
double round_to_three_places(double value);

}  // namespace platform
