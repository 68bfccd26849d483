#pragma once

#include <array>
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

// One text table and one flag per language, by language number.
inline constexpr std::array<std::string_view, 8> kLanguageTables = {
    "text/0.txt", "text/1.txt", "text/2.txt", "text/3.txt",
    "text/4.txt", "text/5.txt", "text/6.txt", "text/7.txt"};
inline constexpr std::array<std::string_view, 8> kLanguageFlags = {
    "flags/0.png", "flags/1.png", "flags/2.png", "flags/3.png",
    "flags/4.png", "flags/5.png", "flags/6.png", "flags/7.png"};

// Each language's own name, shown beside its flag, by language number.
inline constexpr std::array<std::string_view, 8> kLanguageNames = {
    "Deutsch", "Türkçe", "Español", "中文", "Français", "Русский", "العربية", "English"};
// The one language written right to left: its pages are mirrored.
inline constexpr int kArabicLanguage = 6;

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
inline constexpr std::string_view kListingNotWritten = "the numbered listing could not be written";
inline constexpr std::string_view kNoGridResource = "no grid resource ";
// "the grid of 'g.csv' is not written out: its text would take 382 MiB of
// memory, and 120 MiB is free"
inline constexpr std::string_view kGridTextStart = "the grid of '";
inline constexpr std::string_view kGridTextNeeds = "' is not written out: its text would take ";
inline constexpr std::string_view kGridTextFree = " of memory, and ";
inline constexpr std::string_view kGridTextEnd = " is free";

// The guide pages, in the order of their records (1 to 21) in every table.
inline constexpr std::array<std::string_view, 21> kGuidePages = {
    "1_par",     "1_nonpar", "1_kat",     "2_par",      "2_nonpar", "2_kat",    "2b_par",
    "2b_nonpar", "2b_kat",   "3_par",     "3_nonpar",   "3_kat",    "3b_par",   "3b_nonpar",
    "3b_kar",    "il_par",   "il_nonpar", "il_bas_reg", "il_loj",   "il_loj 1", "il_mul_reg"};
inline constexpr int kFirstGuideRecord = 1;
// A guide record's fields: 0 names the page, 1 to 19 fill its labels.
inline constexpr int kGuideFieldCount = 20;

}  // namespace guide::texts
