/*
 * Tests line segments against axis-aligned boxes and stores material parameters by name. A cast
 * normalises its direction, then asks of each enabled collider on the mask whether the segment's
 * span inside the box is non-empty on both axes. Colliders are held by address, so one must be
 * removed before it is destroyed.
 */
#include "platform/memory_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

// The slab test: the part of the segment origin + t * direction, t in
// [0, distance], that lies inside the box along one axis, narrowed into
// [enter, leave]. False once the part is empty.
bool clip_axis(float origin, float direction, float low, float high, float& enter, float& leave) {
    // A segment parallel to this axis never crosses its bounds, so it is inside all along or not
    // at all; dividing by zero is avoided too.
    if (direction == 0) return origin >= low && origin <= high;
    // From origin 5 with direction -1, a box from 2 to 4 gives t1 = 3 and t2 = 1. The swap below
    // puts entry before exit, and a distance of 2 narrows the span to 1 to 2.
    float t1 = (low - origin) / direction;
    float t2 = (high - origin) / direction;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    return enter <= leave;
}

bool segment_meets(const BoxCollider2D& box, Vector2 origin, Vector2 direction, float distance) {
    // Both axes narrow the same span, so the box is met only where the segment is within its x and
    // y bounds at once.
    float enter = 0;
    float leave = distance;
    float half_x = box.size.x / 2;
    float half_y = box.size.y / 2;
    return clip_axis(origin.x, direction.x, box.centre.x - half_x, box.centre.x + half_x, enter,
                     leave) &&
           clip_axis(origin.y, direction.y, box.centre.y - half_y, box.centre.y + half_y, enter,
                     leave);
}

}  // namespace

void MemoryRayCast2D::remove(const BoxCollider2D& collider) {
    // Matches by address, not by value, and drops every entry if the collider was added twice.
    std::erase(colliders_, &collider);
}

bool MemoryRayCast2D::hits(Vector2 origin, Vector2 direction, float distance,
                           std::uint32_t layer_mask) const {
    float length = std::hypot(direction.x, direction.y);
    // Written as negations so that NaN is refused along with a zero direction or a negative
    // distance.
    if (!(length > 0) || !(distance >= 0)) return false;
    // With a unit direction, t is a length: (3, 4) becomes (0.6, 0.8), and distance means the same
    // for any direction length.
    Vector2 unit{direction.x / length, direction.y / length};
    return std::any_of(colliders_.begin(), colliders_.end(), [&](const BoxCollider2D* box) {
        // The range test comes first because shifting a 32-bit mask by a negative amount or by 32
        // or more is undefined.
        bool on_mask = box->layer >= 0 && box->layer < 32 && (layer_mask >> box->layer) & 1u;
        return box->enabled && on_mask && segment_meets(*box, origin, unit, distance);
    });
}

void MemoryMaterial::set_float(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end())
        parameters_.emplace(std::string(name), value);
    else
        it->second = value;
    // Called after the store, so observers read the new value; it is called even when the value is
    // the same as before.
    changed();
}

std::optional<float> MemoryMaterial::get_float(std::string_view name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryMaterial::parameter_names() const {
    std::vector<std::string> names;
    for (const auto& entry : parameters_) names.push_back(entry.first);
    return names;
}

std::unique_ptr<Material> MemoryMaterial::copy() const {
    auto made = std::make_unique<MemoryMaterial>();
    // Only the parameters are carried over; observers of this material are not attached to the
    // copy.
    made->parameters_ = parameters_;
    return made;
}

}  // namespace platform
