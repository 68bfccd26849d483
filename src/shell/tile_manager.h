#pragma once

#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/material.h"
#include "platform/ray_cast.h"

namespace shell {

// Draws a sprite with a material: the one shared by every sprite of its
// kind, or a copy of its own, made the first time it is asked for, so that
// changing it leaves the others alone.
struct SpriteRenderer {
    bool enabled = false;
    platform::Colour colour;
    platform::Material* shared = nullptr;
    std::unique_ptr<platform::Material> own;

    platform::Material& material();
};

// One square tile of a grid laid out one unit apart. An active tile rounds
// the corners no neighbour touches; a gap draws a concave fillet into each
// corner its active neighbours enclose, so a group of tiles reads as one
// shape. The screen runs `setup` on every tile before `shade_corners` on
// any, so every collider has its final state when the probes run.
class TileManager {
  public:
    TileManager(platform::RayCast2D& world, platform::Material& shared, platform::Vector2 position);
    ~TileManager();
    TileManager(const TileManager&) = delete;
    TileManager& operator=(const TileManager&) = delete;

    void setup();
    void shade_corners();

    // One radius for every tile, written to the shared material.
    static constexpr float Radius = 0.25f;

    bool isActive = true;
    platform::Colour activeColor;
    std::int32_t collisionMask = -1;  // every layer
    platform::Vector2 position;
    SpriteRenderer renderer;
    platform::BoxCollider2D collider;
    // Set by shade_corners.
    platform::Material* allMaterial = nullptr;
    platform::Material* thisMaterial = nullptr;

  private:
    bool neighbour_at(platform::Vector2 offset) const;

    platform::RayCast2D& world_;
};

}  // namespace shell
