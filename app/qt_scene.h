#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_2d.h"

namespace app {

// A drawing material of the app: the named parameters a screen's objects set,
// and the rounded square's six of them as properties that a layout draws by.
class QtMaterial : public QObject, public platform::Material {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundedSquareMaterial)
    QML_UNCREATABLE("a screen's objects make their materials")
    Q_PROPERTY(qreal topLeft READ topLeft NOTIFY parametersChanged)
    Q_PROPERTY(qreal topRight READ topRight NOTIFY parametersChanged)
    Q_PROPERTY(qreal bottomRight READ bottomRight NOTIFY parametersChanged)
    Q_PROPERTY(qreal bottomLeft READ bottomLeft NOTIFY parametersChanged)
    Q_PROPERTY(qreal radius READ radius NOTIFY parametersChanged)
    Q_PROPERTY(qreal invert READ invert NOTIFY parametersChanged)

  public:
    void set_float(std::string_view name, float value) override;
    std::optional<float> get_float(std::string_view name) const override;
    std::vector<std::string> parameter_names() const override;
    std::unique_ptr<platform::Material> copy() const override;

    // A parameter never set reads 0.
    Q_INVOKABLE qreal parameter(const QString& name) const;
    qreal topLeft() const { return parameter("_TL"); }
    qreal topRight() const { return parameter("_TR"); }
    qreal bottomRight() const { return parameter("_BR"); }
    qreal bottomLeft() const { return parameter("_BL"); }
    qreal radius() const { return parameter("_Radius"); }
    qreal invert() const { return parameter("_Invert"); }

  signals:
    void parametersChanged();

  private:
    std::map<std::string, float, std::less<>> parameters_;
};

// Ray casts against the screen's colliders, each taken as the rectangle it
// covers in scene units (y up).
class QtRayCast2D : public platform::RayCast2D {
  public:
    void add(const platform::BoxCollider2D& collider) override;
    void remove(const platform::BoxCollider2D& collider) override;
    bool hits(platform::Vector2 origin, platform::Vector2 direction, float distance,
              std::uint32_t layer_mask) const override;

  private:
    std::vector<const platform::BoxCollider2D*> colliders_;
};

// The app's scene: one collider world for the open screen, whose objects
// take their colliders out when they end, and materials the layouts draw.
class QtScene : public platform::Scene2D {
  public:
    platform::RayCast2D& ray_cast() override { return world_; }
    std::unique_ptr<platform::Material> new_material() override;

  private:
    QtRayCast2D world_;
};

}  // namespace app
