#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli {

// hypotest-cli run RUNNER [options] [NAME=VALUES]...
int run_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cli
