#include "platform/memory_services.h"

namespace platform {

std::optional<int> MemorySettings::get_int(std::string_view key) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? std::nullopt : std::optional<int>(it->second);
}

void MemorySettings::set_int(std::string_view key, int value) { ints_[std::string(key)] = value; }

std::optional<std::string> MemorySettings::get_text(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void MemorySettings::set_text(std::string_view key, std::string_view value) {
    texts_[std::string(key)] = std::string(value);
}

}  // namespace platform
