/*
 * Reads and writes numbers in the manner of a culture, which is a decimal mark and a list of group
 * separators. Parsing rewrites the typed text into a plain form with '.' and 'e' and leaves the
 * conversion to from_chars; group separators are accepted there but not written by the formatters.
 * Formatting first reduces the value to a Decimal, a digit string with a decimal exponent, then
 * places the mark and zeros as text. Two rounding helpers at the end work on doubles without any
 * text.
 */
#include "platform/number_culture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Lets "de_DE" stand for "de-DE". Case is left alone, so "de-de" stays unknown to for_tag.
std::string canonical_tag(std::string_view tag) {
    std::string out(tag);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// A digit text that from_chars called out of range: true when it is a tiny
// magnitude (which reads as zero) rather than a huge one (which fails).
// `plain` holds digits, at most one '.', and an optional 'e' exponent.
bool is_underflow(std::string_view plain) {
    // Works from the power of ten of the first non-zero digit: negative means tiny. "1e-400" gives
    // 1 - 0 - 1 - 400 = -400, so it reads as zero, while "0.5e400" gives -0 - 1 + 400 = 399 and
    // fails.
    std::size_t e = plain.find('e');
    std::string_view mantissa = plain.substr(0, e);
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = plain.substr(e + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (char c : digits) {
            // Capping at a billion keeps a very long exponent from overflowing, and leaves its
            // sign to decide the result.
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
        }
        if (negative) exponent = -exponent;
    }
    std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::size_t lead = whole.find_first_not_of('0');
    if (lead != std::string_view::npos) {
        return static_cast<std::int64_t>(whole.size() - lead) - 1 + exponent < 0;
    }
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    std::size_t first = fraction.find_first_not_of('0');
    return -static_cast<std::int64_t>(first) - 1 + exponent < 0;
}

// `plain` carries no sign, since parse has taken it off. Applying it last also gives an
// underflowed negative number its sign, as negative zero.
std::optional<double> from_plain(std::string_view plain, bool negative) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!is_underflow(plain)) return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc{} || ptr != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The common case of a number list: a piece that from_chars reads whole and
// that cannot be one of its own spellings (inf, nan) the token rule rejects.
std::optional<double> try_fast(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Requiring a digit or point after an optional minus keeps out "inf" and "-nan", which
    // from_chars would accept.
    std::size_t lead = text.front() == '-' ? 1 : 0;
    if (lead >= text.size() || !(is_ascii_digit(text[lead]) || text[lead] == '.'))
        return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Failing here is not final: text with group separators such as "1,234", or a value out of
    // range, goes on to the full parse.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The first `significant` decimal digits of a finite, non-zero value,
// correctly rounded, and the decimal exponent of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

Decimal decimal_digits(double value, int significant) {
    std::array<char, 48> buffer{};
    // One digit stands before the point, hence `significant - 1` places. 1234.5 at seven digits
    // prints as "1.234500e+03" and becomes digits "1234500" with exponent 3.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::scientific, significant - 1);
    std::string_view sci(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    Decimal decimal;
    decimal.negative = sci.front() == '-';
    if (decimal.negative) sci.remove_prefix(1);
    std::size_t e = sci.find('e');
    decimal.digits += sci[0];
    // With a single significant digit there is no point, and 'e' sits at index 1.
    if (e > 1) decimal.digits += sci.substr(2, e - 2);
    std::string_view exp_text = sci.substr(e + 1);
    // from_chars refuses a leading '+', so it is stepped over; a '-' is read.
    std::from_chars(exp_text.data() + (exp_text.front() == '+' ? 1 : 0),
                    exp_text.data() + exp_text.size(), decimal.exponent);
    return decimal;
}

// Every decimal digit of a finite double, unrounded: m·2^e with m odd has
// max(0, -e) decimal places, which fixed notation with that many places
// prints exactly.
std::string exact_digits(double value) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // frexp gives a fraction from 0.5 up to 1, so scaling by 2^53 makes it a whole number without
    // loss. The value must not be zero. For 0.75 the mantissa is 3·2^51 and the exponent 0, so 53
    // - 0 - 51 = 2 places.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int places = std::max(0, 53 - exponent - std::countr_zero(mantissa));
    // The extra 320 characters hold the sign, the point and the up to 309 whole digits of the
    // largest double.
    std::string text(static_cast<std::size_t>(places) + 320, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, places);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

// The first `significant` digits of a finite, non-zero value with an exact
// half (and all above it) going away from zero, as the fixed texts round:
// the single 312159.25 is 312159.3 at seven digits, not 312159.2.
Decimal decimal_digits_half_away(double value, int significant) {
    const std::string exact = exact_digits(value);
    Decimal decimal;
    decimal.negative = exact.front() == '-';
    std::string_view number(exact);
    if (decimal.negative) number.remove_prefix(1);
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string all(number.substr(0, point));
    if (point < number.size()) all += number.substr(point + 1);
    const std::size_t lead = all.find_first_not_of('0');
    // `point` counts the digits before the point and `lead` the zeros in front of the first
    // significant digit. For 0.0625 they are 1 and 2, so the exponent is 1 - 1 - 2 = -2.
    decimal.exponent = static_cast<int>(point) - 1 - static_cast<int>(lead);
    decimal.digits = all.substr(lead);
    const auto kept = static_cast<std::size_t>(significant);
    if (decimal.digits.size() <= kept) {
        decimal.digits.append(kept - decimal.digits.size(), '0');
        return decimal;
    }
    // Because the digits are exact, the first dropped one settles the rounding: 5 or more means at
    // least half.
    const bool up = decimal.digits[kept] >= '5';
    decimal.digits.resize(kept);
    if (!up) return decimal;
    std::size_t i = kept;
    while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
    if (i > 0) {
        ++decimal.digits[i - 1];
    } else {
        // All kept digits were nines. 99.75 at two digits goes from "99" to "00" to "100", is cut
        // to "10", and its exponent rises from 1 to 2.
        decimal.digits.insert(0, 1, '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

}  // namespace

NumberCulture::NumberCulture(std::string tag, std::string decimal, std::vector<std::string> groups)
    : tag_(std::move(tag)), decimal_(std::move(decimal)), groups_(std::move(groups)) {}

const NumberCulture& NumberCulture::invariant() {
    static const NumberCulture culture("en-US", ".", {","});
    return culture;
}

// Each tag here has its branch in for_tag; a culture added to one belongs in the other too.
std::vector<std::string> NumberCulture::known_tags() {
    return {"en-US", "en-GB", "de-DE", "tr-TR", "fr-FR", "es-ES", "it-IT", "ru-RU", "zh-CN"};
}

std::optional<NumberCulture> NumberCulture::for_tag(std::string_view tag) {
    std::string name = canonical_tag(tag);
    if (name == "en-US") return invariant();
    if (name == "en-GB" || name == "zh-CN") return NumberCulture(name, ".", {","});
    if (name == "de-DE" || name == "tr-TR" || name == "es-ES" || name == "it-IT") {
        return NumberCulture(name, ",", {"."});
    }
    // French writes a narrow no-break space between groups; typed text often
    // carries the ordinary no-break space instead, so both read.
    if (name == "fr-FR") {
        return NumberCulture(name, ",",
                             {std::string(kNarrowNoBreakSpace), std::string(kNoBreakSpace)});
    }
    if (name == "ru-RU") return NumberCulture(name, ",", {std::string(kNoBreakSpace)});
    return std::nullopt;
}

// Surrounding space is trimmed, then the whole text must be used up; anything left over gives
// nullopt.
std::optional<double> NumberCulture::parse(std::string_view text) const {
    text = trim(text);
    // Only for cultures with a decimal point: in de-DE "1.234" means 1234, which from_chars would
    // read as 1.234.
    if (decimal_ == ".") {
        if (auto fast = try_fast(text)) return fast;
    }
    // The three names match exactly, case included, and before any sign is taken, so "+Infinity"
    // is refused.
    if (text == kNaN) return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<double>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<double>::infinity();

    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string plain;
    plain.reserve(text.size());
    bool any_digit = false;
    auto group_at = [&](std::size_t at) -> std::size_t {
        for (const std::string& g : groups_) {
            // A separator can be several bytes long, as the no-break spaces are, so its length is
            // returned for the caller to skip.
            if (text.substr(at).starts_with(g)) return g.size();
        }
        return 0;
    };
    while (i < text.size()) {
        if (is_ascii_digit(text[i])) {
            plain += text[i++];
            // Separators count only after a first digit, and their spacing is not checked: with a
            // comma as separator "1,2,3" reads as 123, while ",5" is refused.
            any_digit = true;
        } else if (std::size_t g = any_digit ? group_at(i) : 0) {
            i += g;
        } else {
            break;
        }
    }
    if (text.substr(i).starts_with(decimal_)) {
        i += decimal_.size();
        plain += '.';
        // No separators are looked for after the decimal mark, so "1,5.000" in de-DE stops at the
        // '.' and is refused.
        while (i < text.size() && is_ascii_digit(text[i])) {
            plain += text[i++];
            any_digit = true;
        }
    }
    if (!any_digit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Written in lower case whatever was typed, because is_underflow searches for 'e'.
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        std::size_t digits = 0;
        while (i < text.size() && is_ascii_digit(text[i])) {
            plain += text[i++];
            ++digits;
        }
        // An exponent mark needs digits after it: "1e" and "1e+" are refused instead of being read
        // as 1.
        if (digits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return from_plain(plain, negative);
}

std::string NumberCulture::format_general(double value) const {
    return general_form(value, 15);
}

std::string NumberCulture::format_single(float value) const {
    // Widening a float to double is exact but shows its binary error; seven digits hide it, so
    // 0.1f prints as "0.1".
    return general_form(static_cast<double>(value), 7);
}

std::string NumberCulture::general_form(double value, int significant) const {
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    if (value == 0) return "0";  // negative zero too

    Decimal decimal = decimal_digits(value, significant);
    std::string& digits = decimal.digits;
    int exponent = decimal.exponent;
    // The value is not zero, so the first digit is non-zero and at least one digit remains.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = decimal.negative ? "-" : "";
    // Scientific form starts where the whole digits outnumber the significant ones, or below
    // 0.0001. At 15 digits 1e15 becomes "1E+15"; 0.0001 stays as it is and 0.00001 becomes
    // "1E-05", its exponent padded to two digits.
    if (exponent >= significant || exponent <= -5) {
        out += digits[0];
        if (digits.size() > 1) out += decimal_ + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (exponent >= 0) {
        auto whole = static_cast<std::size_t>(exponent) + 1;
        // Puts back zeros stripped above: 1200 is "12" with exponent 3, so four whole digits are
        // needed and two zeros follow.
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + decimal_ + digits.substr(whole);
        }
    } else {
        out += "0" + decimal_ + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

std::string NumberCulture::format_fixed(double value, int decimals, int significant) const {
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    std::string digits = "0";
    int whole = 1;  // digits before the decimal point
    bool negative = false;
    if (value != 0) {
        // Rounds twice: to `significant` digits here, then to `decimals` places below. Digits
        // beyond the significant ones come out as zeros, so 123456789 at seven digits and no
        // decimals gives "123456800".
        Decimal decimal = decimal_digits_half_away(value, significant);
        digits = std::move(decimal.digits);
        whole = decimal.exponent + 1;
        negative = decimal.negative;
    }
    if (whole < 1) {
        // Leading zeros give a small number its one whole digit. 0.125 at seven digits is
        // "1250000" with `whole` 0; it becomes "01250000", and two decimals then give "0.13".
        digits.insert(0, static_cast<std::size_t>(1 - whole), '0');
        whole = 1;
    }
    auto kept = static_cast<std::size_t>(whole + decimals);
    // Padding to one digit past the kept ones makes digits[kept] valid to read.
    if (digits.size() <= kept) digits.append(kept + 1 - digits.size(), '0');
    // The first dropped digit decides; a 5 followed by nothing is the half,
    // which goes away from zero like everything above it.
    bool up = digits[kept] >= '5';
    digits.resize(kept);
    if (up) {
        std::size_t i = kept;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            // The carry ran through every digit, so the whole part grows by one: 9.96 at one
            // decimal turns "99" into "100" and prints "10.0".
            ++whole;
        } else {
            ++digits[i - 1];
        }
    }
    std::string integer = digits.substr(0, static_cast<std::size_t>(whole));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    // A negative number that rounds to nothing loses its sign: -0.001 at two decimals is "0.00".
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += integer;
    if (decimals > 0) out += decimal_ + digits.substr(static_cast<std::size_t>(whole));
    return out;
}

namespace {

double round_half_even_at(double value, double scale) {
    // Doubles of this size have no fractional part left to round. Written as a negated comparison,
    // the test also returns NaN unchanged.
    if (!(std::fabs(value) < 1e16)) return value;
    double product = value * scale;
    double rounded = std::round(product);  // halves away from zero...
    if (std::fabs(product - std::trunc(product)) == 0.5) {
        // Halving, rounding and doubling can only give an even number. 0.03125 at four places is
        // 312.5; half of it, 156.25, rounds to 156, so the result is 0.0312 where std::round alone
        // would give 0.0313.
        rounded = 2.0 * std::round(product / 2.0);  // ...so an exact half goes to even
    }
    return rounded / scale;
}

}  // namespace

double round_to_four_places(double value) {
    return round_half_even_at(value, 10000.0);
}

double round_to_three_places(double value) {
    return round_half_even_at(value, 1000.0);
}

}  // namespace platform
