#include "run_command.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_app.h"
#include "host.h"
#include "platform/memory_services.h"
#include "workbench/kod.h"
#include "workbench/runners.h"
#include "workbench/texts.h"

namespace cli {
namespace {

using NamedText = std::pair<std::string, std::string>;

struct RunRequest {
    std::string runner;
    std::string alpha{workbench::texts::kDefaultAlpha};
    std::string culture = "en-US";
    std::vector<NamedText> fields;
    std::vector<NamedText> rows;  // name, values text; in command-line order
};

struct UsageError {
    std::string message;
};

std::optional<NamedText> split_at_equals(std::string_view text) {
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return NamedText{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError{"cannot read the values file '" + path + "'"};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// "--name VALUE" or "--name=VALUE"; advances i past what it used.
std::optional<std::string> option_value(std::span<const std::string_view> args, std::size_t& i,
                                        std::string_view name) {
    std::string_view arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) throw UsageError{std::string(name) + " needs a value"};
        return std::string(args[++i]);
    }
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        return std::string(arg.substr(name.size() + 1));
    }
    return std::nullopt;
}

NamedText named_pair(std::string_view text, std::string_view what) {
    auto pair = split_at_equals(text);
    if (!pair) throw UsageError{std::string(what) + " needs the form NAME=TEXT, got '" + std::string(text) + "'"};
    return *pair;
}

RunRequest parse_request(std::span<const std::string_view> args) {
    if (args.empty()) throw UsageError{"run needs a runner name"};
    RunRequest request;
    request.runner = std::string(args[0]);
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (auto alpha = option_value(args, i, "--alpha")) {
            request.alpha = *alpha;
        } else if (auto culture = option_value(args, i, "--culture")) {
            request.culture = *culture;
        } else if (auto set = option_value(args, i, "--set")) {
            request.fields.push_back(named_pair(*set, "--set"));
        } else if (auto file = option_value(args, i, "--values-file")) {
            NamedText row = named_pair(*file, "--values-file");
            request.rows.emplace_back(row.first, read_whole_file(row.second));
        } else if (args[i].starts_with("--")) {
            throw UsageError{"unknown option '" + std::string(args[i]) + "'"};
        } else {
            request.rows.push_back(named_pair(args[i], "a data set"));
        }
    }
    return request;
}

std::string joined_runner_names() {
    std::string names;
    for (const auto& entry : workbench::runners()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

std::string joined_field_names() {
    std::string names;
    for (const auto& entry : workbench::input_fields()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

void choose_alpha(workbench::kod& workbench, const std::string& alpha) {
    std::vector<std::string> options;
    for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
    workbench.alfa.set_options(options);
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == alpha) {
            workbench.alfa.select(i);
            return;
        }
    }
    workbench.alfa.add_option(alpha);
    workbench.alfa.select(options.size());
}

// Adds a row through the add-row operation and selects it with its toggle,
// as a user would.
void add_selected_row(workbench::kod& workbench, const NamedText& row) {
    workbench.dekle();
    workbench::DataSetRow& made = workbench.deg_parent.at(workbench.deg_parent.size() - 1);
    made.fields.ad.set_text(row.first);
    made.fields.veri.set_text(row.second);
    made.toggle.degis();
}

}  // namespace

int run_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    try {
        RunRequest request = parse_request(args);
        const workbench::RunnerEntry* runner = workbench::find_runner(request.runner);
        if (!runner) throw UsageError{"unknown runner '" + request.runner + "'; runners: " + joined_runner_names()};
        auto culture = platform::NumberCulture::for_tag(request.culture);
        if (!culture) throw UsageError{"unknown culture '" + request.culture + "'"};

        platform::MemoryPlatform host(*culture, default_data_folder(), {"workbench"});
        workbench::kod workbench(host.context());
        host.context().objects.put(workbench::kWorkbenchMarker, workbench);
        for (const NamedText& field : request.fields) {
            platform::InputField* input = workbench::find_input_field(workbench, field.first);
            if (!input) throw UsageError{"unknown field '" + field.first + "'; fields: " + joined_field_names()};
            input->set_text(field.second);
        }
        choose_alpha(workbench, request.alpha);
        workbench.setup();
        for (const NamedText& row : request.rows) add_selected_row(workbench, row);

        workbench::RunStatus status = (workbench.*(runner->run))();
        out << workbench.sonuc.text() << '\n';
        return status == workbench::RunStatus::Completed ? kExitOk : kExitFailedRun;
    } catch (const UsageError& error) {
        err << "hypotest-cli: " << error.message << "\n(see hypotest-cli --help)\n";
        return kExitUsage;
    }
}

}  // namespace cli
