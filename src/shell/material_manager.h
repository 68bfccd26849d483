#pragma once

#include "platform/controls.h"
#include "platform/material.h"

namespace shell {

// The rounded-square demonstration panel: four corner toggles, an invert
// toggle and a roundness slider drive one material directly, on every change.
class MaterialManager {
  public:
    explicit MaterialManager(platform::Material& material);

    void setup();
    void UpdateMaterial();

    platform::Material* roundedSquare;
    platform::Toggle TopLeftToggle, TopRightToggle, BottomLeftToggle, BottomRightToggle;
    platform::Toggle InvertToggle;
    platform::Slider RoundnessSlider;
};

}  // namespace shell
