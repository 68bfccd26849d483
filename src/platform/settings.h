#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Values kept across restarts, by key. Integers and texts live apart: a key
// may hold one of each.
class Settings {
  public:
    virtual ~Settings() = default;
    virtual std::optional<int> get_int(std::string_view key) const = 0;
    virtual void set_int(std::string_view key, int value) = 0;
    virtual std::optional<std::string> get_text(std::string_view key) const = 0;
    virtual void set_text(std::string_view key, std::string_view value) = 0;

    // False when the last change could not be stored (a settings file that
    // is there but cannot be read is never replaced): it then lasts only as
    // long as this object.
    virtual bool kept() const { return true; }

    bool has_int(std::string_view key) const { return get_int(key).has_value(); }
    bool has_text(std::string_view key) const { return get_text(key).has_value(); }
};

}  // namespace platform
