#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "platform/sheet.h"
#include "workbench/kod.h"
#include "workbench/saved_files.h"
#include "workbench/texts.h"

// The workbench's storage operations: each reads or writes its own fields and
// hands the files to the saved sets, the result files or the folder writes.
namespace workbench {
namespace {

constexpr std::array<platform::InputField kod::*, kCellCount> kCellFields = {
    &kod::af, &kod::at, &kod::bf, &kod::bt};

}  // namespace

std::optional<std::string> kod::save_name_problem(std::string_view dosyaad) const {
    return SavedSets::name_problem(dosyaad);
}

// The data-set file has no escape for its separator: a text holding one
// would reopen as other rows.
std::optional<std::string> kod::row_text_problem() const {
    for (std::size_t i = 0; i < textler.size(); ++i) {
        if (textler[i]->text().find(texts::kFieldSeparator) == std::string::npos) continue;
        return std::string(texts::kRowTextStart) + std::to_string(i / 2 + 1) +
               std::string(texts::kRowTextName) + textler[i - i % 2]->text() +
               std::string(texts::kRowTextEnd);
    }
    return std::nullopt;
}

std::optional<std::string> kod::changed_source() const {
    for (const platform::InputField* field : textler) {
        const platform::FileMapping* mapping = field->shared_text().mapping();
        if (mapping && mapping->changed()) return mapping->path().string();
    }
    return std::nullopt;
}

StorageStatus kod::yazilankaydet() {
    return save_and_confirm(dad);
}

StorageStatus kod::otokaydet2(std::string_view dosyaad) {
    if (textler.empty()) return StorageStatus::NothingToSave;
    if (auto problem = save_name_problem(dosyaad)) {
        return folder_writes_.refuse(StorageStatus::NameRefused,
                                     std::string(texts::kNameRefusedPrefix) + *problem +
                                         std::string(texts::kNameRefusedSuffix));
    }
    if (auto problem = row_text_problem())
        return folder_writes_.refuse(StorageStatus::TextRefused, *problem);
    std::vector<std::string> fields;
    for (const platform::InputField* field : textler) fields.push_back(field->text());
    std::string rows_text = data_set_text(fields);
    if (rows_text.size() > platform::kMaxReadBytes)
        return folder_writes_.refuse(StorageStatus::TextRefused, std::string(texts::kSaveTooLarge));
    // The text is copied whole now; a values file written in the meantime
    // may have given part old, part new.
    if (auto changed = changed_source()) {
        return folder_writes_.refuse(StorageStatus::SourceChanged,
                                     std::string(texts::kSourceChangedStart) + *changed +
                                         std::string(texts::kSourceChangedEnd));
    }
    CellTexts cells;
    for (std::size_t cell = 0; cell < kCellCount; ++cell) cells[cell] = (this->*kCellFields[cell]).text();
    StorageStatus status = saved_sets_.save(dosyaad, rows_text, cells);
    if (status != StorageStatus::Done && status != StorageStatus::NotListed) return status;
    // A refusal shown earlier no longer holds once a save goes through.
    if (kayitadi.text().starts_with(texts::kNotSavedStart)) kayitadi.set_text("");
    if (status == StorageStatus::Done) listele();
    return status;
}

void kod::listele() {
    (void)refresh_list();
}

StorageStatus kod::refresh_list() {
    std::vector<std::string> names;
    const StorageStatus status = saved_sets_.read_names(names);
    // One change of the list, not one per name: a long names file costs
    // one pass.
    if (status == StorageStatus::Done) Maindropdown.set_options(std::move(names));
    else Maindropdown.clear_options();
    return status;
}

void kod::secileniac() {
    std::string chosen(Maindropdown.selected_text());
    if (!chosen.empty()) otoac2(chosen);
}

// Empties textler and removes every row, then makes the rows (and fills the
// cells) of the saved set, when it can be read.
bool kod::open_under_lock(std::string_view dosyaad, bool with_cells) {
    remove_all_rows();
    std::optional<OpenedSet> set = saved_sets_.open(dosyaad, with_cells);
    if (!set) return false;
    textler.reserve(2 * set->rows.size());
    for (SavedRow& saved : set->rows) {
        auto row = std::make_unique<DataSetRow>(deg_go, context_.objects);
        row->fields.ad.set_text(std::move(saved.name));
        row->fields.veri.set_text(std::move(saved.values));
        DataSetRow& made = deg_parent.add(std::move(row), kRowMarker);
        textler.push_back(&made.fields.ad);
        textler.push_back(&made.fields.veri);
    }
    for (std::size_t cell = 0; cell < set->cells.size(); ++cell)
        (this->*kCellFields[cell]).set_text(std::move(set->cells[cell]));
    return true;
}

bool kod::otoac2(std::string_view dosyaad) { return open_under_lock(dosyaad, true); }

bool kod::otoac2e(std::string_view dosyaad) { return open_under_lock(dosyaad, false); }

void kod::otoac2dialog() {
    remove_all_rows();
}

void kod::remove_all_rows() {
    // The bar offered a row that has no place among the new ones.
    if (undo_steps.top() && std::holds_alternative<DeletedRow>(*undo_steps.top()))
        undo_panel.hide();
    undo_steps.forget_rows();
    textler.clear();
    degs = deg_parent.find_by_marker(kRowMarker);
    deg_parent.remove_all(degs);
    // The removed rows are destroyed; degs must not keep their addresses.
    degs.clear();
}

StorageStatus kod::sonuckaydet() {
    return result_files_.save(sonuc.text(), kayitadi, sira);
}

std::int32_t kod::siraal() {
    return result_files_.take_number(sira);
}

StorageStatus kod::sozlesme_kayit() {
    platform::FolderLock lock(context_.files);
    if (!lock.held()) return folder_writes_.lock_refused(lock.status());
    const std::array<platform::FileText, 2> files = {
        platform::FileText{std::string(texts::kAgreementFile),
                           std::string(texts::kAgreementSentence)},
        platform::FileText{std::string(texts::kNamesFile), ""}};
    platform::WriteFailure failure;
    if (!context_.files.write_texts(files, &failure)) return folder_writes_.write_refused(failure);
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
    return folder_writes_.write_file(texts::kSheetFile, sheet.to_csv()) ? StorageStatus::Done
                                                         : StorageStatus::WriteFailed;
}

StorageStatus kod::excelicerik() {
    platform::Sheet sheet;
    for (std::size_t row = 0; row < texts::kSampleSheetRows; ++row) {
        for (std::size_t column = 0; column < texts::kSampleSheetColumns; ++column)
            sheet.set(column, row, std::string(texts::kSampleSheetCell));
    }
    return folder_writes_.write_file(texts::kSheetFile, sheet.to_csv()) ? StorageStatus::Done
                                                         : StorageStatus::WriteFailed;
}

StorageStatus kod::kaydet() {
    return folder_writes_.write_file(texts::kLinesFile, texts::kLinesFileText) ? StorageStatus::Done
                                                                : StorageStatus::WriteFailed;
}

void kod::ac() {
    (void)context_.files.read_text(texts::kLinesFile);
}

}  // namespace workbench
