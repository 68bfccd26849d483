#include "shell/shell_registration.h"

#include "shell/reklam.h"
#include "shell/resimdegis.h"
#include "shell/sahneac.h"
#include "shell/switch_scenes.h"

namespace shell {

void register_classes(platform::Registry& registry) {
    registry.add<sahneac>("sahneac")
        .setup(&sahneac::setup)
        .frame_end(&sahneac::back_key_check)
        .field("menu", &sahneac::menu)
        .link("advert", &sahneac::advert, "Reklam")
        .op("Sahneac", &sahneac::Sahneac)
        .op("oto_onceki_sahneac", &sahneac::oto_onceki_sahneac)
        .op("back_key_check", &sahneac::back_key_check)
        .op("KAPA", &sahneac::KAPA);
    registry.add<SwitchScenes>("SwitchScenes")
        .setup(&SwitchScenes::setup)
        .field("sceneNum", &SwitchScenes::sceneNum)
        .field("button", &SwitchScenes::button)
        .op("Press", &SwitchScenes::Press);
    registry.add<Reklam>("Reklam")
        .setup(&Reklam::setup)
        .field("_appId", &Reklam::_appId)
        .field("_bannerAdId", &Reklam::_bannerAdId)
        .field("interstitial_ad_id", &Reklam::interstitial_ad_id)
        .op("temizle", &Reklam::temizle)
        .op("Int_goster", &Reklam::Int_goster)
        .op("init_sil", &Reklam::init_sil);
    registry.add<resimdegis>("resimdegis")
        .setup(&resimdegis::setup)
        .field("ekrandaki", &resimdegis::ekrandaki)
        .field("resimadedigir", &resimdegis::resimadedigir)
        .field("liste", &resimdegis::liste)
        .field("gizlenecek_buton1", &resimdegis::gizlenecek_buton1)
        .field("gizlenecek_buton2", &resimdegis::gizlenecek_buton2)
        .value("sira", &resimdegis::sira)
        .op("sonraki", &resimdegis::sonraki)
        .op("onceki", &resimdegis::onceki);
}

}  // namespace shell
