#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "platform/memory_need.h"
#include "platform/sheet.h"
#include "platform/text.h"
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

std::string result_file_name(std::int32_t number) {
    return std::string(texts::kResultFilePrefix) + std::to_string(number) +
           std::string(texts::kResultFileSuffix);
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compared as a file system that ignores case would (phones' shared
// storage, other desktops): "Agreement" is the agreement there.
bool same_file(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool ends_with_file(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() &&
           same_file(name.substr(name.size() - suffix.size()), suffix);
}

// Any integer, signed or with leading zeros: a counter that went wrong (a
// negative one, say) makes such names, and they are never a data set's.
bool is_result_file(std::string_view file) {
    const std::string_view prefix = texts::kResultFilePrefix, suffix = texts::kResultFileSuffix;
    if (file.size() <= prefix.size() + suffix.size() ||
        !same_file(file.substr(0, prefix.size()), prefix) || !ends_with_file(file, suffix))
        return false;
    std::string_view number =
        file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (number.front() == '-' || number.front() == '+') number.remove_prefix(1);
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why the data-set file of a save would be a file the folder keeps for
// something else; nullopt when it is free. The four cell files of a save end
// in a cell suffix, which no other file of the folder does.
std::optional<std::string> own_file_problem(std::string_view file) {
    constexpr std::array<std::string_view, 5> kOwnFiles = {texts::kNamesFile, texts::kAgreementFile,
                                                           texts::kSheetFile, texts::kLinesFile,
                                                           texts::kCliSettingsFile};
    for (std::string_view own : kOwnFiles) {
        if (same_file(file, own)) return std::string(texts::kNameOfOwnFile);
    }
    if (is_result_file(file)) return std::string(texts::kNameOfResultFile);
    for (std::string_view suffix : texts::kCellFileSuffixes) {
        if (ends_with_file(file, suffix)) return std::string(texts::kNameEndsLikeCell);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> kod::save_name_problem(std::string_view dosyaad) const {
    // A name free of separators cannot leave the folder; ".." is refused as
    // well so that no save name ever reads as a way up.
    if (dosyaad.find("..") != std::string_view::npos) return std::string(texts::kNameWithDots);
    // "@" cuts the names list into names; "#" stays out of names too, as the
    // app's text lists cut their records at it.
    if (dosyaad.find_first_of("@#") != std::string_view::npos)
        return std::string(texts::kNameWithSeparator);
    // The names list loses white space at its end, so the last name listed
    // would open another set.
    if (platform::trim_end(dosyaad).size() != dosyaad.size())
        return std::string(texts::kNameEndsInSpace);
    if (auto problem = platform::file_name_problem(data_set_file(dosyaad))) return problem;
    for (std::size_t cell = 0; cell < kCellFields.size(); ++cell) {
        if (auto problem = platform::file_name_problem(cell_file(dosyaad, cell))) return problem;
    }
    return own_file_problem(data_set_file(dosyaad));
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

// A failed write ends the operation that asked for it; the label tells the
// user which file, the log keeps the rest.
bool kod::write_file(std::string_view name, std::string_view text) {
    const platform::FileText file{std::string(name), std::string(text)};
    platform::WriteFailure failure;
    if (context_.files.write_texts(std::span(&file, 1), &failure)) return true;
    (void)write_refused(failure);
    return false;
}

// One file that failed names that file; a folder where nothing can be
// written names the folder, since no other file would fare better.
StorageStatus kod::write_refused(const platform::WriteFailure& failure) {
    using Kind = platform::WriteFailure::Kind;
    if (failure.kind == Kind::Busy) return lock_refused(platform::LockStatus::Busy);
    if (failure.kind == Kind::Folder) {
        return refuse(StorageStatus::WriteFailed,
                      std::string(texts::kFolderUnwritableStart) + context_.data_folder.path() +
                          std::string(texts::kFolderUnwritableMiddle) + failure.reason +
                          std::string(texts::kFolderUnwritableEnd));
    }
    return refuse(StorageStatus::WriteFailed, std::string(texts::kWriteFailedPrefix) + failure.file);
}

std::optional<std::string> kod::changed_source() const {
    for (const platform::InputField* field : textler) {
        const platform::FileMapping* mapping = field->shared_text().mapping();
        if (mapping && mapping->changed()) return mapping->path().string();
    }
    return std::nullopt;
}

StorageStatus kod::lock_refused(platform::LockStatus status) {
    if (status == platform::LockStatus::Busy)
        return refuse(StorageStatus::FolderBusy, std::string(texts::kFolderBusy));
    return refuse(StorageStatus::WriteFailed, std::string(texts::kFolderUnlockable));
}

StorageStatus kod::refuse(StorageStatus status, std::string label) {
    context_.log.write("storage: " + label);
    kayitadi.set_text(std::move(label));
    return status;
}

StorageStatus kod::yazilankaydet() {
    return save_and_confirm(dad);
}

StorageStatus kod::otokaydet2(std::string_view dosyaad) {
    if (textler.empty()) return StorageStatus::NothingToSave;
    if (auto problem = save_name_problem(dosyaad)) {
        return refuse(StorageStatus::NameRefused, std::string(texts::kNameRefusedPrefix) +
                                                      *problem +
                                                      std::string(texts::kNameRefusedSuffix));
    }
    if (auto problem = row_text_problem()) return refuse(StorageStatus::TextRefused, *problem);
    std::vector<std::string> fields;
    for (const platform::InputField* field : textler) fields.push_back(field->text());
    std::string rows_text = data_set_text(fields);
    if (rows_text.size() > platform::kMaxReadBytes)
        return refuse(StorageStatus::TextRefused, std::string(texts::kSaveTooLarge));
    // The text is copied whole now; a values file written in the meantime
    // may have given part old, part new.
    if (auto changed = changed_source()) {
        return refuse(StorageStatus::SourceChanged, std::string(texts::kSourceChangedStart) +
                                                        *changed +
                                                        std::string(texts::kSourceChangedEnd));
    }

    platform::FolderLock lock(context_.files);
    if (!lock.held()) return lock_refused(lock.status());
    StorageStatus status = save_rows(dosyaad, rows_text);
    if (status != StorageStatus::Done && status != StorageStatus::NotListed) return status;
    // A refusal shown earlier no longer holds once a save goes through.
    if (kayitadi.text().starts_with(texts::kNotSavedStart)) kayitadi.set_text("");
    if (status == StorageStatus::Done) listele();
    return status;
}

// Under the folder's lock: the names file is read first, so that one that
// cannot be read stops the save before anything is written.
StorageStatus kod::save_rows(std::string_view dosyaad, const std::string& rows_text) {
    platform::ReadResult names = context_.files.read(texts::kNamesFile);
    bool listed = names.read();
    if (!listed && names.status != platform::ReadResult::Status::Absent) {
        return refuse(StorageStatus::NamesUnreadable,
                      std::string(texts::kNamesUnreadable) + std::string(texts::kNamesFile));
    }
    std::vector<platform::FileText> files;
    for (std::size_t cell = 0; cell < kCellFields.size(); ++cell)
        files.emplace_back(cell_file(dosyaad, cell), (this->*kCellFields[cell]).text());
    files.emplace_back(data_set_file(dosyaad), rows_text);
    if (listed) {
        names.text += texts::kFieldSeparator;
        names.text += dosyaad;
        if (names.text.size() > platform::kMaxNamesListBytes)
            return refuse(StorageStatus::TextRefused, std::string(texts::kNamesTooLarge));
        files.emplace_back(std::string(texts::kNamesFile), std::move(names.text));
    }
    // The files change together: a reader, or the next start after a
    // crash, finds the whole old set or the whole new one.
    platform::WriteFailure failure;
    if (!context_.files.write_texts(files, &failure)) return write_refused(failure);
    return listed ? StorageStatus::Done : StorageStatus::NotListed;
}

void kod::listele() {
    (void)refresh_list();
}

StorageStatus kod::refresh_list() {
    platform::FolderLock lock(context_.files, platform::LockMode::Shared);
    if (!lock.held()) {
        Maindropdown.clear_options();
        context_.log.write("storage: the names file was not read: the folder stayed locked");
        return StorageStatus::FolderBusy;
    }
    platform::ReadResult names = context_.files.read(texts::kNamesFile);
    if (names.read() && names.text.size() > platform::kMaxNamesListBytes)
        names.status = platform::ReadResult::Status::TooLarge;
    if (!names.read()) {
        Maindropdown.clear_options();
        if (names.status == platform::ReadResult::Status::Absent) return StorageStatus::NotListed;
        context_.log.write("storage: the names file cannot be read");
        return StorageStatus::NamesUnreadable;
    }
    // One change of the list, not one per name: a long names file costs
    // one pass.
    Maindropdown.set_options(saved_names(names.text));
    return StorageStatus::Done;
}

void kod::secileniac() {
    std::string chosen(Maindropdown.selected_text());
    if (!chosen.empty()) otoac2(chosen);
}

// Empties textler and removes every row; then makes the rows of the
// data-set file, when there is one and the device has the memory for it.
bool kod::replace_rows(std::string_view dosyaad) {
    remove_all_rows();
    last_open_refusal_.clear();

    const std::string name = data_set_file(dosyaad);
    // Weighed from its size before it is read (the text and the pieces it
    // is cut into), and from its rows before they are made.
    if (std::optional<std::uintmax_t> size = context_.files.size(name);
        size && refuse_open(name, *size, 2 * *size))
        return false;
    platform::ReadResult file = context_.files.read(name);
    last_open_ = file.status;
    if (!file.read()) return false;
    if (refuse_open(name, file.text.size(), data_set_memory_need(file.text))) return false;
    std::vector<SavedRow> rows = data_set_rows(file.text);
    // The rows hold the file's texts from here on, not a second copy.
    file.text = std::string();
    textler.reserve(2 * rows.size());
    for (SavedRow& saved : rows) {
        auto row = std::make_unique<DataSetRow>(deg_go, context_.objects);
        row->fields.ad.set_text(std::move(saved.name));
        row->fields.veri.set_text(std::move(saved.values));
        DataSetRow& made = deg_parent.add(std::move(row), kRowMarker);
        textler.push_back(&made.fields.ad);
        textler.push_back(&made.fields.veri);
    }
    return true;
}

bool kod::refuse_open(const std::string& name, std::uintmax_t size, std::uintmax_t need) {
    std::optional<std::string> refusal =
        platform::memory_refusal(context_.system, name, size, need);
    if (!refusal) return false;
    context_.log.write(*refusal);
    last_open_ = platform::ReadResult::Status::Unreadable;
    last_open_refusal_ = std::move(*refusal);
    return true;
}

// A cell file that is missing stops the cells quietly; one that is there
// but cannot be read stops them too, and is kept to say so.
void kod::restore_cells(std::string_view dosyaad) {
    for (std::size_t cell = 0; cell < kCellFields.size(); ++cell) {
        std::string file = cell_file(dosyaad, cell);
        platform::ReadResult text = context_.files.read(file);
        if (!text.read()) {
            if (text.status != platform::ReadResult::Status::Absent)
                last_cell_problem_ = CellProblem{std::move(file), text.status};
            return;
        }
        (this->*kCellFields[cell]).set_text(std::move(text.text));
    }
}

// The rows (and the cells) are read under the folder's shared lock, so no
// save can replace some of the set's files in between.
bool kod::open_under_lock(std::string_view dosyaad, bool with_cells) {
    last_cell_problem_.reset();
    platform::FolderLock lock(context_.files, platform::LockMode::Shared);
    last_open_busy_ = !lock.held();
    if (last_open_busy_) {
        remove_all_rows();
        context_.log.write("storage: '" + std::string(dosyaad) +
                           "' was not opened: the folder stayed locked");
        return false;
    }
    if (!replace_rows(dosyaad)) return false;
    if (with_cells) restore_cells(dosyaad);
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
    platform::FolderLock lock(context_.files);
    if (!lock.held()) return lock_refused(lock.status());
    return save_result_under_lock();
}

// The counter and the folder may disagree (another program saves reports
// too, or a counter was lost); the file is made only when its name is free,
// so no saved report is ever replaced, and a taken number passes to the next.
StorageStatus kod::save_result_under_lock() {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    for (;;) {
        const std::int32_t counter = context_.settings.get_int(texts::kResultCounterKey).value_or(0);
        if (counter == kLargest)
            return refuse(StorageStatus::CounterAtEnd, std::string(texts::kCounterAtEnd));
        // No program stores a counter below 1 (absent reads as 0); one that
        // is there would number reports that no listing or save name knows.
        if (counter < 1 && context_.settings.has_int(texts::kResultCounterKey)) {
            return refuse(StorageStatus::CounterRefused,
                          std::string(texts::kCounterBelowOneStart) + std::to_string(counter) +
                              std::string(texts::kCounterBelowOneEnd));
        }
        std::int32_t number = siraal();
        // A number the counter does not keep would be handed out again.
        if (!context_.settings.kept())
            return refuse(StorageStatus::CounterRefused, std::string(texts::kCounterNotKept));
        std::string name = result_file_name(number);
        platform::WriteFailure failure;
        switch (context_.files.create_text(name, sonuc.text(), &failure)) {
            case platform::CreateStatus::Created:
                kayitadi.set_text(std::string(texts::kSavedPrefix) + name);
                return StorageStatus::Done;
            case platform::CreateStatus::Taken:
                if (number == kLargest)
                    return refuse(StorageStatus::CounterAtEnd, std::string(texts::kCounterAtEnd));
                break;
            case platform::CreateStatus::Failed:
                return write_refused(failure);
        }
    }
}

std::int32_t kod::siraal() {
    sira = context_.settings.get_int(texts::kResultCounterKey).value_or(0);
    // The counter stops at the largest number instead of overflowing.
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::int32_t next = sira == kLargest ? sira : sira + 1;
    // The app and the command-line workbench share the data folder but keep
    // counters of their own: numbers that already have a report are passed
    // over at once.
    const std::vector<std::string> names = context_.files.list_names();
    const std::set<std::string> taken(names.begin(), names.end());
    while (next < kLargest && taken.contains(result_file_name(next))) ++next;
    context_.settings.set_int(texts::kResultCounterKey, next);
    return next;
}

StorageStatus kod::sozlesme_kayit() {
    platform::FolderLock lock(context_.files);
    if (!lock.held()) return lock_refused(lock.status());
    const std::array<platform::FileText, 2> files = {
        platform::FileText{std::string(texts::kAgreementFile),
                           std::string(texts::kAgreementSentence)},
        platform::FileText{std::string(texts::kNamesFile), ""}};
    platform::WriteFailure failure;
    if (!context_.files.write_texts(files, &failure)) return write_refused(failure);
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
