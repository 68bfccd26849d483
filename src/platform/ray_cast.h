#pragma once

#include <cstdint>

namespace platform {

struct Vector2 {
    float x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// An axis-aligned box that 2D ray casts can hit: a screen object's collider.
struct BoxCollider2D {
    Vector2 centre;
    Vector2 size{1, 1};
    int layer = 0;  // 0 to 31
    bool enabled = true;
};

// 2D ray casts against the colliders of the current screen. Colliders are
// registered by address and must stay alive until removed.
class RayCast2D {
  public:
    virtual ~RayCast2D() = default;
    virtual void add(const BoxCollider2D& collider) = 0;
    virtual void remove(const BoxCollider2D& collider) = 0;
    // Whether a ray from `origin` along `direction` hits an enabled collider
    // on one of the layers of `layer_mask` within `distance`. A ray that
    // starts inside a collider hits it.
    virtual bool hits(Vector2 origin, Vector2 direction, float distance,
                      std::uint32_t layer_mask) const = 0;
};

}  // namespace platform
