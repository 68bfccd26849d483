#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/observable.h"

namespace platform {

// A drawing material with named numeric parameters, as a shader reads them.
// It tells its observers when a parameter changes, so a screen redraws.
class Material : public Observable {
  public:
    virtual ~Material() = default;
    virtual void set_float(std::string_view name, float value) = 0;
    // nullopt for a parameter never set.
    virtual std::optional<float> get_float(std::string_view name) const = 0;
    virtual std::vector<std::string> parameter_names() const = 0;
    // A material of its own with the same parameters, for one renderer.
    virtual std::unique_ptr<Material> copy() const = 0;
};

}  // namespace platform
