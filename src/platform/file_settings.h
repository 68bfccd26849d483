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
// file is read again for every value asked for, so that other processes'
// changes are seen, and every change is a read-modify-write of the whole file
// under the folder's lock. A file that is there but cannot be read or does
// not parse whole is never replaced: the change then fails, so no setting of
// another program or process is lost. After a failed change the values in
// memory, that change included, are what this object answers with.
//
// Format: one setting a line, "int", a tab, the key, a tab and the decimal
// value, or "text", a tab, the key, a tab and the text. In keys and texts a
// backslash, tab, line feed and carriage return are written as "\\", "\t",
// "\n" and "\r". Empty lines are allowed.
class FileSettings : public Settings {
  public:
    FileSettings(Files& files, std::string file_name, DiagnosticLog& log);

    std::optional<int> get_int(std::string_view key) const override;
    void set_int(std::string_view key, int value) override;
    std::optional<std::string> get_text(std::string_view key) const override;
    void set_text(std::string_view key, std::string_view value) override;

    // False when the last change could not be written (it is kept in
    // memory); problem() then says why.
    bool saved() const { return saved_; }
    bool kept() const override { return saved_; }
    const std::string& problem() const { return problem_; }

    struct Values {
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> texts;
    };
    // Every line that reads; lines that do not are skipped.
    static Values parse(std::string_view file_text);
    // The values of a file every line of which reads; nullopt otherwise.
    static std::optional<Values> parse_whole(std::string_view file_text);
    static std::string format(const Values& values);

  private:
    // Takes in the file as it is now; false (values kept) when it is there
    // but cannot be used.
    bool load() const;
    template <class Change>
    void change(Change&& apply);

    Files& files_;
    std::string file_name_;
    DiagnosticLog& log_;
    mutable Values values_;
    bool saved_ = true;
    std::string problem_;
};

}  // namespace platform
