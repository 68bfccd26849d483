/*
 * Turns the words of a workbench command line into WorkbenchOptions. A caller walks its arguments
 * with one index and offers each to read_workbench_argument, which takes a shared option or a
 * NAME=VALUES row and returns false for an option it doesn't know. File-backed rows are read as
 * soon as they are met, so an option sees only what stood before it. The values files and columns
 * share one running memory estimate. What can't be taken leaves as an exception: UsageError for a
 * wrong command line, InputError for refused input.
 */
#include "arguments.h"

#include <filesystem>
#include <system_error>

#include "platform/disk_files.h"
#include "platform/file_mapping.h"
#include "platform/memory_need.h"
#include "workbench/file_columns.h"
#include "workbench/number_list.h"

namespace cli {
namespace {

// Cuts at the first "=", so "a=b=c" gives "a" and "b=c"; "=5" passes with an empty name.
std::optional<NamedText> split_at_equals(std::string_view text) {
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return NamedText{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

NamedText named_pair(std::string_view text, std::string_view what) {
    auto pair = split_at_equals(text);
    if (!pair)
        throw UsageError{std::string(what) + " needs the form NAME=TEXT, got '" +
                         std::string(text) + "'"};
    return *pair;
}

// Weighed against the memory free before its numbers are read: the pieces
// of a mapped file are counted a stretch at a time, never held whole.
platform::SharedText weighed(platform::SharedText text, const std::string& path,
                             WorkbenchOptions& options) {
    // The estimate covers the files accepted so far plus this one, so several files that would
    // each fit can still be refused together.
    const std::uintmax_t need = options.values_memory + workbench::number_list_memory_need(text);
    if (auto refusal = platform::memory_refusal(platform::device_available_memory(), path,
                                                text.view().size(), need))
        throw InputError{*refusal};
    // Stored only after the check, so a refused file leaves the running total as it was.
    options.values_memory = need;
    return text;
}

platform::SharedText read_values_file(const std::string& path, WorkbenchOptions& options) {
    platform::OutsideText file = platform::read_outside_text(path);
    switch (file.status) {
        case platform::ReadResult::Status::Read:
            return weighed(std::move(file.text), path, options);
        case platform::ReadResult::Status::TooLarge:
            throw InputError{"the values file '" + path + "' is larger than " +
                             std::to_string(platform::kMaxReadBytes >> 30) +
                             " GiB, the most a data set may hold"};
        case platform::ReadResult::Status::Absent:
            throw UsageError{"there is no values file '" + path + "'"};
        case platform::ReadResult::Status::Unreadable:
            break;
    }
    // The error_code overload returns false instead of throwing when the path can't be examined,
    // which leads to the general message below.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw UsageError{"the values file '" + path + "' is a folder"};
    throw UsageError{"cannot read the values file '" + path + "'"};
}

// A statistics file's cells are bounded as its bytes are: a file of the
// largest size the reader takes cannot claim more cells than this.
constexpr std::size_t kMaxFileCells = platform::kMaxReadBytes / 8;

// NAME=FILE#COLUMN (or FILE#SHEET#COLUMN): the column after the last "#",
// so that a file name may hold one.
NamedValues read_column(std::string_view text, WorkbenchOptions& options) {
    NamedText row = named_pair(text, "--column");
    const std::size_t hash = row.second.rfind('#');
    // The tests refuse a missing "#", an empty file name ("#2") and an empty column ("a.csv#").
    if (hash == std::string::npos || hash == 0 || hash + 1 == row.second.size())
        throw UsageError{"--column needs the form NAME=FILE#COLUMN, got '" + std::string(text) +
                         "'"};
    std::string path = row.second.substr(0, hash);
    std::string which = row.second.substr(hash + 1);
    // FILE#SHEET#COLUMN: the sheet belongs to the column when the file has
    // no "#" of its own there.
    std::error_code error;
    // For "a#b#2" the path is now "a#b" and the column "2". If a file "a#b" exists it is used
    // whole; otherwise the path becomes "a" and the column "b#2". An existing file thus wins over
    // a sheet of that name.
    if (const std::size_t sheet = path.rfind('#');
        sheet != std::string::npos && sheet > 0 && !std::filesystem::exists(path, error)) {
        which = path.substr(sheet + 1) + "#" + which;
        path.resize(sheet);
    }
    platform::OutsideText file = platform::read_outside_text(path);
    switch (file.status) {
        case platform::ReadResult::Status::Read:
            break;
        case platform::ReadResult::Status::TooLarge:
            throw InputError{"the file '" + path + "' is larger than " +
                             std::to_string(platform::kMaxReadBytes >> 30) + " GiB"};
        case platform::ReadResult::Status::Absent:
            throw UsageError{"there is no file '" + path + "'"};
        case platform::ReadResult::Status::Unreadable:
            throw UsageError{"cannot read the file '" + path + "'"};
    }
    // The file's cells and the list made from them, beside the file itself.
    const std::uintmax_t need = options.values_memory + 3 * file.text.view().size();
    // Checked before the cells are parsed, because parsing is what takes the memory. A file of 100
    // MB adds 300 MB to the estimate.
    if (auto refusal = platform::memory_refusal(platform::device_available_memory(), path,
                                                file.text.view().size(), need))
        throw InputError{*refusal};
    // Uses the culture read so far: a --culture further along the command line doesn't change this
    // column. A tag that names no culture falls back to the invariant one here.
    workbench::FileColumn column = workbench::read_file_column(
        file.text.view(), which,
        platform::NumberCulture::for_tag(options.culture).value_or(platform::NumberCulture::invariant()),
        kMaxFileCells);
    if (!column.problem.empty())
        throw InputError{"the column '" + which + "' of '" + path + "' was not read: " +
                         column.problem};
    options.values_memory = need;
    return {row.first, platform::SharedText(std::move(column.values))};
}

}  // namespace

std::optional<std::string> changed_values_file(const std::vector<platform::SharedText>& texts) {
    for (const platform::SharedText& text : texts) {
        if (text.mapping() && text.mapping()->changed()) return text.mapping()->path().string();
    }
    return std::nullopt;
}

std::optional<std::string> option_value(std::span<const std::string_view> args, std::size_t& i,
                                        std::string_view name) {
    std::string_view arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) throw UsageError{std::string(name) + " needs a value"};
        // Leaves i on the value, so the caller's own step moves past both words. The value is
        // taken as it stands, even when it begins with "--".
        return std::string(args[++i]);
    }
    // The "=" must follow the name directly, so "--settings=x" is not taken for "--set".
    // "--set=zm=5" yields "zm=5", and "--alpha=" yields an empty text, not nullopt.
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        return std::string(arg.substr(name.size() + 1));
    }
    return std::nullopt;
}

