#pragma once

#include <cstdint>
#include <vector>

#include "platform/container.h"
#include "platform/scene_object.h"

namespace teaching {

// Where a placed bar stands in the drawing, in world units from the corner
// of its colour's pile: red bars stand side by side, their value upward;
// blue bars lie piled up, their value across.
struct PiledBar {
    bool upright = false;
    double x = 0, y = 0, width = 0, height = 0;
};

// The drawing's piles of the copies placed so far, in the order placed.
struct BarPiles {
    std::vector<PiledBar> bars;
    // How far each colour's pile reaches, across and up, and its bars.
    double red_right = 0, red_top = 0, blue_right = 0, blue_top = 0;
    std::int32_t red_count = 0, blue_count = 0;
    // How often the piles were made afresh: a drawing that follows them
    // adds the bars past those it has while this stays the same, and
    // starts over when it moves.
    std::uint64_t rebuilt = 0;

    // The next copy: upright ones go to the red row, the others on the
    // blue pile.
    void add(const platform::Vector3& scale, bool upright);
    // Each copy of `placed` afresh; upright are those of `upright_name`.
    void rebuild(const platform::Container<platform::SceneObject>& placed,
                 const std::string& upright_name);
};

}  // namespace teaching
