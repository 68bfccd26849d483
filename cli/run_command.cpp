/*
 * Carries out one run of a runner from the command line and turns its outcome into an exit status.
 * The arguments become a RunRequest, which fills a Session's workbench in a fixed order: the saved
 * set, then the fields, the added rows and the categorical marks. After the run the report alone
 * goes to out, while notes, the results line and refusals go to err. Documents come next and
 * saving the report comes last, so a refused document ends the command before anything is saved.
 * Bad arguments travel as UsageError to the single catch in run_command.
 */
#include "run_command.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "cli_app.h"
#include "document_exports.h"
#include "platform/files.h"
#include "session.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "workbench/apa_line.h"
#include "workbench/kod.h"
#include "workbench/runners.h"
#include "workbench/texts.h"

namespace cli {
namespace {

// What the arguments asked for, filled by parse_request before any session exists. An option given
// twice keeps its last value, except categorical, which gathers every name in order.
struct RunRequest {
    std::string runner;
    WorkbenchOptions options;
    std::optional<std::string> open;
    bool save_result = false;
    bool method = false;
    bool apa = false;
    std::string language = "en";
    std::vector<std::string> categorical;
    DocumentRequest documents;
};

// Throws UsageError on the first argument it cannot take. The request it returns has a known
// language code and asks for documents only if this build can write them, and later code relies on
// both.
RunRequest parse_request(std::span<const std::string_view> args) {
    if (args.empty()) throw UsageError{"run needs a runner name"};
    RunRequest request;
    // The first argument is the runner whatever it looks like, so "run --apa" is answered with
    // unknown runner '--apa'. The name itself is looked up later, in run_command.
    request.runner = std::string(args[0]);
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (auto open = option_value(args, i, "--open")) {
            request.open = *open;
        } else if (args[i] == "--save-result") {
            request.save_result = true;
        } else if (args[i] == "--method") {
            request.method = true;
        } else if (args[i] == "--apa") {
            request.apa = true;
        } else if (auto language = option_value(args, i, "--language")) {
            // Checked here because apa_style_of dereferences the looked-up language without a test
            // of its own.
            if (!guide::language_coded(*language))
                throw UsageError{"unknown language '" + std::string(*language) + "'"};
            request.language = *language;
        } else if (auto pdf = option_value(args, i, "--pdf")) {
            // An empty path would still count as a request, since DocumentRequest::any() asks only
            // whether a value is present.
            if (pdf->empty()) throw UsageError{"--pdf needs a file"};
            request.documents.pdf = *pdf;
        } else if (auto folder = option_value(args, i, "--svg-plots")) {
            if (folder->empty()) throw UsageError{"--svg-plots needs a folder"};
            request.documents.svg_folder = *folder;
        } else if (auto name = option_value(args, i, "--categorical")) {
            request.categorical.push_back(*name);
        } else if (!read_workbench_argument(args, i, request.options)) {
            // Reached only when neither the options above nor read_workbench_argument recognised
            // the argument.
            throw UsageError{"unknown option '" + std::string(args[i]) + "'"};
        }
    }
    // Asked after the loop, so the refusal comes before the run and not after its work is done.
    if (request.documents.any() && !documents_available())
        throw UsageError{"this hypotest-cli was built without Qt: --pdf and --svg-plots "
                         "are not available"};
    return request;
}

// The language's way of writing the line, from its text table; none when
// the table or its record cannot be read.
std::optional<workbench::ApaStyle> apa_style_of(const platform::Resources& resources,
                                                std::string_view language) {
    // The language must be one that language_coded knows; parse_request has made sure of it.
    const std::optional<std::string> table =
        resources.read(guide::language_coded(language)->table);
    if (!table) return std::nullopt;
    for (std::string_view record : guide::table_records(*table)) {
        const std::vector<std::string_view> fields = guide::record_fields(record);
        // The first record whose leading field is "apa_line" decides; later ones are not looked
        // at.
        if (!fields.empty() && fields.front() == "apa_line") return workbench::apa_style(fields);
    }
    return std::nullopt;
}

// The results line of the last run in the language; none for a run
// without one, or when the language's table holds no way of writing it
// (said on err).
std::optional<workbench::ApaLine> results_line_of(const workbench::kod& workbench,
                                                  std::string_view language, std::ostream& err) {
    // Keeps back() below from being called on an empty list.
    if (workbench.run_records.empty()) return std::nullopt;
    const std::optional<workbench::ApaStyle> style =
        apa_style_of(workbench.context().resources, language);
    if (!style) {
        // Only the line is lost: the caller gets none and goes on, so a requested PDF is still
        // written, without a results line.
        err << "hypotest-cli: the text table of '" << language << "' has no results line\n";
        return std::nullopt;
    }
    return workbench::apa_line(workbench.run_records.back(), *style);
}

// The results line of the run, after the report and the method line.
void print_apa_line(const workbench::kod& workbench, std::string_view language,
                    std::ostream& err) {
    const std::optional<workbench::ApaLine> line = results_line_of(workbench, language, err);
    if (!line) return;
    if (!line->warning.empty()) err << line->warning << '\n';
    err << line->line << '\n';
    if (!line->note.empty()) err << line->note << '\n';
}

// Explains an open that failed without a refusal text of its own. The busy case is tested before
// the status, so a locked folder is not reported as a missing or unreadable set.
void report_failed_open(const workbench::kod& workbench, const std::string& name,
                        const std::string& folder, std::ostream& err) {
    const platform::ReadResult::Status status = workbench.last_open_status();
    err << "hypotest-cli: ";
    if (workbench.last_open_busy()) {
        err << "the saved data set '" << name << "' in " << folder
            << " was not opened: the data folder stayed locked by another process\n";
    } else if (status == platform::ReadResult::Status::Absent) {
        err << "there is no saved data set '" << name << "' in " << folder << "\n";
    } else if (status == platform::ReadResult::Status::TooLarge) {
        // Shifting right by 30 divides by 1024 * 1024 * 1024, turning bytes into whole GiB:
        // 2147483648 bytes would print as 2.
        err << "the saved data set '" << name << "' in " << folder << " is larger than "
            << (platform::kMaxReadBytes >> 30) << " GiB\n";
    } else {
        err << "the saved data set '" << name << "' in " << folder
            << " cannot be read (not a readable file of the folder)\n";
    }
}

// A cell file that is missing leaves its cell as it was; one that is there
// but cannot be taken means the set did not open whole.
bool report_cell_problem(const workbench::kod& workbench, const std::string& folder,
                         std::ostream& err) {
    // Called after an open that succeeded. True means a problem was reported and the caller must
    // stop, so that no result is computed from a set that is only partly there.
    const auto& problem = workbench.last_cell_problem();
    if (!problem) return false;
    err << "hypotest-cli: the saved cell file '" << problem->file << "' in " << folder;
    if (problem->status == platform::ReadResult::Status::TooLarge) {
        err << " is larger than " << (platform::kMaxReadBytes >> 30) << " GiB";
    } else {
        err << " cannot be read (not a readable file of the folder)";
    }
    err << "; nothing is run\n";
    return true;
}

// Saves the report of a run that completed; says once why not otherwise.
int save_result(Session& session, workbench::RunStatus status, std::ostream& err) {
    // A failed run is turned away before sonuckaydet is called. After that the exit status is
    // kExitOk only if the report was stored and the session's settings were kept too.
    workbench::kod& workbench = session.workbench();
    if (status == workbench::RunStatus::Failed) {
        err << workbench::texts::kNotSavedStart << "the run failed, so it has no report to save\n";
        return kExitFailedRun;
    }
    const workbench::StorageStatus saved = workbench.sonuckaydet();
    // The workbench's own message about the save is printed whether it worked or not; the settings
    // problem is added to the same line only when the counter was refused and the settings could
    // not be written.
    err << workbench.kayitadi.text();
    if (saved == workbench::StorageStatus::CounterRefused && !session.settings_saved())
        err << ": " << session.settings_problem();
    err << '\n';
    if (saved != workbench::StorageStatus::Done) return kExitFailedRun;
    return session.settings_kept(err) ? kExitOk : kExitFailedRun;
}

// Each name's rows hold codes of a category, as their toggles say in the app.
void mark_categorical(workbench::kod& workbench, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        bool found = false;
        // The loop does not stop at the first match: if two rows are both named "group", both are
        // marked.
        for (std::size_t i = 0; i < workbench.deg_parent.size(); ++i) {
            workbench::DataSetRow& row = workbench.deg_parent.at(i);
            if (row.fields.ad.text() != name) continue;
            row.toggle.categorical.set_on(true);
            found = true;
        }
        // Throwing leaves run_command through its usage branch, before the runner has started.
        if (!found) throw UsageError{"--categorical " + name + ": no data set is named so"};
    }
}

}  // namespace

