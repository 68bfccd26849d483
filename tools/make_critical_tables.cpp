// Writes the critical-value tables into a resources folder:
//   make_critical_tables RESOURCE_DIR
// Run by scripts/make-critical-tables; the tables are then committed.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "guide/critical_tables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_critical_tables RESOURCE_DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const guide::CriticalTable& table : guide::critical_tables()) {
        std::filesystem::path path = root / table.resource;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << table.csv;
        if (!out.flush()) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
