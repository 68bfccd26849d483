/*
 * Decides whether a string can serve as a resource name, and looks up, measures and deletes
 * entries of an in-memory store by exact name.
 */
#include "platform/resources.h"

#include "platform/text.h"

namespace platform {

std::optional<std::string> resource_name_problem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.front() == '/') return "the name is an absolute path";
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast and
        // pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "the name holds a control character";
        if (c == '\\') return "the name holds a backslash";
    }
    // Parts are compared whole: "a..b" passes, "a/../b" does not.
    for (std::string_view part : split_at(name, '/')) {
        if (part.empty() || part == "." || part == "..")
            return "the name has an empty, '.' or '..' part";
    }
    return std::nullopt;
}

std::optional<std::uintmax_t> MemoryResources::size(std::string_view name) const {
    auto it = items_.find(name);
    if (it == items_.end()) return std::nullopt;
    return it->second.size();
}

std::optional<std::string> MemoryResources::read(std::string_view name) const {
    auto it = items_.find(name);
    return it == items_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void MemoryResources::remove(std::string_view name) {
    // An unknown name changes nothing.
    if (auto it = items_.find(name); it != items_.end()) items_.erase(it);
}

}  // namespace platform
