#pragma once

#include <string>

namespace platform {

// The app's own folder for the files it writes.
class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual std::string path() const = 0;
};

}  // namespace platform
