#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "guide/texts.h"

// Every language the guide pages speak, in one list: a language joins the
// app by its text table, its flag and a row here. The number is what the
// stored "lang" setting holds and the index into a page's tables and flags,
// so rows stand in number order and a shipped number never changes.
namespace guide {

enum class Direction { left_to_right, right_to_left };

struct LanguageRow {
    int number;
    // The language's code, as the locale names it.
    std::string_view code;
    // The language's name for itself, beside its flag.
    std::string_view own_name;
    Direction direction;
    // Resource names of its flag picture and its text table.
    std::string_view flag;
    std::string_view table;
    // The device language's English name that opens a fresh installation in
    // this language; empty: the device language never chooses it.
    std::string_view device;
};

inline constexpr std::array kLanguages = {
    LanguageRow{0, "de", "Deutsch", Direction::left_to_right, "flags/0.png", "text/0.txt", "German"},
    LanguageRow{1, "tr", "Türkçe", Direction::left_to_right, "flags/1.png", "text/1.txt", "Turkish"},
    LanguageRow{2, "es", "Español", Direction::left_to_right, "flags/2.png", "text/2.txt", "Spanish"},
    LanguageRow{3, "zh", "中文", Direction::left_to_right, "flags/3.png", "text/3.txt", "Chinese"},
    LanguageRow{4, "fr", "Français", Direction::left_to_right, "flags/4.png", "text/4.txt", "French"},
    LanguageRow{5, "ru", "Русский", Direction::left_to_right, "flags/5.png", "text/5.txt", "Russian"},
    LanguageRow{6, "ar", "العربية", Direction::right_to_left, "flags/6.png", "text/6.txt", "Arabic"},
    // The default language takes every device language without a row of its
    // own, so no device language names it.
    LanguageRow{7, "en", "English", Direction::left_to_right, "flags/7.png", "text/7.txt", ""},
};

// The language of a number; null beyond the list.
constexpr const LanguageRow* language_of(int number) {
    if (number < 0 || std::size_t(number) >= kLanguages.size()) return nullptr;
    return &kLanguages[std::size_t(number)];
}

// The language of a code ("en"); null when none has it.
constexpr const LanguageRow* language_coded(std::string_view code) {
    for (const LanguageRow& language : kLanguages)
        if (language.code == code) return &language;
    return nullptr;
}

namespace detail {
constexpr bool numbered_in_order() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].number != int(i)) return false;
    return true;
}
}  // namespace detail

static_assert(detail::numbered_in_order(), "a language's number is its place in the list");
// The automatic choice and the stored setting's default name these numbers.
static_assert(texts::kDefaultLanguage >= 0 && texts::kDefaultLanguage < int(kLanguages.size()));
static_assert(language_of(texts::kGermanLanguage)->device == texts::kGermanSystemLanguage);
static_assert(language_of(texts::kChineseLanguage)->device == texts::kChineseSystemLanguage);

}  // namespace guide
