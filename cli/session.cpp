/*
 * Drives one workbench screen from the command line as a user would from the app. The constructor
 * checks the options, makes the screen over the host's services and runs its setup. The other
 * methods then fill fields, add rows, toggle them and read back their texts and notes. They all
 * work on that one screen object, so a row has to be added before it can be selected or read.
 */
#include "session.h"

#include <ostream>
#include <utility>
#include <vector>

#include "behaviour_registry.h"
#include "platform/text.h"
#include "workbench/runners.h"

namespace cli {
Session::Session(const WorkbenchOptions& options) {
    auto culture = platform::NumberCulture::for_tag(options.culture);
    if (!culture) throw UsageError{"unknown culture '" + options.culture + "'"};
    std::string folder = options.data_folder.empty() ? default_data_folder() : options.data_folder;
    // The screen is made on this host's context. Members are destroyed in reverse order, so host_
    // has to stay declared before object_.
    host_ = std::make_unique<Host>(*culture, folder);
    const platform::ClassInfo* info = hypotest::behaviour_registry().find("kod");
    object_ = info->make(host_->context());
    workbench_ = static_cast<workbench::kod*>(object_.get());
    for (const NamedText& field : options.fields) {
        if (!workbench::find_input_field(*workbench_, field.first)) {
            throw UsageError{"unknown field '" + field.first +
                             "'; fields: " + joined_names(workbench::input_fields())};
        }
    }
    if (!options.alpha.empty()) choose_alpha(options.alpha);
    info->setup(object_.get());
}

// One of the levels the workbench offers, or one more that the verdicts then
// do not know.
void Session::choose_alpha(const std::string& alpha) {
    // Held by reference so that size() below counts the level just added: with three levels
    // offered, a fourth is selected at index 3. Levels are compared as text, so 0.050 does not
    // match 0.05.
    const std::vector<std::string>& options = workbench_->alfa.options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == alpha) {
            workbench_->alfa.select(i);
            return;
        }
    }
    workbench_->alfa.add_option(alpha);
    workbench_->alfa.select(options.size() - 1);
}

// The lookup is used without a check because the constructor has refused unknown names; pass the
// same options that made the session.
void Session::set_fields(const WorkbenchOptions& options) {
    for (const NamedText& field : options.fields) {
        workbench::find_input_field(*workbench_, field.first)->set_text(field.second);
    }
}

void Session::add_row(NamedValues row, bool selected) {
    workbench_->dekle();
    workbench::DataSetRow& made = workbench_->deg_parent.at(workbench_->deg_parent.size() - 1);
    made.fields.ad.set_text(std::move(row.first));
    // A selected row holds its values trimmed, as the toggle leaves them;
    // trimming them first spares the toggle a second reading of the text.
    const std::string_view trimmed = platform::trim(row.second.view());
    // Trimming can only shorten the text, so equal lengths mean that nothing was cut and the whole
    // text moves on. " 1 2 " has 5 characters against 3 trimmed, so only that part is shared.
    made.fields.veri.share_text(selected && trimmed.size() != row.second.view().size()
                                    ? row.second.part(trimmed)
                                    : std::move(row.second));
    if (selected) made.toggle.degis();
}

std::vector<platform::SharedText> Session::row_values() const {
    std::vector<platform::SharedText> values;
    for (std::size_t i = 0; i < workbench_->deg_parent.size(); ++i)
        values.push_back(workbench_->deg_parent.at(i).fields.veri.shared_text());
    return values;
}

// Toggles each row once without looking whether it is selected already, so it is meant for rows
// added unselected.
void Session::select_every_row() {
    for (std::size_t i = 0; i < workbench_->deg_parent.size(); ++i)
        workbench_->deg_parent.at(i).toggle.degis();
}

std::vector<std::string> Session::row_notes() const {
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < workbench_->deg_parent.size(); ++i) {
        const workbench::DataSetRow& row = workbench_->deg_parent.at(i);
        const platform::SharedText& values = row.fields.veri.shared_text();
        const std::string name = row.fields.ad.text() + ": ";
        // A blank text is not parsed and gives no unread note. The warning below is tested on its
        // own, so one row can give two notes.
        if (!platform::trim(values.view()).empty() &&
            workbench_->parsed_sets.of(values).list().unread > 0)
            notes.push_back(name + row.toggle.summary.text());
        if (!row.toggle.warning.text().empty()) notes.push_back(name + row.toggle.warning.text());
    }
    return notes;
}

std::string Session::settings_problem() const {
    return "could not write the stored settings (" + std::string(kSettingsFile) + ") in " +
           data_folder() + ": " + host_->settings_problem();
}

bool Session::settings_kept(std::ostream& err) const {
    if (host_->settings_saved()) return true;
    err << "hypotest-cli: " << settings_problem() << "\n";
    return false;
}

}  // namespace cli
