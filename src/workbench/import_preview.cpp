/*
 * Lays out a read data file as tickable columns and hands the ticked ones to the workbench. Bytes
 * are read first and then follow the same path as content already read; a file that was not read
 * or did not open ends in one shared refusal. The sheets held, the index of the one shown and the
 * column entries change together, because taking pairs entries with the sheet's columns by
 * position. Sheets are held only from a successful show until a cancel or refusal, and both
 * choosing and taking test for them first.
 */
#include "workbench/import_preview.h"

#include <memory>
#include <utility>

#include "platform/text.h"
#include "workbench/kod.h"
#include "workbench/sheet_import.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// Positions in texts::kImportPreviewWords and in the fields give_words splits, so the order must
// match both; a word inserted midway shifts those after it.
enum Word : std::size_t {
    kOneNumber,
    kNumbers,
    kMissing,
    kNotRead,
    kCell,
    kMore,
    kRefused,
    kUnopened,
    kNonePicked,
    kValueLabels,
    kEmptySheet,
    kJoin,
};

// The sentence with each "{k}" replaced by the k-th filling, in one pass:
// a filling that holds "{1}" (a cell's text) stays as it is.
std::string filled(std::string_view sentence, const std::vector<std::string>& fillings) {
    std::string out;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        // Places count from zero with one digit: "{0} of {1}" filled with "3" and "5" gives "3 of
        // 5". A digit without a filling, such as "{2}" there, stays as written.
        const bool place = sentence[i] == '{' && i + 2 < sentence.size() &&
                           sentence[i + 2] == '}' && sentence[i + 1] >= '0' &&
                           std::size_t(sentence[i + 1] - '0') < fillings.size();
        if (!place) {
            out += sentence[i];
            continue;
        }
        out += fillings[std::size_t(sentence[i + 1] - '0')];
        i += 2;
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += between;
        text += lines[i];
    }
    return text;
}

}  // namespace

ImportPreview::ImportPreview(platform::ScreenContext& context) : context_(context) {}

std::string ImportPreview::word(std::size_t which) const {
    // An absent or empty field falls back to the built-in word, so "a@@c" replaces the first and
    // third words only.
    if (which < words_.size() && !words_[which].empty()) return words_[which];
    return std::string(texts::kImportPreviewWords[which]);
}

