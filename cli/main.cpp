#include <iostream>
#include <string_view>
#include <vector>

#include "cli_app.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return cli::run_cli(args, std::cout, std::cerr);
}
