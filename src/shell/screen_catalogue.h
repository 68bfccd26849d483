#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every screen of the app, in its screen order (numbers from 0): its name,
// its kind, the text record it shows (by the record's field 0, so a record
// added anywhere in the tables shifts nothing), its group in the guide index
// or the main menu and its place in the main menu. The screen order, the main menu, the guide
// index and the wizards' targets all come from here; a guide page is one row
// and its record, with no layout of its own.
namespace shell {

enum class ScreenKind {
    menu,        // a screen with a layout of its own
    guide_page,  // made from the one guide-page layout and its record
};

struct ScreenRow {
    std::string_view name;
    ScreenKind kind = ScreenKind::menu;
    // Field 0 of the screen's record in every text table; empty: the screen
    // fills no texts of its own record.
    std::string_view record;
    // The screen's group where a list shows it: for a guide page the field
    // of the guide index's record that heads it, for an entry of the main
    // menu the field of the menu's record that heads it. 0 elsewhere.
    int group = 0;
    // The field of the main menu's record that names the screen's entry;
    // 0: not offered by the main menu.
    int menu_field = 0;
};

namespace detail {
constexpr ScreenRow page(std::string_view name, int group) {
    return ScreenRow{name, ScreenKind::guide_page, name, group, 0};
}
}  // namespace detail

// The guide index's group headings (fields of its record).
inline constexpr int kOneSample = 3;
inline constexpr int kTwoIndependent = 4;
inline constexpr int kTwoDependent = 5;
inline constexpr int kSeveralIndependent = 6;
inline constexpr int kSeveralDependent = 7;
inline constexpr int kRelationships = 8;

// The main menu's group headings (fields of its record), in the order the
// menu shows them: the wizards that name a test, what teaches, the
// workbench, the exercises and the rest. Field 19 heads the language and
// text-size controls.
inline constexpr int kChooseATest = 14;
inline constexpr int kLearn = 15;
inline constexpr int kRun = 16;
inline constexpr int kPractise = 17;
inline constexpr int kMore = 18;
inline constexpr int kMenuSettingsHeading = 19;

inline constexpr std::array kScreens = {
    ScreenRow{"ana2", ScreenKind::menu, "ana2", 0, 0},
    ScreenRow{"workbench", ScreenKind::menu, "", kRun, 8},
    ScreenRow{"slides", ScreenKind::menu, "", kLearn, 9},
    ScreenRow{"wizard_difference", ScreenKind::menu, "wizard_difference", kChooseATest, 3},
    ScreenRow{"wizard_relationship", ScreenKind::menu, "wizard_relationship", kChooseATest, 4},
    ScreenRow{"wizard_model", ScreenKind::menu, "wizard_model", kChooseATest, 5},
    ScreenRow{"guide_index", ScreenKind::menu, "guide_index", kLearn, 6},
    ScreenRow{"critical_values", ScreenKind::menu, "critical_values", kLearn, 7},
    detail::page("1_par", kOneSample),
    detail::page("1_nonpar", kOneSample),
    detail::page("1_kat", kOneSample),
    detail::page("2_par", kTwoIndependent),
    detail::page("2_nonpar", kTwoIndependent),
    detail::page("2_kat", kTwoIndependent),
    detail::page("2b_par", kTwoDependent),
    detail::page("2b_nonpar", kTwoDependent),
    detail::page("2b_kat", kTwoDependent),
    detail::page("3_par", kSeveralIndependent),
    detail::page("3_nonpar", kSeveralIndependent),
    detail::page("3_kat", kSeveralIndependent),
    detail::page("3b_par", kSeveralDependent),
    detail::page("3b_nonpar", kSeveralDependent),
    detail::page("3b_kar", kSeveralDependent),
    detail::page("il_par", kRelationships),
    detail::page("il_nonpar", kRelationships),
    detail::page("il_bas_reg", kRelationships),
    detail::page("il_loj", kRelationships),
    detail::page("il_loj 1", kRelationships),
    detail::page("il_mul_reg", kRelationships),
    ScreenRow{"cube_bars", ScreenKind::menu, "cube_bars", kPractise, 10},
    ScreenRow{"sums_of_squares", ScreenKind::menu, "sums_of_squares", kPractise, 11},
    ScreenRow{"tiles", ScreenKind::menu, "tiles", kMore, 12},
};

// Records that no one screen owns: the controls every guide page shares and
// the plots beside the workbench's report.
inline constexpr std::string_view kGuideControlsRecord = "guide_controls";
inline constexpr std::string_view kWorkbenchPlotsRecord = "workbench_plots";

// The guide index's record names the pages from this field on, one field
// each, in the order of the guide pages here.
inline constexpr int kGuideIndexFirstEntry = 9;

// The row of a screen; null when the app has no screen of that name.
constexpr const ScreenRow* screen_named(std::string_view name) {
    for (const ScreenRow& row : kScreens)
        if (row.name == name) return &row;
    return nullptr;
}

// A screen's number in the screen order; -1 when there is none.
constexpr int screen_number(std::string_view name) {
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (kScreens[i].name == name) return static_cast<int>(i);
    return -1;
}

constexpr std::size_t guide_page_count() {
    std::size_t count = 0;
    for (const ScreenRow& row : kScreens) count += row.kind == ScreenKind::guide_page;
    return count;
}

}  // namespace shell
