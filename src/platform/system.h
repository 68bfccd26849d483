#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class OperatingSystem { Android, IOS, Linux, Windows, MacOS };

// The device around the app.
class System {
  public:
    virtual ~System() = default;
    virtual OperatingSystem operating_system() const = 0;
    // The device's language, as an English language name ("Turkish").
    virtual std::string system_language() const = 0;
    virtual void open_link(std::string_view url) = 0;
    virtual void quit() = 0;
    // The back key (Android's Back; Escape on the desktop) is down in this frame.
    virtual bool back_key_down() const = 0;
};

}  // namespace platform
