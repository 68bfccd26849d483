#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/text.h"
#include "workbench/import_content.h"
#include "workbench/input_notes.h"
#include "workbench/kod.h"
#include "workbench/sheet_import.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

// Rows added from a file and rows taken away, the selection text following
// renamed rows, and the lines under the typed values.
namespace workbench {
namespace {

std::string data_set_count(std::size_t count) {
    if (count == 1) return std::string(texts::kImportedOneSet);
    return std::to_string(count) + std::string(texts::kImportedSetsSuffix);
}

}  // namespace

void kod::watch_typed_values() {
    const std::span<const TypedInput> typed = typed_inputs();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed_field(i).observe([this, i, kind = typed[i].kind] {
            typed_note(i).set_text(typed_value_note(typed_field(i).text(), kind, context_.culture));
        });
    }
}

void kod::explain_typed_values() {
    const std::span<const TypedInput> typed = typed_inputs();
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed_note(i).set_text(
            typed_value_note(typed_field(i).text(), typed[i].kind, context_.culture));
}

void kod::rebuild_selection_text() {
    std::string text;
    // Every name gets a space before it, the first included: "a" and "b" give " a b".
    for (const std::string& name : ad) text += ' ' + name;
    secim_kutusu.set_text(std::move(text));
}

// The row's own entry, found as an edit finds it; other rows of the same
// name keep theirs.
std::optional<std::size_t> kod::own_entry(const sayvever& row) const {
    std::optional<std::size_t> position = selection_owners.position_of(&row, ad.size());
    if (!position) {
        const std::string_view name = platform::trim(row.ad->text());
        const std::string_view values = platform::trim(row.al->text());
        for (std::size_t i = 0; i < ad.size() && i < veriler.size(); ++i) {
            if (ad[i] == name && veriler[i] == values) {
                position = i;
                break;
            }
        }
    }
    if (!position || *position >= veriler.size()) return std::nullopt;
    return position;
}

// Exactly the row's own entry leaves.
void kod::remove_own_entry(const sayvever& row) {
    const std::optional<std::size_t> position = own_entry(row);
    if (!position) return;
    const bool owned = selection_owners.rows().size() == ad.size();
    ad.erase(ad.begin() + std::ptrdiff_t(*position));
    veriler.erase(veriler.begin() + std::ptrdiff_t(*position));
    if (owned) selection_owners.removed(*position);
    rebuild_selection_text();
    explain_selection();
}

// The user's deletion, which the undo bar offers to take back.
void kod::delete_row(std::int32_t index) {
    if (index < 0 || std::size_t(index) >= deg_parent.size()) {
        context_.log.write("workbench: no row " + std::to_string(index) + " to delete");
        return;
    }
    DeletedRow step = row_as_it_stands(std::size_t(index));
    remove_row(std::size_t(index));
    step.selection_after = secim_kutusu.text();
    offer_undo(step.name.empty() ? std::string(texts::kDeletedUnnamedRow)
                                 : std::string(texts::kDeletedRowStart) + step.name);
    undo_steps.push(std::move(step));
}

void kod::remove_row(std::size_t position) {
    DataSetRow& row = deg_parent.at(position);
    if (row.toggle.onay) remove_own_entry(row.toggle);
    std::erase_if(textler, [&row](const platform::InputField* field) {
        return field == &row.fields.ad || field == &row.fields.veri;
    });
    deg_parent.remove(row);
}

// Rows that hold nothing yet and are not selected (the first row of a fresh
// screen) give way to the file's columns; every other row stays.
bool kod::import_sheet(std::string_view file_name, std::string_view text) {
    return take_sheet(file_name, read_sheet_columns(text, context_.culture));
}

bool kod::take_sheet(std::string_view file_name, SheetColumns&& sheet) {
    if (!sheet.problem.empty()) {
        import_note.set_text(std::string(texts::kImportFailedStart) + std::string(file_name) +
                             std::string(texts::kImportFailedSeparator) + sheet.problem +
                             std::string(texts::kSentenceEnd));
        context_.log.write("workbench: import of '" + std::string(file_name) +
                           "': " + sheet.problem);
        return false;
    }
    for (std::size_t i = deg_parent.size(); i-- > 0;) {
        const DataSetRow& row = deg_parent.at(i);
        if (!row.toggle.onay && platform::trim(row.fields.veri.text()).empty()) remove_row(i);
    }
    for (SavedRow& column : sheet.columns) {
        if (column.name.empty()) {
            dekle();
            deg_parent.at(deg_parent.size() - 1).fields.veri.set_text(std::move(column.values));
        } else {
            make_row(std::move(column.name), std::move(column.values));
        }
    }
    import_note.set_text(std::string(texts::kImportedStart) + data_set_count(sheet.columns.size()) +
                         std::string(texts::kImportedFrom) + std::string(file_name) +
                         std::string(texts::kSentenceEnd));
    return true;
}

namespace {

// A block copied from a spreadsheet read as its grid, so that a blank cell
// keeps its place as a missing value and paired columns stay in step; each
// column that holds a number becomes a data set.
SheetColumns pasted_columns(std::string_view text, const platform::NumberCulture& culture) {
    ImportContent content = read_import_content(text, culture);
    SheetColumns sheet;
    sheet.problem = std::move(content.problem);
    if (!sheet.problem.empty() || content.sheets.empty()) return sheet;
    for (PreviewColumn& column : content.sheets.front().columns) {
        if (column.numbers == 0) continue;
        sheet.columns.push_back(
            SavedRow{std::string(platform::trim(column.header)), std::move(column.values)});
    }
    return sheet;
}

}  // namespace

bool kod::paste_sets() {
    const std::string text = context_.system.pasted_text();
    if (platform::trim(text).empty()) {
        import_note.set_text(std::string(texts::kClipboardEmpty));
        return false;
    }
    return take_sheet(texts::kClipboardSource, pasted_columns(text, context_.culture));
}

void kod::import_unreadable(std::string_view file_name) {
    import_note.set_text(std::string(texts::kCannotOpenStart) + std::string(file_name) +
                         std::string(texts::kSentenceEnd));
    context_.log.write("workbench: could not open '" + std::string(file_name) + "' for import");
}

}  // namespace workbench
