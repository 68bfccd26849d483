#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The texts and pictures the app ships (text tables, grids, flags), read by
// name: a relative path under the resource root, "text/7.txt". The app, the
// command-line workbench and the tests all read the one copy kept in the
// repository's resources/ folder.
class Resources {
  public:
    virtual ~Resources() = default;
    // The whole content, byte for byte; nullopt when there is no such resource.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual bool exists(std::string_view name) const { return read(name).has_value(); }
    // The content's length in bytes, so that a reader can weigh it before
    // reading it; nullopt when there is no such resource.
    virtual std::optional<std::uintmax_t> size(std::string_view name) const {
        std::optional<std::string> content = read(name);
        return content ? std::optional<std::uintmax_t>(content->size()) : std::nullopt;
    }
};

// Why a name cannot be a resource name: empty, absolute, a ".." or "." part,
// a backslash or a control character. nullopt for a usable name. Keeps every
// reader inside its resource root.
std::optional<std::string> resource_name_problem(std::string_view name);

// Resources kept in memory, for tests.
class MemoryResources : public Resources {
  public:
    std::optional<std::string> read(std::string_view name) const override;
    std::optional<std::uintmax_t> size(std::string_view name) const override;
    void put(std::string name, std::string content) {
        items_[std::move(name)] = std::move(content);
    }
    void remove(std::string_view name);

  private:
    std::map<std::string, std::string, std::less<>> items_;
};

}  // namespace platform
