/*
 * Opens the screen whose number the button holds, after checking that number against the screen
 * order, and disables the button on that very screen.
 */
#include "shell/switch_scenes.h"

#include "shell/texts.h"

namespace shell {

void SwitchScenes::setup() {
    if (context_.screens.current_number() == sceneNum) button.set_interactive(false);
}

void SwitchScenes::Press() {
    if (sceneNum < 0) {
        context_.log.write(texts::kNoNegativeScenes);
        return;
    }
    // Numbers start at 0, so the count itself is already out of range.
    if (sceneNum >= context_.screens.count()) {
        context_.log.write(texts::kSceneDoesNotExist);
        return;
    }
    context_.screens.load(static_cast<int>(sceneNum));
}

}  // namespace shell
