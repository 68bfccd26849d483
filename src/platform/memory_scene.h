#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/material.h"
#include "platform/ray_cast.h"

namespace platform {

// The colliders of one screen, cast against in memory. Serves the app as
// well: the screens' colliders are the model's boxes.
class MemoryRayCast2D : public RayCast2D {
  public:
    void add(const BoxCollider2D& collider) override { colliders_.push_back(&collider); }
    void remove(const BoxCollider2D& collider) override;
    bool hits(Vector2 origin, Vector2 direction, float distance,
              std::uint32_t layer_mask) const override;

  private:
    std::vector<const BoxCollider2D*> colliders_;
};

class MemoryMaterial : public Material {
  public:
    void set_float(std::string_view name, float value) override;
    std::optional<float> get_float(std::string_view name) const override;
    std::vector<std::string> parameter_names() const override;
    std::unique_ptr<Material> copy() const override;

  private:
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace platform
