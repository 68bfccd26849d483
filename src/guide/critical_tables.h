#pragma once

#include <string>
#include <string_view>
#include <vector>

// The critical-value tables of the tables screen, as comma-separated texts
// computed from the statistics layer. They ship as resources (written once by
// scripts/make-critical-tables); a test checks the shipped files against
// these texts.
namespace guide {

struct CriticalTable {
    std::string_view resource;  // its name among the shipped resources
    std::string csv;            // its whole text, one line feed after each line
};

// Two-tailed t (its last row the normal's z), upper-tail chi-square,
// upper-tail F at 0.10, 0.05 and 0.01, and the standard normal's cumulative
// probabilities.
std::vector<CriticalTable> critical_tables();

}  // namespace guide
