/*
 * Provides materials whose float parameters QML can watch, and ray tests against a list of box
 * colliders. The colliders are held by address and not owned: a change to a box counts at the next
 * hits(), and a box must be removed before it is destroyed.
 */
#include "qt_scene.h"

#include <QLineF>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>

namespace app {

// Setting an equal value notifies nobody, but the first value under a name does, even when it is
// 0.
void QtMaterial::set_float(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end())
        parameters_.emplace(std::string(name), value);
    else if (it->second == value)
        return;
    else
        it->second = value;
    changed();
    emit parametersChanged();
}

std::optional<float> QtMaterial::get_float(std::string_view name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> QtMaterial::parameter_names() const {
    std::vector<std::string> names;
    for (const auto& entry : parameters_) names.push_back(entry.first);
    return names;
}

// Only the values are copied; signal connections stay with the original.
std::unique_ptr<platform::Material> QtMaterial::copy() const {
    auto made = std::make_unique<QtMaterial>();
    made->parameters_ = parameters_;
    return made;
}

// An unset name reads as 0 here; get_float() tells the two apart.
qreal QtMaterial::parameter(const QString& name) const {
    return get_float(name.toStdString()).value_or(0.0f);
}

namespace {

// A centre of (2, 3) and a size of 4 by 2 give x from 0 to 4 and y from 2 to 4.
QRectF rectangle_of(const platform::BoxCollider2D& box) {
    return {box.centre.x - box.size.x / 2.0, box.centre.y - box.size.y / 2.0, qreal(box.size.x),
            qreal(box.size.y)};
}

// Closed edges: a ray that starts on a box's side, or ends on it, hits it.
bool covers(const QRectF& box, QPointF point) {
    return point.x() >= box.left() && point.x() <= box.right() && point.y() >= box.top() &&
           point.y() <= box.bottom();
}

bool segment_meets(const QRectF& box, const QLineF& ray) {
    // A ray wholly inside the box crosses no side, so its ends are tested first. This also covers
    // a ray of distance 0, which is a single point.
    if (covers(box, ray.p1()) || covers(box, ray.p2())) return true;
    const std::array<QLineF, 4> sides = {
        QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
        QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    return std::any_of(sides.begin(), sides.end(), [&](const QLineF& side) {
        return ray.intersects(side, nullptr) == QLineF::BoundedIntersection;
    });
}

}  // namespace

void QtRayCast2D::add(const platform::BoxCollider2D& collider) {
    colliders_.push_back(&collider);
}

void QtRayCast2D::remove(const platform::BoxCollider2D& collider) {
    std::erase(colliders_, &collider);
}

bool QtRayCast2D::hits(platform::Vector2 origin, platform::Vector2 direction, float distance,
                       std::uint32_t layer_mask) const {
    const qreal length = std::hypot(qreal(direction.x), qreal(direction.y));
    // A zero direction has no heading and would be divided by below; the negated tests turn away
    // NaN too.
    if (!(length > 0) || !(distance >= 0)) return false;
    const QPointF start(origin.x, origin.y);
    // The direction need not be of unit length: (3, 4) over a distance of 10 is scaled by 2 and
    // ends at (6, 8) from the start.
    const QLineF ray(start, start + QPointF(direction.x, direction.y) * (distance / length));
    return std::any_of(
        colliders_.begin(), colliders_.end(), [&](const platform::BoxCollider2D* box) {
            // The range is tested before the shift, because shifting a 32-bit mask by a negative
            // amount or by 32 or more is undefined.
            const bool on_mask =
                box->layer >= 0 && box->layer < 32 && (layer_mask >> box->layer) & 1u;
            return box->enabled && on_mask && segment_meets(rectangle_of(*box), ray);
        });
}

std::unique_ptr<platform::Material> QtScene::new_material() {
    return std::make_unique<QtMaterial>();
}

}  // namespace app
