#include "shell/tile_manager.h"

namespace shell {
namespace {

// Material parameters of the rounded square.
constexpr std::string_view kTopLeft = "_TL";
constexpr std::string_view kTopRight = "_TR";
constexpr std::string_view kBottomRight = "_BR";
constexpr std::string_view kBottomLeft = "_BL";
constexpr std::string_view kRadius = "_Radius";
constexpr std::string_view kInvert = "_Invert";

// A probe is a short ray straight up from the neighbour cell's centre.
constexpr platform::Vector2 kProbeDirection{0, 1};
constexpr float kProbeLength = 0.1f;

float flag(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

platform::Material& SpriteRenderer::material() {
    if (!own) own = shared->copy();
    return *own;
}

TileManager::TileManager(platform::RayCast2D& world, platform::Material& shared,
                         platform::Vector2 at)
    : position(at), world_(world) {
    renderer.shared = &shared;
    collider.centre = at;
    world_.add(collider);
}

TileManager::~TileManager() {
    world_.remove(collider);
}

void TileManager::setup() {
    renderer.enabled = true;
    // Gaps take the tiles' colour too: their fillets belong to the shape.
    renderer.colour = activeColor;
    collider.enabled = isActive;
}

bool TileManager::neighbour_at(platform::Vector2 offset) const {
    platform::Vector2 origin{position.x + offset.x, position.y + offset.y};
    return world_.hits(origin, kProbeDirection, kProbeLength,
                       static_cast<std::uint32_t>(collisionMask));
}

void TileManager::shade_corners() {
    allMaterial = renderer.shared;
    allMaterial->set_float(kRadius, Radius);
    thisMaterial = &renderer.material();

    bool up = neighbour_at({0, 1});
    bool up_right = neighbour_at({1, 1});
    bool right = neighbour_at({1, 0});
    bool down_right = neighbour_at({1, -1});
    bool down = neighbour_at({0, -1});
    bool down_left = neighbour_at({-1, -1});
    bool left = neighbour_at({-1, 0});
    bool up_left = neighbour_at({-1, 1});

    platform::Material& own = *thisMaterial;
    if (isActive) {
        // A corner stays round only when neither of its sides has a neighbour.
        own.set_float(kTopRight, flag(!(up || right)));
        own.set_float(kBottomRight, flag(!(right || down)));
        own.set_float(kBottomLeft, flag(!(down || left)));
        own.set_float(kTopLeft, flag(!(left || up)));
        own.set_float(kInvert, 0);
    } else {
        // A fillet only where three active tiles close the corner.
        own.set_float(kTopRight, flag(up && up_right && right));
        own.set_float(kBottomRight, flag(right && down_right && down));
        own.set_float(kBottomLeft, flag(down && down_left && left));
        own.set_float(kTopLeft, flag(left && up_left && up));
        own.set_float(kInvert, 1);
    }
}

}  // namespace shell
