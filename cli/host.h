#pragma once

#include <string>

namespace cli {

// Where the app keeps its files for this user ($XDG_DATA_HOME/hypotest, or
// ~/.local/share/hypotest).
std::string default_data_folder();

}  // namespace cli
