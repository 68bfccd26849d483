#include "platform/file_settings.h"

#include <charconv>
#include <vector>

namespace platform {
namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::vector<std::string_view> cut(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

FileSettings::FileSettings(Files& files, std::string file_name, DiagnosticLog& log)
    : files_(files), file_name_(std::move(file_name)), log_(log) {
    if (auto text = files_.read_text(file_name_)) values_ = parse(*text);
}

FileSettings::Values FileSettings::parse(std::string_view file_text) {
    Values values;
    for (std::string_view line : cut(file_text, '\n')) {
        std::vector<std::string_view> fields = cut(line, '\t');
        if (fields.size() != 3) continue;
        auto key = unescaped(fields[1]);
        if (!key) continue;
        if (fields[0] == "int") {
            if (auto value = whole_number(fields[2])) values.ints[*key] = *value;
        } else if (fields[0] == "text") {
            if (auto value = unescaped(fields[2])) values.texts[*key] = *value;
        }
    }
    return values;
}

std::string FileSettings::format(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values.ints)
        text += "int\t" + escaped(key) + '\t' + std::to_string(value) + '\n';
    for (const auto& [key, value] : values.texts)
        text += "text\t" + escaped(key) + '\t' + escaped(value) + '\n';
    return text;
}

std::optional<int> FileSettings::get_int(std::string_view key) const {
    auto it = values_.ints.find(key);
    return it == values_.ints.end() ? std::nullopt : std::optional<int>(it->second);
}

void FileSettings::set_int(std::string_view key, int value) {
    values_.ints[std::string(key)] = value;
    save();
}

std::optional<std::string> FileSettings::get_text(std::string_view key) const {
    auto it = values_.texts.find(key);
    return it == values_.texts.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void FileSettings::set_text(std::string_view key, std::string_view value) {
    values_.texts[std::string(key)] = std::string(value);
    save();
}

void FileSettings::save() {
    saved_ = files_.write_text(file_name_, format(values_));
    if (!saved_) log_.write("cannot save the settings to '" + file_name_ + "'");
}

}  // namespace platform
