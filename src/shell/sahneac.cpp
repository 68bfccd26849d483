#include "shell/sahneac.h"

#include <string>

#include "shell/texts.h"

namespace shell {
namespace {

// Android has its Back key; on the desktop Escape plays its part. iOS has
// neither.
bool has_back_key(platform::OperatingSystem os) {
    return os != platform::OperatingSystem::IOS;
}

}  // namespace

sahneac::sahneac(platform::ScreenContext& context, Reklam* advert_on_same_object)
    : advert(advert_on_same_object), context_(context) {}

void sahneac::setup() {
    if (menu)
        context_.settings.set_text(texts::kLastMenuScreenKey, context_.screens.current_name());
}

void sahneac::leave_for(std::string_view screen) {
    if (advert) advert->temizle();
    context_.screens.load(screen);
}

void sahneac::Sahneac(std::string_view sahneadi) {
    leave_for(sahneadi);
}

void sahneac::oto_onceki_sahneac() {
    std::optional<std::string> last = context_.settings.get_text(texts::kLastMenuScreenKey);
    if (!last) return;
    leave_for(*last);
}

// Held, not only pressed: while the key stays down every frame loads again.
void sahneac::back_key_check() {
    if (!has_back_key(context_.system.operating_system())) return;
    if (context_.system.back_key_down()) leave_for(texts::kMainScreen);
}

void sahneac::KAPA() {
    context_.system.quit();
}

}  // namespace shell
