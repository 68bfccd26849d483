#include "shell/shell_registration.h"

#include <memory>

#include "platform/memory_scene.h"
#include "shell/material_manager.h"
#include "shell/reklam.h"
#include "shell/resimdegis.h"
#include "shell/sahneac.h"
#include "shell/switch_scenes.h"
#include "shell/tile_board.h"

namespace shell {
namespace {

// A tile screen with its colliders and the material its tiles share.
struct TileScreen {
    explicit TileScreen(platform::ScreenContext& context) : board(world, material, context.log) {}
    platform::MemoryRayCast2D world;
    platform::MemoryMaterial material;
    TileBoard board;
};

platform::ObjectHandle make_tile_board(platform::ScreenContext& context) {
    auto screen = std::make_shared<TileScreen>(context);
    return platform::ObjectHandle(screen, &screen->board);
}

struct MaterialScreen {
    platform::MemoryMaterial material;
    MaterialManager panel{material};
};

platform::ObjectHandle make_material_panel(platform::ScreenContext&) {
    auto screen = std::make_shared<MaterialScreen>();
    return platform::ObjectHandle(screen, &screen->panel);
}

void register_tiles(platform::Registry& registry) {
    auto tile_of = [](TileManager& tile) -> void* { return &tile; };
    registry.add<TileManager>("TileManager")
        .field("isActive", &TileManager::isActive)
        .field("collisionMask", &TileManager::collisionMask)
        .field("allMaterial", &TileManager::allMaterial)
        .field("thisMaterial", &TileManager::thisMaterial)
        .op("setup", &TileManager::setup)
        .op("shade_corners", &TileManager::shade_corners);
    registry.add<TileBoard>("TileBoard")
        .make(make_tile_board)
        .setup(&TileBoard::setup)
        .field("grid", &TileBoard::grid)
        .objects("tiles", &TileBoard::tiles, "TileManager", tile_of);
    registry.add<MaterialManager>("MaterialManager")
        .make(make_material_panel)
        .setup(&MaterialManager::setup)
        .field("roundedSquare", &MaterialManager::roundedSquare)
        .field("TopLeftToggle", &MaterialManager::TopLeftToggle)
        .field("TopRightToggle", &MaterialManager::TopRightToggle)
        .field("BottomLeftToggle", &MaterialManager::BottomLeftToggle)
        .field("BottomRightToggle", &MaterialManager::BottomRightToggle)
        .field("InvertToggle", &MaterialManager::InvertToggle)
        .field("RoundnessSlider", &MaterialManager::RoundnessSlider)
        .op("UpdateMaterial", &MaterialManager::UpdateMaterial);
}

}  // namespace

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
    register_tiles(registry);
}

}  // namespace shell
