#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/diagnostic_log.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {

// Stored settings kept in one small text file of the data folder, for hosts
// without a settings store of their own (the command-line workbench). The
// file is read once when made and written whole, atomically, on every change.
//
// Format: one setting a line, "int", a tab, the key, a tab and the decimal
// value, or "text", a tab, the key, a tab and the text. In keys and texts a
// backslash, tab, line feed and carriage return are written as "\\", "\t",
// "\n" and "\r". Lines that do not read are skipped.
class FileSettings : public Settings {
  public:
    FileSettings(Files& files, std::string file_name, DiagnosticLog& log);

    std::optional<int> get_int(std::string_view key) const override;
    void set_int(std::string_view key, int value) override;
    std::optional<std::string> get_text(std::string_view key) const override;
    void set_text(std::string_view key, std::string_view value) override;

    // False when the last change could not be written (it is kept in memory).
    bool saved() const { return saved_; }

    struct Values {
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> texts;
    };
    static Values parse(std::string_view file_text);
    static std::string format(const Values& values);

  private:
    void save();

    Files& files_;
    std::string file_name_;
    DiagnosticLog& log_;
    Values values_;
    bool saved_ = true;
};

}  // namespace platform
