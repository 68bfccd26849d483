/*
 * Keeps integer and text settings in two maps that mirror one tab-separated file. Getters reload
 * the file before looking a key up, as long as the last change was saved. Setters hand a small
 * assignment to change, which locks the folder, reloads, applies it and writes everything back.
 * When a step fails, the assignment is still applied in memory and the getters stop reloading, so
 * the file's older values cannot hide it.
 */
#include "platform/file_settings.h"

#include <charconv>
#include <vector>

#include "platform/text.h"

namespace platform {
namespace {

// The whole text must be one number that fits an int: "-5" reads, while "", "+5", "5 " and "12x"
// do not. Comparing end with the end of the text is what catches trailing characters.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

FileSettings::FileSettings(Files& files, std::string file_name, DiagnosticLog& log)
    : files_(files), file_name_(std::move(file_name)), log_(log) {
    load();
}

namespace {

// One line of the file; false when it does not read.
bool read_line(std::string_view line, FileSettings::Values& values) {
    std::vector<std::string_view> fields = split_at(line, '\t');
    if (fields.size() != 3) return false;
    auto key = unescape_line(fields[1]);
    if (!key) return false;
    if (fields[0] == "int") {
        auto value = whole_number(fields[2]);
        if (!value) return false;
        // A later line with the same key replaces the earlier one. Integers and texts have
        // separate maps, so one key may stand in both.
        values.ints[*key] = *value;
        return true;
    }
    if (fields[0] == "text") {
        auto value = unescape_line(fields[2]);
        if (!value) return false;
        values.texts[*key] = *value;
        return true;
    }
    return false;
}

}  // namespace

FileSettings::Values FileSettings::parse(std::string_view file_text) {
    Values values;
    for (std::string_view line : split_at(file_text, '\n')) (void)read_line(line, values);
    return values;
}

std::optional<FileSettings::Values> FileSettings::parse_whole(std::string_view file_text) {
    Values values;
    for (std::string_view line : split_at(file_text, '\n')) {
        // One bad line discards everything read so far, so load never takes in half a file that a
        // later save would then write back shortened.
        if (!line.empty() && !read_line(line, values)) return std::nullopt;
    }
    return values;
}

std::string FileSettings::format(const Values& values) {
    std::string text;
    // The maps iterate in key order, integers first, so equal values give the same text whatever
    // order they were set in.
    for (const auto& [key, value] : values.ints)
        text += "int\t" + escape_line(key) + '\t' + std::to_string(value) + '\n';
    for (const auto& [key, value] : values.texts)
        text += "text\t" + escape_line(key) + '\t' + escape_line(value) + '\n';
    return text;
}

bool FileSettings::load() const {
    ReadResult file = files_.read(file_name_);
    // A missing file is a valid empty store, which lets the first change create it.
    if (file.status == ReadResult::Status::Absent) {
        values_ = {};
        return true;
    }
    std::optional<Values> values;
    if (file.read()) values = parse_whole(file.text);
    if (!values) {
        log_.write("the settings file '" + file_name_ + "' cannot be read");
        return false;
    }
    values_ = std::move(*values);
    return true;
}

std::optional<int> FileSettings::get_int(std::string_view key) const {
    // After a failed change a reload would drop the value held only in memory.
    if (saved_) load();
    auto it = values_.ints.find(key);
    return it == values_.ints.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<std::string> FileSettings::get_text(std::string_view key) const {
    if (saved_) load();
    auto it = values_.texts.find(key);
    return it == values_.texts.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void FileSettings::set_int(std::string_view key, int value) {
    change([&](Values& values) { values.ints[std::string(key)] = value; });
}

void FileSettings::set_text(std::string_view key, std::string_view value) {
    change([&](Values& values) { values.texts[std::string(key)] = std::string(value); });
}

template <class Change>
void FileSettings::change(Change&& apply) {
    // Held until the function returns, so no other holder of the lock can write between the load
    // and the save.
    FolderLock lock(files_);
    // Cleared first so that each path that does not finish the write leaves it false.
    saved_ = false;
    if (!lock.held()) {
        problem_ = lock.status() == LockStatus::Busy
                       ? "the data folder stayed locked by another process"
                       : "the data folder cannot be locked";
    } else if (!load()) {
        problem_ = "it is there but cannot be read, so it is left as it is";
    } else {
        // If the write then fails, the change is applied again below; it has to be repeatable, as
        // the plain assignments of the setters are.
        apply(values_);
        saved_ = files_.write_text(file_name_, format(values_));
        problem_ = saved_ ? "" : "it cannot be written";
        if (saved_) return;
    }
    // Kept in memory for the rest of this run; the file stays as it was.
    apply(values_);
    log_.write("cannot save the settings to '" + file_name_ + "': " + problem_);
}

}  // namespace platform
