#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reading the public NIST Statistical Reference Datasets kept under
// tests/data/nist-strd: certified values in the header, data from line 61.
namespace testing_support {

inline std::string nist_path(const std::string& name) {
    return std::string(HYPOTEST_NIST_DIR) + "/" + name + ".dat";
}

inline std::vector<std::string> nist_lines(const std::string& name) {
    std::ifstream in(nist_path(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The two-column data block.
inline std::vector<std::pair<double, double>> nist_data(const std::string& name) {
    std::vector<std::pair<double, double>> rows;
    const std::vector<std::string> lines = nist_lines(name);
    for (std::size_t i = 60; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        double first = 0, second = 0;
        if (row >> first >> second) rows.emplace_back(first, second);
    }
    return rows;
}

// The numbers of the first header line that starts with `label` and holds
// numbers.
inline std::vector<double> nist_certified(const std::string& name, const std::string& label) {
    for (const std::string& line : nist_lines(name)) {
        std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, label.size(), label) != 0) continue;
        std::istringstream rest(line.substr(at + label.size()));
        std::vector<double> numbers;
        for (std::string word; rest >> word;) {
            try {
                numbers.push_back(std::stod(word));
            } catch (...) {
            }
        }
        if (!numbers.empty()) return numbers;
    }
    return {};
}

// Log relative error: the number of correct significant digits of `value`
// against `certified`, at most 15.
inline double lre(double value, double certified) {
    if (value == certified) return 15;
    double error =
        certified == 0 ? std::fabs(value) : std::fabs(value - certified) / std::fabs(certified);
    return std::min(15.0, -std::log10(error));
}

}  // namespace testing_support
