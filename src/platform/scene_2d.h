#pragma once

#include <memory>

#include "platform/material.h"
#include "platform/ray_cast.h"

namespace platform {

// The drawn 2D scene a host offers its screens: the colliders that ray casts
// see, and the materials it draws with. A host that draws nothing offers
// none, and a screen's objects then keep both in memory.
class Scene2D {
  public:
    virtual ~Scene2D() = default;
    virtual RayCast2D& ray_cast() = 0;
    virtual std::unique_ptr<Material> new_material() = 0;
};

}  // namespace platform
