#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli {

// hypotest-cli call CLASS [--culture TAG] [--seed N] [--system-language NAME]
//                         [--setting KEY=VALUE]...
//                         [--set FIELD=VALUE]... OPERATION... [--show FIELD]...
int call_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cli
