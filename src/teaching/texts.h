#pragma once

#include <cstddef>
#include <string_view>

// The teaching screens' fixed texts, in one place.
namespace teaching::texts {

// Category words of the two bar colours, and the categorical mode of a tie.
inline constexpr std::string_view kRedCategory = "Mısır";
inline constexpr std::string_view kBlueCategory = "Patlıcan";
inline constexpr std::string_view kTiedCategories = "Çift mod";

inline constexpr std::string_view kNoMode = "yok";
inline constexpr std::string_view kModeJoin = "ve";
inline constexpr std::string_view kWholeShare = "100";

inline constexpr std::string_view kRedLengthSuffix = " cm Mısır";
inline constexpr std::string_view kBlueLengthSuffix = " cm Patlıcan";
inline constexpr std::string_view kValueSeparator = " , ";
inline constexpr std::string_view kStepSuffix = " .adım";
// Every bar copy carries it, so clearing finds them all.
inline constexpr std::string_view kBarTag = "silinecekkup";

inline constexpr std::string_view kMedianCountLog = "toplam veri adedi ";
inline constexpr std::string_view kMedianMiddleLog = "ortadaki veri ";

// The worked steps of the sums-of-squares calculator.
inline constexpr std::string_view kStepOpen = " - (";
inline constexpr std::string_view kSquaredOver = "^2) / ";
inline constexpr std::string_view kTimes = "*";
inline constexpr std::string_view kOver = ") / ";

// The note under a calculator list whose read stopped, until the layout
// gives it in the screen's language: {0} a piece as typed, {1} a number in
// the lists' form; in kReadBeforeWords {0} is the count read.
inline constexpr std::string_view kEmptyListWords =
    "Nothing to read: type numbers separated by single spaces.";
inline constexpr std::string_view kLeadingSpaceWords =
    "The list starts with a space: single spaces go only between the numbers.";
inline constexpr std::string_view kDoubleSpaceWords =
    "Two spaces after \xE2\x80\x9C{0}\xE2\x80\x9D: single spaces separate the numbers.";
inline constexpr std::string_view kNotANumberWords =
    "\xE2\x80\x9C{0}\xE2\x80\x9D is not a number: write numbers like {1}, separated by single "
    "spaces.";
inline constexpr std::string_view kReadBeforeWords = "Numbers read before it: {0}.";
inline constexpr double kExampleNumber = 1.5;
// How much of a piece the note quotes.
inline constexpr std::size_t kPieceShown = 40;

// The summary line of a calculator list.
inline constexpr std::string_view kMeanLead = "#Mean: ";
inline constexpr std::string_view kModeLead = " | #Mode: ";
inline constexpr std::string_view kMedianLead = " | #Median: ";
inline constexpr std::string_view kVarianceLead = " | #Variance: ";
inline constexpr std::string_view kStandardDeviationLead = " | #Stn.Dev: ";
inline constexpr std::string_view kMaxLead = " | #Max: ";
inline constexpr std::string_view kLineEnd = " | ";
inline constexpr std::string_view kMinLead = "#Min: ";
inline constexpr std::string_view kRangeLead = " | #Range: ";

}  // namespace teaching::texts
