#pragma once

#include <QString>
#include <string_view>

#include "platform/number_culture.h"

namespace documents {

// The report as an HTML table for a word processor: each pair of a label
// and its value (a report line may hold several, "n:  6  Missing: 0"; a
// value keeps its error, "3 ± 0.7", and its remark in brackets, "(5 dof)")
// in a row of two cells; a heading line ("# Test Values", "-----Name-----") as a
// heading across both; any other line (the data sets used, the tails, the
// verdict) across both cells. Empty lines are left out.
QString report_table_html(std::string_view report, const platform::NumberCulture& culture);

}  // namespace documents
