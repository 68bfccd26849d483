/*
 * Checks a proposed file name and returns the first objection found, worded to be shown after
 * other text.
 */
#include "platform/files.h"

namespace platform {

std::optional<std::string> file_name_problem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name == "." || name == "..") return "the name is '" + std::string(name) + "'";
    if (name.size() > kMaxFileNameBytes) {
        return "the name is longer than " + std::to_string(kMaxFileNameBytes) + " bytes";
    }
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') return "the name holds a path separator";
        if (byte < 0x20 || byte == 0x7F) return "the name holds a control character";
    }
    return std::nullopt;
}

}  // namespace platform
