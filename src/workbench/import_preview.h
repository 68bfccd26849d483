#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container.h"
#include "platform/controls.h"
#include "platform/screen_context.h"
#include "workbench/import_content.h"

namespace workbench {

class kod;

// One column of the sheet shown, as the preview lays it out.
struct ImportColumnEntry {
    platform::TextLabel heading;       // its header, else where it stands
    platform::TextLabel label;         // the variable's label
    platform::TextLabel value_labels;  // "1 = control, 2 = treated"
    platform::TextLabel first_rows;    // the first rows' cells, a line each
    platform::TextLabel counts;        // numbers, missing, the text cells not read
    platform::Toggle picked;           // becomes a data set on take
};

// The import's preview: the file read (away from the screen's thread when
// it is large), a workbook's sheet chosen, the columns that become data sets
// ticked. Nothing reaches the workbench's rows before take; a file that
// could not be read shows why in the note and leaves them as they are.
class ImportPreview {
  public:
    explicit ImportPreview(platform::ScreenContext& context);

    // The workbench whose rows the columns join.
    kod* workbench = nullptr;
    platform::Panel panel{false};
    platform::TextLabel file_name;
    // Why the file could not be read, or why nothing was taken.
    platform::TextLabel note;
    // A workbook of several sheets: which one is shown.
    platform::Panel sheet_choice{false};
    platform::Dropdown sheets;
    platform::Container<ImportColumnEntry> columns;

    // The file's contents, read already: its first sheet shown, every
    // column that holds a number ticked.
    void show(std::string_view name, ImportContent content);
    // The file's bytes, read here.
    void show_bytes(std::string_view name, std::string_view bytes);
    // The picked file could not be opened at all.
    void unreadable(std::string_view name);
    // The sheet chosen in `sheets` shown, when it changed.
    void choose_sheet();
    void frame_end() { choose_sheet(); }
    // The ticked columns as rows of the workbench, each named from its
    // header; false (and why in the note) when none is ticked.
    bool take();
    void cancel();
    // The screen's words for the texts the preview writes: its record's
    // fields from "numbers" on, joined by "@" (no field holds one).
    void give_words(std::string fields);

    const platform::ScreenContext& context() const { return context_; }

  private:
    void show_sheet(std::size_t index);
    void refuse(std::string why);
    void clear_columns();
    std::string counts_of(const PreviewColumn& column) const;
    std::string word(std::size_t which) const;

    platform::ScreenContext& context_;
    std::string name_;
    ImportContent content_;
    std::size_t shown_sheet_ = 0;
    std::vector<std::string> words_;
};

}  // namespace workbench
