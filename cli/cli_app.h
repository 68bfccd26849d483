#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli {

// Exit statuses of the command-line workbench.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailedRun = 1;
inline constexpr int kExitUsage = 2;

// The whole command line after the program name.
int run_cli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cli
