/*
 * Runs the commands that save, list and export data sets and accept the agreement. Each one parses
 * its arguments, builds a Session, works the screen's own operations and turns the status they
 * return into an exit code and a message on err. Helpers report bad arguments by throwing
 * UsageError, which each command catches at its end and turns into the usage exit code. Save and
 * export clear the screen's rows before they add their own, and both take their first argument as
 * the name, so options are read from the second on.
 */
#include "storage_commands.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>

#include "arguments.h"
#include "cli_app.h"
#include "platform/files.h"
#include "session.h"
#include "workbench/result_files.h"
#include "workbench/texts.h"

namespace cli {
namespace {

// Reading starts at `first`: save passes 1 to step over its name, while the commands without a
// name pass 0. An argument the shared reader does not take ends the command.
WorkbenchOptions parse_options(std::span<const std::string_view> args, std::size_t first) {
    WorkbenchOptions options;
    for (std::size_t i = first; i < args.size(); ++i) {
        if (!read_workbench_argument(args, i, options)) {
            throw UsageError{"unknown option '" + std::string(args[i]) + "'"};
        }
    }
    return options;
}

// Commands that take no rows and no fields.
WorkbenchOptions parse_folder_only(std::span<const std::string_view> args,
                                   std::string_view command) {
    WorkbenchOptions options = parse_options(args, 0);
    // Rows and fields are read by the same parser as for save, so they come through without an
    // error and have to be refused here.
    if (!options.rows.empty() || !options.fields.empty()) {
        throw UsageError{std::string(command) + " takes no data sets and no fields"};
    }
    return options;
}

// A listing of a folder that is not there would print nothing and look like
// an empty list.
bool folder_there(const std::string& folder, std::ostream& err) {
    // The error_code overloads do not throw. A path that exists but is no folder gets its own
    // message; one that cannot be examined is reported as missing.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    if (std::filesystem::exists(folder, error)) {
        err << "hypotest-cli: the data folder " << folder << " is not a folder\n";
    } else {
        err << "hypotest-cli: there is no data folder " << folder << "\n";
    }
    return false;
}

int usage_error(const UsageError& error, std::ostream& err) {
    err << "hypotest-cli: " << error.message << "\n(see hypotest-cli --help)\n";
    return kExitUsage;
}

// The export's file: its name without the extension (the workbench's save
// name) and whether the extension asks for a workbook.
struct ExportTarget {
    std::string name;
    bool workbook = false;
};

// Cuts the matched extension's length off the end: report.xlsx is 11 characters, less 5 for .xlsx,
// which leaves the name report with workbook true. A name that matches neither extension is a
// usage error.
ExportTarget export_target(std::string_view file) {
    for (const auto& [extension, workbook] : {std::pair{workbench::texts::kWorkbookExtension, true},
                                              std::pair{workbench::texts::kCsvExtension, false}}) {
        if (workbench::ends_with_file(file, extension))
            return {std::string(file.substr(0, file.size() - extension.size())), workbook};
    }
    throw UsageError{"export needs a file name ending in .xlsx or .csv, not '" + std::string(file) +
                     "'"};
}

// An export names its data sets on the command line or opens them saved.
struct ExportRequest {
    WorkbenchOptions options;
    bool in_culture = false;
    std::optional<std::string> open;
};

ExportRequest parse_export(std::span<const std::string_view> args) {
    ExportRequest request;
    // Index 0 is the file name, which export_target reads. The export's own options are tried
    // before the shared ones, and a repeated --open keeps the last name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--in-culture") {
            request.in_culture = true;
        } else if (auto open = option_value(args, i, "--open")) {
            request.open = *open;
        } else if (!read_workbench_argument(args, i, request.options)) {
            throw UsageError{"unknown option '" + std::string(args[i]) + "'"};
        }
    }
    return request;
}

}  // namespace

int save_command(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
    try {
        if (args.empty()) throw UsageError{"save needs a save name"};
        std::string name(args[0]);
        WorkbenchOptions options = parse_options(args, 1);
        Session session(options);
        workbench::kod& workbench = session.workbench();
        // Exactly the rows of the command line, none of the screen's first row.
        workbench.otoac2dialog();
        session.set_fields(options);
        // The rows are moved out of options, so their texts cannot be used after this loop. They
        // stay unselected, as saving is not a run over them.
        for (NamedValues& row : options.rows) session.add_row(std::move(row), false);

        switch (workbench.otokaydet2(name)) {
            case workbench::StorageStatus::Done:
                return kExitOk;
            // The data set itself was saved and only the list was not updated, so this counts as
            // success with a note on err.
            case workbench::StorageStatus::NotListed:
                err << "hypotest-cli: saved '" << name
                    << "', but the saved-names list starts only when the "
                    << "agreement is accepted (hypotest-cli agree)\n";
                return kExitOk;
            case workbench::StorageStatus::NothingToSave:
                err << "hypotest-cli: no data sets given: nothing saved\n";
                return kExitFailedRun;
            case workbench::StorageStatus::NamesUnreadable:
                err << "hypotest-cli: " << workbench.kayitadi.text() << " in "
                    << session.data_folder() << "\n";
                return kExitFailedRun;
            // The remaining statuses have no wording of their own here; the message is the text
            // the screen shows in kayitadi.
            default:
                err << "hypotest-cli: " << workbench.kayitadi.text() << "\n";
                return kExitFailedRun;
        }
    } catch (const UsageError& error) {
        return usage_error(error, err);
    }
}

