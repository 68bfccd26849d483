#pragma once

#include <array>
#include <string_view>

// The app's screens in their screen order (numbers from 0), and which field
// of the main menu's text record names each. A screen joins the app by a
// line here and its layout.
namespace shell {

struct ScreenEntry {
    std::string_view name;
    // The field of the main menu's record that names the screen's entry;
    // 0: not offered by the main menu.
    int menu_field = 0;
};

inline constexpr std::array kScreenOrder = {
    ScreenEntry{"ana2", 0},
    ScreenEntry{"workbench", 8},
    ScreenEntry{"slides", 9},
    ScreenEntry{"wizard_difference", 3},
    ScreenEntry{"wizard_relationship", 4},
    ScreenEntry{"wizard_model", 5},
    ScreenEntry{"cube_bars", 10},
    ScreenEntry{"sums_of_squares", 11},
    ScreenEntry{"tiles", 12},
};

}  // namespace shell
