#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli {

// hypotest-cli save NAME [options] [ROWNAME=VALUES]...
int save_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// hypotest-cli list [--data-folder DIR]
int list_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// hypotest-cli agree [--data-folder DIR]
int agree_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// hypotest-cli export FILE.xlsx|FILE.csv [--in-culture] [--open NAME] [options]
//                    [ROWNAME=VALUES]...
int export_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cli
