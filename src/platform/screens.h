#pragma once

#include <string>
#include <string_view>

namespace platform {

// The app's screens, one shown at a time, each with a name and a number in
// the screen order (from 0). A load replaces the current screen once the
// operation that asked for it has returned: the caller's own screen, and the
// caller with it, are gone after that.
class Screens {
  public:
    virtual ~Screens() = default;
    virtual void load(std::string_view name) = 0;
    virtual void load(int number) = 0;
    virtual std::string current_name() const = 0;
    virtual int current_number() const = 0;
    virtual int count() const = 0;
};

}  // namespace platform
