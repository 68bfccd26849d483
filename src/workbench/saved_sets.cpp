#include "workbench/saved_sets.h"

#include <algorithm>

#include "platform/memory_need.h"
#include "platform/text.h"
#include "workbench/result_files.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

std::string data_set_file(std::string_view name) {
    return std::string(name) + std::string(texts::kDataSetSuffix);
}

std::string cell_file(std::string_view name, std::size_t cell) {
    return std::string(name) + std::string(texts::kCellFileSuffixes[cell]);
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

std::optional<std::string> SavedSets::name_problem(std::string_view name) {
    // A name free of separators cannot leave the folder; ".." is refused as
    // well so that no save name ever reads as a way up.
    if (name.find("..") != std::string_view::npos) return std::string(texts::kNameWithDots);
    // "@" cuts the names list into names; "#" stays out of names too, as the
    // app's text lists cut their records at it.
    if (name.find_first_of("@#") != std::string_view::npos)
        return std::string(texts::kNameWithSeparator);
    // The names list loses white space at its end, so the last name listed
    // would open another set.
    if (platform::trim_end(name).size() != name.size())
        return std::string(texts::kNameEndsInSpace);
    if (auto problem = platform::file_name_problem(data_set_file(name))) return problem;
    for (std::size_t cell = 0; cell < kCellCount; ++cell) {
        if (auto problem = platform::file_name_problem(cell_file(name, cell))) return problem;
    }
    return own_file_problem(data_set_file(name));
}

bool SavedSets::has_set(std::string_view name) const {
    const std::vector<std::string> names = context_.files.list_names();
    return std::binary_search(names.begin(), names.end(), data_set_file(name));
}

StorageStatus SavedSets::save(std::string_view name, const std::string& rows_text,
                              const CellTexts& cells) {
    platform::FolderLock lock(context_.files);
    if (!lock.held()) return writes_.lock_refused(lock.status());
    return save_under_lock(name, rows_text, cells);
}

// The names file is read first, so that one that cannot be read stops the
// save before anything is written.
StorageStatus SavedSets::save_under_lock(std::string_view name, const std::string& rows_text,
                                         const CellTexts& cells) {
    platform::ReadResult names = context_.files.read(texts::kNamesFile);
    bool listed = names.read();
    if (!listed && names.status != platform::ReadResult::Status::Absent) {
        return writes_.refuse(StorageStatus::NamesUnreadable,
                              std::string(texts::kNamesUnreadable) + std::string(texts::kNamesFile));
    }
    std::vector<platform::FileText> files;
    for (std::size_t cell = 0; cell < kCellCount; ++cell)
        files.emplace_back(cell_file(name, cell), cells[cell]);
    files.emplace_back(data_set_file(name), rows_text);
    if (listed) {
        names.text += texts::kFieldSeparator;
        names.text += name;
        if (names.text.size() > platform::kMaxNamesListBytes)
            return writes_.refuse(StorageStatus::TextRefused, std::string(texts::kNamesTooLarge));
        files.emplace_back(std::string(texts::kNamesFile), std::move(names.text));
    }
    // The files change together: a reader, or the next start after a
    // crash, finds the whole old set or the whole new one.
    platform::WriteFailure failure;
    if (!context_.files.write_texts(files, &failure)) return writes_.write_refused(failure);
    return listed ? StorageStatus::Done : StorageStatus::NotListed;
}

StorageStatus SavedSets::read_names(std::vector<std::string>& names) {
    names.clear();
    platform::FolderLock lock(context_.files, platform::LockMode::Shared);
    if (!lock.held()) {
        context_.log.write("storage: the names file was not read: the folder stayed locked");
        return StorageStatus::FolderBusy;
    }
    platform::ReadResult file = context_.files.read(texts::kNamesFile);
    if (file.read() && file.text.size() > platform::kMaxNamesListBytes)
        file.status = platform::ReadResult::Status::TooLarge;
    if (!file.read()) {
        if (file.status == platform::ReadResult::Status::Absent) return StorageStatus::NotListed;
        context_.log.write("storage: the names file cannot be read");
        return StorageStatus::NamesUnreadable;
    }
    names = saved_names(file.text);
    return StorageStatus::Done;
}

// The rows (and the cells) are read under the folder's shared lock, so no
// save can replace some of the set's files in between.
std::optional<OpenedSet> SavedSets::open(std::string_view name, bool with_cells) {
    last_cell_problem_.reset();
    platform::FolderLock lock(context_.files, platform::LockMode::Shared);
    last_open_busy_ = !lock.held();
    if (last_open_busy_) {
        context_.log.write("storage: '" + std::string(name) +
                           "' was not opened: the folder stayed locked");
        return std::nullopt;
    }
    last_open_refusal_.clear();
    std::optional<std::vector<SavedRow>> rows = read_rows(name);
    if (!rows) return std::nullopt;
    OpenedSet set{std::move(*rows), {}};
    if (with_cells) set.cells = read_cells(name);
    return set;
}

// Weighed from its size before it is read (the text and the pieces it is
// cut into), and from its rows before they are made.
std::optional<std::vector<SavedRow>> SavedSets::read_rows(std::string_view name) {
    const std::string file_name = data_set_file(name);
    if (std::optional<std::uintmax_t> size = context_.files.size(file_name);
        size && refuse_open(file_name, *size, 2 * *size))
        return std::nullopt;
    platform::ReadResult file = context_.files.read(file_name);
    last_open_ = file.status;
    if (!file.read()) return std::nullopt;
    if (refuse_open(file_name, file.text.size(), data_set_memory_need(file.text)))
        return std::nullopt;
    return data_set_rows(file.text);
}

bool SavedSets::refuse_open(const std::string& name, std::uintmax_t size, std::uintmax_t need) {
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
std::vector<std::string> SavedSets::read_cells(std::string_view name) {
    std::vector<std::string> cells;
    for (std::size_t cell = 0; cell < kCellCount; ++cell) {
        std::string file = cell_file(name, cell);
        platform::ReadResult text = context_.files.read(file);
        if (!text.read()) {
            if (text.status != platform::ReadResult::Status::Absent)
                last_cell_problem_ = CellProblem{std::move(file), text.status};
            break;
        }
        cells.push_back(std::move(text.text));
    }
    return cells;
}

}  // namespace workbench
