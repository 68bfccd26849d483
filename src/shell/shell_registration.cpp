/*
 * Tells the registry how to build the shell's classes, which members to expose by name and which
 * methods to run at set-up or at the end of a frame. Classes that can be built from a screen
 * context alone need no maker. The tile board and the material panel take other arguments, so each
 * gets a maker that allocates a holder with those dependencies and hands out a handle to the
 * object inside it.
 */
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

// The material a screen draws with: the host's, or one in memory.
std::unique_ptr<platform::Material> new_material(platform::ScreenContext& context) {
    // Without a host scene the parameters are still stored somewhere, so the same classes run
    // unchanged.
    if (context.scene) return context.scene->new_material();
    return std::make_unique<platform::MemoryMaterial>();
}

// A tile screen with its colliders (the host's scene, or its own in memory)
// and the material its tiles share. The board goes first, so its tiles leave
// the colliders before the world ends.
struct TileScreen {
    // The initialisers run in the order the members are declared, so the world and the material
    // exist before the board takes references to them. Moving the board up would bind it to a
    // material pointer that is not yet set.
    explicit TileScreen(platform::ScreenContext& context)
        : material(new_material(context)),
          board(context.scene ? context.scene->ray_cast() : own_world, *material, context.log) {}
    // Built even when the host supplies a scene, in which case the board does not use it.
    platform::MemoryRayCast2D own_world;
    std::unique_ptr<platform::Material> material;
    TileBoard board;
};

platform::ObjectHandle make_tile_board(platform::ScreenContext& context) {
    // The handle receives the holder as well as the board's address, because the board keeps
    // references to the holder's material and possibly its world, and must not outlive them.
    auto screen = std::make_shared<TileScreen>(context);
    return platform::ObjectHandle(screen, &screen->board);
}

struct MaterialScreen {
    explicit MaterialScreen(platform::ScreenContext& context)
        : material(new_material(context)), panel(*material) {}
    // Declared before the panel, which keeps a raw pointer to it and is therefore destroyed first.
    std::unique_ptr<platform::Material> material;
    MaterialManager panel;
};

platform::ObjectHandle make_material_panel(platform::ScreenContext& context) {
    auto screen = std::make_shared<MaterialScreen>(context);
    return platform::ObjectHandle(screen, &screen->panel);
}

void register_tiles(platform::Registry& registry) {
    // Gives the registry the address of a tile that the board owns; nothing is copied.
    auto tile_of = [](TileManager& tile) -> void* { return &tile; };
    // Has no maker, since tiles come from the board's grid. Both phases are plain operations here
    // because the board runs them itself, in the order they need.
    registry.add<TileManager>("TileManager")
        .field("isActive", &TileManager::isActive)
        .field("collisionMask", &TileManager::collisionMask)
        .field("allMaterial", &TileManager::allMaterial)
        .field("thisMaterial", &TileManager::thisMaterial)
        .op("setup", &TileManager::setup)
        .op("shade_corners", &TileManager::shade_corners);
    // The grid is the input. Set-up rebuilds columns and rows from it, so values written to them
    // earlier are lost.
    registry.add<TileBoard>("TileBoard")
        .make(make_tile_board)
        .setup(&TileBoard::setup)
        .field("grid", &TileBoard::grid)
        .field("columns", &TileBoard::columns)
        .field("rows", &TileBoard::rows)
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
    // The back key is checked at the end of the frame, and the same check can also be called by
    // name.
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
    // The position is exposed through its getter, so it changes only by set-up and the two
    // stepping operations.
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
