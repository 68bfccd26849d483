#pragma once

#include <string_view>

namespace platform {

// Developer lines that users never see.
class DiagnosticLog {
  public:
    virtual ~DiagnosticLog() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace platform
