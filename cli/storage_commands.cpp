#include "storage_commands.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>

#include "arguments.h"
#include "cli_app.h"
#include "platform/files.h"
#include "session.h"
#include "workbench/texts.h"

namespace cli {
namespace {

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
    if (!options.rows.empty() || !options.fields.empty()) {
        throw UsageError{std::string(command) + " takes no data sets and no fields"};
    }
    return options;
}

// A listing of a folder that is not there would print nothing and look like
// an empty list.
bool folder_there(const std::string& folder, std::ostream& err) {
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
        for (NamedValues& row : options.rows) session.add_row(std::move(row), false);

        switch (workbench.otokaydet2(name)) {
            case workbench::StorageStatus::Done:
                return kExitOk;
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
        if (!folder_there(session.data_folder(), err)) return kExitFailedRun;
        workbench::kod& workbench = session.workbench();
        const workbench::StorageStatus listed = workbench.refresh_list();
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
        return session.settings_kept(err) ? kExitOk : kExitFailedRun;
    } catch (const UsageError& error) {
        return usage_error(error, err);
    }
}

}  // namespace cli
