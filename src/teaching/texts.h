#pragma once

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
