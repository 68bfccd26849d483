/*
 * Decides which data-set rows to select for the test whose panel is shown, and selects them. Each
 * row's text and toggle flags are boiled down to a RowStanding; rows_to_select weighs these
 * without touching the workbench, and select_fitting_rows applies the indices it returns. Rows are
 * only added to the selection here.
 */
#include "workbench/auto_selection.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"
#include "workbench/kod.h"
#include "workbench/number_list.h"
#include "workbench/selection_fit.h"
#include "workbench/workbench_tests.h"

namespace workbench {

bool holds_values(std::string_view values) {
    std::size_t start = 0;
    while (start <= values.size()) {
        // Pieces end at single spaces, so a run of spaces gives empty pieces. A last piece without
        // a space ends at the text's end, and start then moves past size(), which ends the loop.
        std::size_t end = values.find(' ', start);
        if (end == std::string_view::npos) end = values.size();
        const std::optional<double> value =
            read_list_number(platform::trim(values.substr(start, end - start)));
        // A missing-value marker reads as a number but does not count, so a row of nothing but
        // markers holds no values.
        if (value && *value != kMissingValue) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::size_t> rows_to_select(Requirement requirement,
                                        std::span<const RowStanding> rows) {
    const auto selected = std::size_t(std::count_if(
        rows.begin(), rows.end(), [](const RowStanding& row) { return row.selected; }));
    const auto with_values = std::size_t(std::count_if(
        rows.begin(), rows.end(), [](const RowStanding& row) { return row.holds_values; }));
    const bool users = std::any_of(rows.begin(), rows.end(), [](const RowStanding& row) {
        return row.selected && row.picked;
    });
    // One picked row among the selected ones is enough to make the selection the user's. It is
    // left alone only while its size fits; otherwise it may still be added to.
    if ((users && selection_fits(requirement, selected)) ||
        !selection_fits(requirement, with_values))
        return {};
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].holds_values || rows[i].selected) continue;
        // One declined row cancels the whole addition, not just its own part.
        if (rows[i].declined) return {};
        chosen.push_back(i);
    }
    // Selected rows without values count here too. With exactly two sets required, two unselected
    // rows with values and an empty row selected by hand give 1 + 2 = 3, so nothing is added.
    if (chosen.empty() || !selection_fits(requirement, selected + chosen.size())) return {};
    return chosen;
}

// Rows are selected as a tap on each would select them, but their fields
// keep what the user is typing: the entries take the texts tidied.
void kod::select_fitting_rows() {
    const WorkbenchTest* shown = nullptr;
    for (const WorkbenchTest& test : workbench_tests()) {
        if (test_panel_at(position_of(test)).is_shown()) {
            shown = &test;
            break;
        }
    }
    if (!shown || !shown->data_sets) return;
    // Standings are pushed in deg_parent's order, so the returned indices address deg_parent
    // directly.
    std::vector<RowStanding> rows;
    for (std::size_t i = 0; i < deg_parent.size(); ++i) {
        const sayvever& toggle = deg_parent.at(i).toggle;
        rows.push_back(RowStanding{holds_values(toggle.al->view()), toggle.onay, toggle.picked,
                                   toggle.declined});
    }
    for (std::size_t i : rows_to_select(*shown->data_sets, rows))
        deg_parent.at(i).toggle.select_as_typed();
}

}  // namespace workbench
