#pragma once

#include <cstdint>
#include <optional>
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
    // Shows a folder of this device in the system's file browser.
    virtual void open_folder(std::string_view path) = 0;
    // Puts the text on the system clipboard, in place of what was there.
    virtual void copy_text(std::string_view text) = 0;
    // The text on the system clipboard; empty when it holds none.
    virtual std::string pasted_text() const { return {}; }
    virtual void quit() = 0;
    // The back key (Android's Back; Escape on the desktop) is down in this frame.
    virtual bool back_key_down() const = 0;
    // Bytes of memory the device could give the app now without taking them
    // from others; nullopt when it does not say, and then nothing is refused
    // for want of memory.
    virtual std::optional<std::uint64_t> available_memory() const { return std::nullopt; }
};

}  // namespace platform
