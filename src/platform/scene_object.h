#pragma once

#include <string>

namespace platform {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

// An object of a screen's scene that a behaviour places or reads: its name,
// the tag others find its copies by, where it stands and its size. A copy of
// a template is a SceneObject too, kept in a Container under its tag.
struct SceneObject {
    std::string name;
    std::string tag;
    Vector3 position;
    Vector3 scale{1, 1, 1};
};

}  // namespace platform
