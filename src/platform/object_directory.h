#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The objects of the current screen that others find by a marker, the way a
// row's toggle finds the workbench it reports to.
class ObjectDirectory {
  public:
    template <class T>
    void put(std::string marker, T& object) {
        objects_[std::move(marker)] = &object;
    }
    void remove(std::string_view marker) {
        if (auto it = objects_.find(marker); it != objects_.end()) objects_.erase(it);
    }
    // nullptr when nothing carries the marker or it is of another type.
    template <class T>
    T* find(std::string_view marker) const {
        auto it = objects_.find(marker);
        if (it == objects_.end()) return nullptr;
        T* const* object = std::any_cast<T*>(&it->second);
        return object ? *object : nullptr;
    }

  private:
    std::map<std::string, std::any, std::less<>> objects_;
};

}  // namespace platform
