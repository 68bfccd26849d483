#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "host.h"
#include "platform/registry.h"
#include "workbench/kod.h"

namespace cli {

// The workbench screen of one command, made and set up through the behaviour
// registry as the app and `call` make it, over the services of the data
// folder.
class Session {
  public:
    explicit Session(const WorkbenchOptions& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    workbench::kod& workbench() { return *workbench_; }
    const std::string& data_folder() const { return host_->data_folder(); }
    const std::vector<std::string>& log_lines() const { return host_->log_lines(); }
    // After a command that changes stored settings: false (and a message on
    // err) when they could not be written, so the command must not report
    // success.
    bool settings_kept(std::ostream& err) const;
    // Whether the last change of a stored setting was written, and if not,
    // why (naming the settings file and the folder).
    bool settings_saved() const { return host_->settings_saved(); }
    std::string settings_problem() const;

    // Fills the typed-value fields given with --set.
    void set_fields(const WorkbenchOptions& options);
    // Adds a row through the add-row operation; selects it with its toggle
    // when asked, as a user would. The values text moves into the row's
    // field: a values file is held once.
    void add_row(NamedValues row, bool selected);
    // The values text of every row, in row order.
    std::vector<platform::SharedText> row_values() const;
    void select_every_row();
    // What the screen shows under the rows that did not read whole, or whose
    // commas this culture would write as decimals: "a: 0 numbers; not read:
    // 4,55, 4,20; ...", one line a note.
    std::vector<std::string> row_notes() const;

  private:
    void choose_alpha(const std::string& alpha);

    std::unique_ptr<Host> host_;
    platform::ObjectHandle object_;
    workbench::kod* workbench_ = nullptr;
};

}  // namespace cli