void ImportPreview::give_words(std::string fields) {
    words_.clear();
    std::size_t start = 0;
    while (words_.size() < texts::kImportPreviewWords.size()) {
        const std::size_t at = fields.find('@', start);
        // After the last "@" the length is npos, which takes the rest of the text.
        words_.push_back(fields.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // The texts on show were written with the earlier words. Laying the sheet out again also sets
    // the ticks back to their defaults.
    if (!content_.sheets.empty()) show_sheet(shown_sheet_);
}

void ImportPreview::show(std::string_view name, ImportContent content) {
    name_ = std::string(name);
    content_ = std::move(content);
    file_name.set_text(name_);
    panel.show();
    if (!content_.problem.empty()) {
        context_.log.write("import preview: '" + name_ + "' was not read: " + content_.problem);
        refuse(filled(word(kRefused), {name_, content_.problem}));
        return;
    }
    std::vector<std::string> names;
    for (const PreviewSheet& sheet : content_.sheets) names.push_back(sheet.name);
    sheets.set_options(std::move(names));
    sheets.select(0);
    sheet_choice.set_shown(content_.sheets.size() > 1);
    // show_sheet reads the sheet with at(), so content without a problem must bring at least one.
    // read_import_content does, since it reports a problem when no column holds a number.
    show_sheet(0);
}

void ImportPreview::show_bytes(std::string_view name, std::string_view bytes) {
    show(name, read_import_content(bytes, context_.culture));
}

void ImportPreview::unreadable(std::string_view name) {
    name_ = std::string(name);
    file_name.set_text(name_);
    panel.show();
    context_.log.write("import preview: could not open '" + name_ + "'");
    refuse(filled(word(kUnopened), {name_}));
}

// Nothing to tick: the panel says why and take does nothing.
void ImportPreview::refuse(std::string why) {
    content_ = {};
    shown_sheet_ = 0;
    sheets.clear_options();
    sheet_choice.hide();
    clear_columns();
    note.set_text(std::move(why));
}

void ImportPreview::clear_columns() {
    std::vector<ImportColumnEntry*> all;
    // The pointers are gathered first, so the container does not change while it is walked by
    // index.
    for (std::size_t i = 0; i < columns.size(); ++i) all.push_back(&columns.at(i));
    columns.remove_all(all);
}

void ImportPreview::choose_sheet() {
    if (!panel.is_shown() || content_.sheets.empty()) return;
    const std::size_t chosen = sheets.selected_index();
    // This runs each frame: laying out an unchanged sheet again would undo the user's ticks.
    if (chosen != shown_sheet_ && chosen < content_.sheets.size()) show_sheet(chosen);
}

std::string ImportPreview::counts_of(const PreviewColumn& column) const {
    std::vector<std::string> parts;
    parts.push_back(column.numbers == 1 ? word(kOneNumber)
                                        : filled(word(kNumbers), {std::to_string(column.numbers)}));
    if (column.missing > 0)
        parts.push_back(filled(word(kMissing), {std::to_string(column.missing)}));
    if (column.not_read_count > 0) {
        std::vector<std::string> cells;
        for (const UnreadCell& cell : column.not_read)
            cells.push_back(filled(word(kCell), {std::to_string(cell.row), cell.text}));
        // With 5 cells not read and 3 kept, the last piece counts the other 2.
        if (column.not_read_count > column.not_read.size())
            cells.push_back(filled(
                word(kMore), {std::to_string(column.not_read_count - column.not_read.size())}));
        parts.push_back(filled(word(kNotRead), {joined(cells, texts::kTokenSeparator)}));
    }
    std::string counts = parts.front();
    // The text so far becomes filling {0} of the next join, and the new part {1}.
    for (std::size_t i = 1; i < parts.size(); ++i) counts = filled(word(kJoin), {counts, parts[i]});
    return counts;
}

void ImportPreview::show_sheet(std::size_t index) {
    shown_sheet_ = index;
    clear_columns();
    const PreviewSheet& sheet = content_.sheets.at(index);
    for (const PreviewColumn& column : sheet.columns) {
        auto entry = std::make_unique<ImportColumnEntry>();
        entry->heading.set_text(column.header.empty() ? column.place : column.header);
        entry->label.set_text(column.label);
        std::vector<std::string> codes;
        for (const auto& [code, label] : column.value_labels)
            codes.push_back(code + std::string(texts::kValueLabelJoin) + label);
        if (!codes.empty())
            entry->value_labels.set_text(
                filled(word(kValueLabels), {joined(codes, texts::kTokenSeparator)}));
        entry->first_rows.set_text(joined(column.first_cells, "\n"));
        entry->counts.set_text(counts_of(column));
        // A column without numbers starts unticked, but the user can still tick it.
        entry->picked.set_on(column.numbers > 0);
        columns.add(std::move(entry), column.place);
    }
    note.set_text(sheet.columns.empty() ? word(kEmptySheet) : std::string());
}

bool ImportPreview::take() {
    if (!panel.is_shown() || content_.sheets.empty()) return false;
    if (!workbench) {
        context_.log.write("import preview: no workbench to take the columns");
        return false;
    }
    PreviewSheet& sheet = content_.sheets.at(shown_sheet_);
    SheetColumns taken;
    for (std::size_t i = 0; i < columns.size() && i < sheet.columns.size(); ++i) {
        if (!columns.at(i).picked.is_on()) continue;
        PreviewColumn& column = sheet.columns[i];
        // Moving the values empties them in content_, which is fine because a take with any column
        // goes on to cancel().
        taken.columns.push_back(
            SavedRow{std::string(platform::trim(column.header)), std::move(column.values)});
    }
    // Nothing has been moved yet, so the sheet stays and the user can tick a column and take
    // again.
    if (taken.columns.empty()) {
        note.set_text(word(kNonePicked));
        return false;
    }
    workbench->take_sheet(name_, std::move(taken));
    cancel();
    return true;
}

// Also ends a successful take. The screen's words stay for the next file.
void ImportPreview::cancel() {
    panel.hide();
    sheet_choice.hide();
    note.set_text({});
    clear_columns();
    content_ = {};
    shown_sheet_ = 0;
}

}  // namespace workbench
