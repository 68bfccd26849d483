#pragma once

#include <string_view>

// The guide pages' fixed texts, setting keys and resource names, in one place.
namespace guide::texts {

inline constexpr std::string_view kLanguageKey = "lang";
inline constexpr std::string_view kFontSizeKey = "font_size";
inline constexpr int kDefaultLanguage = 7;
inline constexpr int kDefaultFontSize = 90;
inline constexpr int kFontStep = 3;

// Language numbers the automatic choice gives, by the device's language.
inline constexpr int kGermanLanguage = 0;
inline constexpr int kChineseLanguage = 3;
inline constexpr std::string_view kGermanSystemLanguage = "German";
inline constexpr std::string_view kChineseSystemLanguage = "Chinese";

// The store page belongs to the publisher's listing, so it is a setting; the
// placeholder stands in until a real listing sets it.
inline constexpr std::string_view kStoreLinkKey = "store/page_link";
inline constexpr std::string_view kPlaceholderStoreLink =
    "https://play.google.com/store/apps/details?id=org.hypotest.app";

// The authoring listing, relative to the working directory.
inline constexpr std::string_view kListingPath = "Assets/Resources/nolar.txt";
inline constexpr std::string_view kListingRecordPrefix = "DATA KOD_";

// Diagnostic log lines.
inline constexpr std::string_view kNoTableForLanguage = "no text table for language ";
inline constexpr std::string_view kStoredLanguageReplaced =
    "the default language replaces the stored one, which has no text table: ";
inline constexpr std::string_view kListingNotWritten = "the numbered listing could not be written";
inline constexpr std::string_view kNoGridResource = "no grid resource ";
// "the grid of 'g.csv' is not written out: its text would take 382 MiB of
// memory, and 120 MiB is free"
inline constexpr std::string_view kGridTextStart = "the grid of '";
inline constexpr std::string_view kGridTextNeeds = "' is not written out: its text would take ";
inline constexpr std::string_view kGridTextFree = " of memory, and ";
inline constexpr std::string_view kGridTextEnd = " is free";

// A guide record's fields: 0 names the page, 1 to 19 fill its labels.
inline constexpr int kGuideFieldCount = 20;

}  // namespace guide::texts
