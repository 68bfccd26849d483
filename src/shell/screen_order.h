#pragma once

#include <array>
#include <string_view>

// The app's screens in their screen order (numbers from 0), and what the
// main menu calls each. A screen joins the app by a line here and its layout.
namespace shell {

struct ScreenEntry {
    std::string_view name;
    std::string_view menu_title;  // empty: not offered by the main menu
};

inline constexpr std::array kScreenOrder = {
    ScreenEntry{"ana2", ""},
    ScreenEntry{"workbench", "Analysis workbench"},
    ScreenEntry{"slides", "How a test decides"},
};

}  // namespace shell
