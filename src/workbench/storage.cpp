#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sheet.h"
#include "workbench/kod.h"
#include "workbench/saved_files.h"
#include "workbench/texts.h"

// Saving and reopening the rows, the result files, the agreement and the
// spreadsheet export of the workbench.
namespace workbench {
namespace {

constexpr std::array<platform::InputField kod::*, 4> kCellFields = {&kod::af, &kod::at, &kod::bf,
                                                                    &kod::bt};

std::string data_set_file(std::string_view dosyaad) {
    return std::string(dosyaad) + std::string(texts::kDataSetSuffix);
}

std::string cell_file(std::string_view dosyaad, std::size_t cell) {
    return std::string(dosyaad) + std::string(texts::kCellFileSuffixes[cell]);
}

}  // namespace

std::optional<std::string> kod::save_name_problem(std::string_view dosyaad) const {
    // A name free of separators cannot leave the folder; ".." is refused as
    // well so that no save name ever reads as a way up.
    if (dosyaad.find("..") != std::string_view::npos) return std::string(texts::kNameWithDots);
    if (auto problem = platform::file_name_problem(data_set_file(dosyaad))) return problem;
    for (std::size_t cell = 0; cell < kCellFields.size(); ++cell) {
        if (auto problem = platform::file_name_problem(cell_file(dosyaad, cell))) return problem;
    }
    return std::nullopt;
}

// A failed write ends the operation that asked for it; the label tells the
// user which file, the log keeps the rest.
bool kod::write_file(std::string_view name, std::string_view text) {
    if (context_.files.write_text(name, text)) return true;
    kayitadi.set_text(std::string(texts::kWriteFailedPrefix) + std::string(name));
    context_.log.write("storage: writing '" + std::string(name) + "' failed");
    return false;
}

StorageStatus kod::yazilankaydet() {
    return save_and_confirm(dad);
}

StorageStatus kod::otokaydet2(std::string_view dosyaad) {
    if (textler.empty()) return StorageStatus::NothingToSave;
    if (auto problem = save_name_problem(dosyaad)) {
        kayitadi.set_text(std::string(texts::kNameRefusedPrefix) + *problem +
                          std::string(texts::kNameRefusedSuffix));
        context_.log.write("storage: refused the save name '" + std::string(dosyaad) + "'");
        return StorageStatus::NameRefused;
    }
    // A refusal shown earlier no longer holds once a save goes through.
    if (kayitadi.text().starts_with(texts::kNotSavedStart)) kayitadi.set_text("");

    std::vector<std::string> fields;
    for (const platform::InputField* field : textler) fields.push_back(field->text());
    if (!write_file(data_set_file(dosyaad), data_set_text(fields)))
        return StorageStatus::WriteFailed;
    for (std::size_t cell = 0; cell < kCellFields.size(); ++cell) {
        if (!write_file(cell_file(dosyaad, cell), (this->*kCellFields[cell]).text()))
            return StorageStatus::WriteFailed;
    }
    std::optional<std::string> names = context_.files.read_text(texts::kNamesFile);
    if (!names) return StorageStatus::NotListed;
    if (!write_file(texts::kNamesFile,
                    *names + std::string(texts::kFieldSeparator) + std::string(dosyaad))) {
        return StorageStatus::WriteFailed;
    }
    listele();
    return StorageStatus::Done;
}

void kod::listele() {
    Maindropdown.clear_options();
    std::optional<std::string> names = context_.files.read_text(texts::kNamesFile);
    if (!names) return;
    for (std::string& name : saved_names(*names)) Maindropdown.add_option(std::move(name));
}

void kod::secileniac() {
    std::string chosen(Maindropdown.selected_text());
    if (!chosen.empty()) otoac2(chosen);
}

// Empties textler and removes every row; then makes the rows of the
// data-set file, when there is one.
bool kod::replace_rows(std::string_view dosyaad) {
    remove_all_rows();

    std::optional<std::string> text = context_.files.read_text(data_set_file(dosyaad));
    if (!text) return false;
    for (const SavedRow& saved : data_set_rows(*text)) {
        auto row = std::make_unique<DataSetRow>(deg_go, context_.objects);
        row->fields.ad.set_text(saved.name);
        row->fields.veri.set_text(saved.values);
        DataSetRow& made = deg_parent.add(std::move(row), kRowMarker);
        textler.push_back(&made.fields.ad);
        textler.push_back(&made.fields.veri);
    }
    return true;
}

void kod::restore_cells(std::string_view dosyaad) {
    for (std::size_t cell = 0; cell < kCellFields.size(); ++cell) {
        std::optional<std::string> text = context_.files.read_text(cell_file(dosyaad, cell));
        if (!text) return;
        (this->*kCellFields[cell]).set_text(std::move(*text));
    }
}

bool kod::otoac2(std::string_view dosyaad) {
    if (!replace_rows(dosyaad)) return false;
    restore_cells(dosyaad);
    return true;
}

bool kod::otoac2e(std::string_view dosyaad) {
    return replace_rows(dosyaad);
}

void kod::otoac2dialog() {
    remove_all_rows();
}

void kod::remove_all_rows() {
    textler.clear();
    degs = deg_parent.find_by_marker(kRowMarker);
    for (DataSetRow* row : degs) deg_parent.remove(*row);
    // The removed rows are destroyed; degs must not keep their addresses.
    degs.clear();
}

namespace {

std::string result_file_name(std::int32_t number) {
    return std::string(texts::kResultFilePrefix) + std::to_string(number) +
           std::string(texts::kResultFileSuffix);
}

}  // namespace

StorageStatus kod::sonuckaydet() {
    std::string name = result_file_name(siraal());
    if (!write_file(name, sonuc.text())) return StorageStatus::WriteFailed;
    kayitadi.set_text(std::string(texts::kSavedPrefix) + name);
    return StorageStatus::Done;
}

std::int32_t kod::siraal() {
    sira = context_.settings.get_int(texts::kResultCounterKey).value_or(0);
    // The counter stops at the largest number instead of overflowing.
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::int32_t next = sira == kLargest ? sira : sira + 1;
    // The app and the command-line workbench share the data folder but keep
    // counters of their own: a number that already has a report is passed
    // over, so no saved report is overwritten.
    const std::vector<std::string> names = context_.files.list_names();
    const std::set<std::string> taken(names.begin(), names.end());
    while (next < kLargest && taken.contains(result_file_name(next))) ++next;
    context_.settings.set_int(texts::kResultCounterKey, next);
    return next;
}

StorageStatus kod::sozlesme_kayit() {
    if (!write_file(texts::kAgreementFile, texts::kAgreementSentence))
        return StorageStatus::WriteFailed;
    if (!write_file(texts::kNamesFile, "")) return StorageStatus::WriteFailed;
    context_.settings.set_int(texts::kAgreementKey, texts::kAgreementAccepted);
    return StorageStatus::Done;
}

StorageStatus kod::otokaydet2e(std::string_view) {
    platform::Sheet sheet;
    for (std::size_t column = 0; column < textler.size(); ++column) {
        std::vector<double> numbers = veri_hizli(textler[column]->text());
        for (std::size_t row = 0; row < numbers.size(); ++row) {
            sheet.set(column, row, context_.culture.format_general(numbers[row]));
        }
    }
    return write_file(texts::kSheetFile, sheet.to_csv()) ? StorageStatus::Done
                                                         : StorageStatus::WriteFailed;
}

StorageStatus kod::excelicerik() {
    platform::Sheet sheet;
    for (std::size_t row = 0; row < texts::kSampleSheetRows; ++row) {
        for (std::size_t column = 0; column < texts::kSampleSheetColumns; ++column)
            sheet.set(column, row, std::string(texts::kSampleSheetCell));
    }
    return write_file(texts::kSheetFile, sheet.to_csv()) ? StorageStatus::Done
                                                         : StorageStatus::WriteFailed;
}

StorageStatus kod::kaydet() {
    return write_file(texts::kLinesFile, texts::kLinesFileText) ? StorageStatus::Done
                                                                : StorageStatus::WriteFailed;
}

void kod::ac() {
    (void)context_.files.read_text(texts::kLinesFile);
}

}  // namespace workbench