int run_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    try {
        RunRequest request = parse_request(args);
        // Looked up before the Session is made, so a mistyped runner name costs no opening of
        // data.
        const workbench::RunnerEntry* runner = workbench::find_runner(request.runner);
        if (!runner)
            throw UsageError{"unknown runner '" + request.runner +
                             "'; runners: " + joined_names(workbench::runners())};
        Session session(request.options);
        workbench::kod& workbench = session.workbench();
        if (request.open) {
            // A refusal text from the workbench takes precedence; report_failed_open words the
            // message only when there is none.
            if (!workbench.otoac2(*request.open)) {
                if (!workbench.last_open_refusal().empty())
                    err << "hypotest-cli: " << workbench.last_open_refusal() << '\n';
                else
                    report_failed_open(workbench, *request.open, session.data_folder(), err);
                return kExitFailedRun;
            }
            if (report_cell_problem(workbench, session.data_folder(), err)) return kExitFailedRun;
            // Done before add_row, so it acts on the rows of the opened set and not on those from
            // the command line.
            session.select_every_row();
        }
        // Comes after the open, so the fields given as options are set on a workbench that already
        // holds the saved set.
        session.set_fields(request.options);
        for (NamedValues& row : request.options.rows) session.add_row(std::move(row), true);
        // Needs every row in place: a name may belong to an opened row or to one just added.
        mark_categorical(workbench, request.categorical);

        // Marks where the run's own log lines begin. With 3 lines before the run and 5 after it, a
        // failure prints the lines at index 3 and 4.
        const std::size_t logged_before = session.log_lines().size();
        workbench::RunStatus status = runner->run(workbench);
        // Tested after the run but before the first write to out, so a report computed from
        // changing input never reaches standard output.
        if (std::optional<std::string> changed = changed_values_file(session.row_values())) {
            err << "hypotest-cli: the values file '" << *changed
                << "' changed while it was read; nothing is reported (run again)\n";
            return kExitFailedRun;
        }
        // Printed for a failed run too; the exit status and the lines on err tell the two apart.
        out << workbench.sonuc.text() << '\n';
        // The report counts what was not read as missing; the screen names it
        // under the row, and so does standard error.
        for (const std::string& note : session.row_notes()) err << "hypotest-cli: " << note << '\n';
        // Beside the report, as on the screen: standard output stays the
        // report alone.
        if (request.method && !workbench.method_text.text().empty())
            err << workbench.method_text.text() << '\n';
        if (request.apa && status == workbench::RunStatus::Completed)
            print_apa_line(workbench, request.language, err);
        // Why a run failed: the reason the note under the screen's run control gives.
        if (status == workbench::RunStatus::Failed) {
            const std::vector<std::string>& lines = session.log_lines();
            for (std::size_t i = logged_before; i < lines.size(); ++i)
                err << "hypotest-cli: " << lines[i] << '\n';
        }
        if (request.documents.any()) {
            // Returns before save_result, so a failed run with both documents and --save-result
            // gets this message and not the one about saving.
            if (status != workbench::RunStatus::Completed) {
                err << "hypotest-cli: the run failed, so no document is written\n";
                return kExitFailedRun;
            }
            std::ostringstream unheard;  // the line's own problems are told once, above
            std::ostream& line_err = request.apa ? static_cast<std::ostream&>(unheard) : err;
            if (!write_documents(workbench, request.documents,
                                 results_line_of(workbench, request.language, line_err), err))
                return kExitFailedRun;
        }
        if (request.save_result) return save_result(session, status, err);
        return status == workbench::RunStatus::Completed ? kExitOk : kExitFailedRun;
    } catch (const UsageError& error) {
        // Takes usage errors from the parsing as well as from the later steps inside the try;
        // other exceptions pass through to the caller.
        err << "hypotest-cli: " << error.message << "\n(see hypotest-cli --help)\n";
        return kExitUsage;
    }
}

}  // namespace cli
