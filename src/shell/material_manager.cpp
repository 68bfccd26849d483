/*
 * Copies four corner toggles, an invert toggle and a slider into six float parameters of one
 * borrowed material. Any control's change rewrites all six, so nothing has to record which control
 * moved.
 */
#include "shell/material_manager.h"

namespace shell {
namespace {

float flag(const platform::Toggle& toggle) {
    return toggle.is_on() ? 1.0f : 0.0f;
}

}  // namespace

MaterialManager::MaterialManager(platform::Material& material) : roundedSquare(&material) {
    // The callbacks capture this, so the panel must stay at one address while its controls can
    // notify.
    for (platform::Observable* control : std::initializer_list<platform::Observable*>{
             &TopLeftToggle, &TopRightToggle, &BottomLeftToggle, &BottomRightToggle, &InvertToggle,
             &RoundnessSlider}) {
        control->observe([this] { UpdateMaterial(); });
    }
}

// Sends the controls' starting values without waiting for a first change.
void MaterialManager::setup() {
    UpdateMaterial();
}

void MaterialManager::UpdateMaterial() {
    roundedSquare->set_float("_TL", flag(TopLeftToggle));
    roundedSquare->set_float("_TR", flag(TopRightToggle));
    roundedSquare->set_float("_BR", flag(BottomRightToggle));
    roundedSquare->set_float("_BL", flag(BottomLeftToggle));
    roundedSquare->set_float("_Radius", static_cast<float>(RoundnessSlider.value()));
    roundedSquare->set_float("_Invert", flag(InvertToggle));
}

}  // namespace shell