// Tries the options one after another; option_value moves i only on a match, so each failed try
// leaves the same argument for the next.
bool read_workbench_argument(std::span<const std::string_view> args, std::size_t& i,
                             WorkbenchOptions& options) {
    if (auto alpha = option_value(args, i, "--alpha")) {
        options.alpha = *alpha;
    } else if (auto culture = option_value(args, i, "--culture")) {
        options.culture = *culture;
    } else if (auto folder = option_value(args, i, "--data-folder")) {
        // An empty data_folder stands for the default folder, so an empty value can't be let
        // through as a choice.
        if (folder->empty()) throw UsageError{"--data-folder needs a folder"};
        options.data_folder = *folder;
    } else if (auto set = option_value(args, i, "--set")) {
        options.fields.push_back(named_pair(*set, "--set"));
    } else if (auto file = option_value(args, i, "--values-file")) {
        NamedText row = named_pair(*file, "--values-file");
        options.rows.emplace_back(row.first, read_values_file(row.second, options));
    } else if (auto column = option_value(args, i, "--column")) {
        options.rows.push_back(read_column(*column, options));
    } else if (args[i].starts_with("--")) {
        // i is unmoved here, so the caller can still test the same word against its own options.
        return false;
    } else {
        options.rows.push_back(named_pair(args[i], "a data set"));
    }
    return true;
}

}  // namespace cli
