#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/screen_context.h"
#include "workbench/folder_writes.h"
#include "workbench/saved_files.h"
#include "workbench/storage_status.h"

namespace workbench {

// The four typed cells of the two-by-two table, in the order of their files.
inline constexpr std::size_t kCellCount = 4;
using CellTexts = std::array<std::string, kCellCount>;

// A saved set as read back: its rows, and the cells read in order up to the
// first one missing.
struct OpenedSet {
    std::vector<SavedRow> rows;
    std::vector<std::string> cells;
};

// A cell file that is there but could not be read.
struct CellProblem {
    std::string file;
    platform::ReadResult::Status status;
};

// The saved data sets of the folder: each set's file of rows and its four
// cell files, and the names file that lists the sets. Every save and open
// holds the folder's lock, so a set's files change and are read together.
class SavedSets {
  public:
    SavedSets(platform::ScreenContext& context, FolderWrites& writes)
        : context_(context), writes_(writes) {}

    // Why `name` cannot be a save name; nullopt when it can.
    static std::optional<std::string> name_problem(std::string_view name);
    // Whether the folder holds a data-set file of that name.
    bool has_set(std::string_view name) const;

    // Writes the rows' text and the cells under `name` and lists the name.
    StorageStatus save(std::string_view name, const std::string& rows_text,
                       const CellTexts& cells);
    // The listed names; none when the names file cannot be read.
    StorageStatus read_names(std::vector<std::string>& names);
    // The set of that name; nullopt when it cannot be read (see the last_
    // accessors for why).
    std::optional<OpenedSet> open(std::string_view name, bool with_cells);

    platform::ReadResult::Status last_open_status() const { return last_open_; }
    bool last_open_busy() const { return last_open_busy_; }
    const std::optional<CellProblem>& last_cell_problem() const { return last_cell_problem_; }
    const std::string& last_open_refusal() const { return last_open_refusal_; }

  private:
    StorageStatus save_under_lock(std::string_view name, const std::string& rows_text,
                                  const CellTexts& cells);
    std::optional<std::vector<SavedRow>> read_rows(std::string_view name);
    bool refuse_open(const std::string& name, std::uintmax_t size, std::uintmax_t need);
    std::vector<std::string> read_cells(std::string_view name);

    platform::ScreenContext& context_;
    FolderWrites& writes_;
    platform::ReadResult::Status last_open_ = platform::ReadResult::Status::Absent;
    bool last_open_busy_ = false;
    std::optional<CellProblem> last_cell_problem_;
    std::string last_open_refusal_;
};

}  // namespace workbench