int list_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    try {
        Session session(parse_folder_only(args, "list"));
        // Checked after the session is made because only the session knows the folder in use: the
        // default one when the options name none.
        if (!folder_there(session.data_folder(), err)) return kExitFailedRun;
        workbench::kod& workbench = session.workbench();
        const workbench::StorageStatus listed = workbench.refresh_list();
        // This status and the next are reported as failures, since printing the options after them
        // would make a list that was not read look like an empty or complete one.
        if (listed == workbench::StorageStatus::FolderBusy) {
            err << "hypotest-cli: the saved-names list in " << session.data_folder()
                << " was not read: the data folder stayed locked by another process\n";
            return kExitFailedRun;
        }
        if (listed == workbench::StorageStatus::NamesUnreadable) {
            err << "hypotest-cli: cannot read the saved-names list " << workbench::texts::kNamesFile
                << " in " << session.data_folder() << " (not a readable file, or larger than "
                << (platform::kMaxNamesListBytes >> 20) << " MiB)\n";
            return kExitFailedRun;
        }
        for (const std::string& option : workbench.Maindropdown.options()) out << option << '\n';
        return kExitOk;
    } catch (const UsageError& error) {
        return usage_error(error, err);
    }
}

int agree_command(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
    try {
        Session session(parse_folder_only(args, "agree"));
        workbench::kod& workbench = session.workbench();
        if (workbench.sozlesme_kayit() != workbench::StorageStatus::Done) {
            err << "hypotest-cli: " << workbench.kayitadi.text() << "\n";
            return kExitFailedRun;
        }
        // Accepting changes a stored setting, so Done is not enough: the command succeeds only if
        // the settings were written too.
        return session.settings_kept(err) ? kExitOk : kExitFailedRun;
    } catch (const UsageError& error) {
        return usage_error(error, err);
    }
}

int export_command(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
    try {
        if (args.empty()) throw UsageError{"export needs a file name ending in .xlsx or .csv"};
        const ExportTarget target = export_target(args[0]);
        ExportRequest request = parse_export(args);
        // Tested before the session is built, so a contradictory command line stops without a
        // screen being made.
        if (request.in_culture && target.workbook)
            throw UsageError{"--in-culture is for a .csv file"};
        Session session(request.options);
        workbench::kod& workbench = session.workbench();
        // Exactly the data sets asked for, none of the screen's first row.
        workbench.otoac2dialog();
        // The saved set is opened after the clearing and before the loop below, so rows from the
        // command line are added to the opened ones. Without --open the export holds just those
        // rows.
        if (request.open && !workbench.otoac2e(*request.open)) {
            err << "hypotest-cli: no saved data set '" << *request.open << "' in "
                << session.data_folder() << "\n";
            return kExitFailedRun;
        }
        for (NamedValues& row : request.options.rows) session.add_row(std::move(row), false);
        if (request.in_culture) {
            // Whether the choice is offered is asked of the built screen, so this usage error can
            // be found only now and not while parsing.
            if (!workbench.csv_culture_choice.is_shown())
                throw UsageError{"--in-culture needs a --culture that writes decimal commas"};
            workbench.csv_in_culture.set_on(true);
        }
        // The export operations take no arguments, so the name and the culture choice have to be
        // set on the screen before either is called.
        workbench.dad = target.name;
        const workbench::StorageStatus status =
            target.workbook ? workbench.export_sets_xlsx() : workbench.export_sets_csv();
        if (status != workbench::StorageStatus::Done) {
            err << "hypotest-cli: " << workbench.kayitadi.text() << "\n";
            return kExitFailedRun;
        }
        err << workbench::texts::kSavedPrefix
            << (std::filesystem::path(session.data_folder()) / std::string(args[0])).string()
            << "\n";
        return kExitOk;
    } catch (const UsageError& error) {
        return usage_error(error, err);
    }
}

}  // namespace cli
