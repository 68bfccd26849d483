/*
 * Sets the file guard before any argument is looked at, then passes everything after the program
 * name to run_cli.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "bus_error_guard.h"
#include "cli_app.h"

int main(int argc, char** argv) {
    cli::guard_against_cut_files();
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return cli::run_cli(args, std::cout, std::cerr);
}
