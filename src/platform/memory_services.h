#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data_folder.h"
#include "platform/diagnostic_log.h"
#include "platform/settings.h"

namespace platform {

// In-memory services, for tests and the command-line workbench.

class MemorySettings : public Settings {
public:
    std::optional<int> get_int(std::string_view key) const override;
    void set_int(std::string_view key, int value) override;
    std::optional<std::string> get_text(std::string_view key) const override;
    void set_text(std::string_view key, std::string_view value) override;

private:
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> texts_;
};

class FixedDataFolder : public DataFolder {
public:
    explicit FixedDataFolder(std::string path) : path_(std::move(path)) {}
    std::string path() const override { return path_; }

private:
    std::string path_;
};

class MemoryLog : public DiagnosticLog {
public:
    void write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace platform
