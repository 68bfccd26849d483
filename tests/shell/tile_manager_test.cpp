/*
 * Checks how a text grid becomes tiles with rounded corners. TileBoard makes a TileManager for
 * each # (active) and each dot (gap), and every tile probes for neighbours by ray casts against
 * their colliders, then writes the result to its own copy of a shared material. corners_of reads
 * those values back for comparison. The ray cast itself and MaterialManager, which drives one
 * material from toggles and a slider, have tests of their own.
 */
#include "shell/tile_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_scene.h"
#include "platform/memory_services.h"
#include "shell/material_manager.h"
#include "shell/tile_board.h"

namespace {

// Corner values are 1 for round and 0 for square, clockwise from the top left, and invert is 1 for
// a gap. The expected values below are written in this order, so the fields must keep it.
struct Corners {
    float tl, tr, br, bl, invert;
    friend bool operator==(const Corners&, const Corners&) = default;
};

// Lets a failed comparison print the values by name; GoogleTest finds the operator because it
// stands in the same namespace as Corners.
std::ostream& operator<<(std::ostream& out, const Corners& c) {
    return out << "TL " << c.tl << " TR " << c.tr << " BR " << c.br << " BL " << c.bl << " invert "
               << c.invert;
}

// The five results are dereferenced unchecked, so the material must already hold them all, which
// setup of a tile or of the panel sees to.
Corners corners_of(const platform::Material& material) {
    return {*material.get_float("_TL"), *material.get_float("_TR"), *material.get_float("_BR"),
            *material.get_float("_BL"), *material.get_float("_Invert")};
}

class Tiles : public ::testing::Test {
  protected:
    // The reference points into the board, whose next setup starts over, so fetch the tile again
    // after that.
    shell::TileManager& open(const std::string& grid, std::size_t tile) {
        board.grid = grid;
        board.setup();
        return board.tiles.at(tile);
    }

    platform::MemoryRayCast2D world;
    platform::MemoryMaterial shared;
    platform::MemoryLog log;
    // Declared last because it is built from the three members above, which therefore exist before
    // it and outlive it.
    shell::TileBoard board{world, shared, log};
};

// Tiles in reading order; rows from the top. Expected corners worked out by
// hand from the eight neighbours of each tile.
TEST_F(Tiles, CornersFollowTheNeighbours) {
    struct Case {
        const char* what;
        const char* grid;
        std::size_t tile;
        Corners expected;
    };
    // In these cases an active tile rounds a corner when both sides meeting there are free: the
    // left end of ### has a neighbour only on its right, so TR and BR are 0, TL and BL 1. A gap
    // needs both sides and the diagonal between them active: in ##|.# tile 2 has up, up-right and
    // right, so only TR is 1. Tile numbers skip spaces and row breaks.
    const std::vector<Case> cases = {
        {"a lone tile", "#", 0, {1, 1, 1, 1, 0}},
        {"the middle of a row of three", "###", 1, {0, 0, 0, 0, 0}},
        {"the left end of a row of three", "###", 0, {1, 0, 0, 1, 0}},
        {"the lower end of a column", "#|#", 1, {0, 0, 1, 1, 0}},
        {"a gap under up, up-right and right", "##|.#", 2, {0, 1, 0, 0, 1}},
        {"a gap enclosed on all eight sides", "###|#.#|###", 4, {1, 1, 1, 1, 1}},
        {"a gap whose corner tile is missing", "#.|.#", 2, {0, 0, 0, 0, 1}},
        {"an inactive neighbour does not count", "#.", 0, {1, 1, 1, 1, 0}},
        {"nor above and below", ".|#|.", 1, {1, 1, 1, 1, 0}},
        {"a missing cell is no neighbour", "# #", 0, {1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, so that no collider of another grid can pass for a
        // neighbour.
        platform::MemoryRayCast2D cast;
        platform::MemoryMaterial material;
        shell::TileBoard tiles{cast, material, log};
        tiles.grid = c.grid;
        tiles.setup();
        ASSERT_LT(c.tile, tiles.tiles.size()) << c.what;
        shell::TileManager& tile = tiles.tiles.at(c.tile);
        ASSERT_NE(tile.thisMaterial, nullptr);
        EXPECT_EQ(corners_of(*tile.thisMaterial), c.expected) << c.what;
    }
}

TEST_F(Tiles, EachTileDrawsWithItsOwnCopyOfTheRadiusedMaterial) {
    shell::TileManager& left = open("##", 0);
    shell::TileManager& right = board.tiles.at(1);
    EXPECT_EQ(left.allMaterial, &shared);
    // The radius is the same for all tiles and may sit on the shared material; corner values
    // differ from tile to tile and would overwrite each other there.
    EXPECT_EQ(shared.get_float("_Radius"), 0.25f);
    EXPECT_EQ(left.thisMaterial->get_float("_Radius"), 0.25f);
    EXPECT_NE(left.thisMaterial, right.thisMaterial);
    EXPECT_NE(left.thisMaterial, &shared);
    EXPECT_FALSE(shared.get_float("_TL"));  // corners only on the copies
}

TEST_F(Tiles, SetUpColoursEveryTileAndSwitchesOffTheGapsColliders) {
    board.grid = "#.";
    board.setup();
    for (std::size_t i = 0; i < board.tiles.size(); ++i) {
        const shell::TileManager& tile = board.tiles.at(i);
        EXPECT_TRUE(tile.renderer.enabled);
        EXPECT_EQ(tile.renderer.colour, tile.activeColor);
        // A gap is drawn like any other tile. Only its collider is off, and that is what makes the
        // probes of its neighbours find nothing there.
        EXPECT_EQ(tile.collider.enabled, tile.isActive);
    }
    EXPECT_EQ(board.tiles.at(1).position, (platform::Vector2{1, 0}));
}

TEST_F(Tiles, ProbesSeeOnlyTheLayersOfTheMask) {
    shell::TileManager tile(world, shared, {0, 0});
    shell::TileManager neighbour(world, shared, {1, 0});
    neighbour.collider.layer = 3;
    for (auto* each : {&tile, &neighbour}) each->setup();
    struct Case {
        std::int32_t mask;
        float top_right;
    };
    // The neighbour on the right is on layer 3, which is bit 3 of the mask. 1 << 3 finds it, so
    // the top right corner is square (0); 1 << 2 misses it and the corner turns round (1); -1 has
    // every bit set and finds it again.
    for (Case c : {Case{1 << 3, 0}, Case{1 << 2, 1}, Case{-1, 0}}) {
        tile.collisionMask = c.mask;
        tile.shade_corners();
        EXPECT_EQ(tile.thisMaterial->get_float("_TR"), c.top_right) << c.mask;
    }
}

// A host draws each tile where the grid puts it; a second opening starts over.
TEST_F(Tiles, TheBoardSaysWhereEachTileStands) {
    board.grid = "#.#|# #";
    board.setup();
    board.setup();
    // The space in the second row makes no tile but uses up column 1, so the last tile stands in
    // column 2.
    EXPECT_EQ(board.columns, (std::vector<std::int32_t>{0, 1, 2, 0, 2}));
    EXPECT_EQ(board.rows, (std::vector<std::int32_t>{0, 0, 0, 1, 1}));
    ASSERT_EQ(board.tiles.size(), 5u);
    // Rows count downwards while y points up, so row 1 lies at y = -1.
    EXPECT_EQ(board.tiles.at(4).position, (platform::Vector2{2, -1}));
}

TEST_F(Tiles, UnknownGridCharactersAreLoggedAndLeftOut) {
    board.grid = "#x#";
    board.setup();
    EXPECT_EQ(board.tiles.size(), 2u);
    // The unknown character still takes up its column, which keeps the tile after it in place at
    // column 2.
    EXPECT_EQ(board.columns, (std::vector<std::int32_t>{0, 2}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find('x'), std::string::npos);
}

TEST(MemoryRayCast2D, HitsEnabledCollidersOnTheMaskWithinTheDistance) {
    platform::MemoryRayCast2D world;
    platform::BoxCollider2D box;  // the unit square around the origin
    platform::BoxCollider2D off;
    off.centre = {5, 5};
    off.enabled = false;
    world.add(box);
    world.add(off);
    struct Case {
        const char* what;
        platform::Vector2 origin, direction;
        float distance;
        std::uint32_t mask;
        bool hit;
    };
    // The box spans -0.5 to 0.5 on both axes. From y = -0.55 a ray of 0.1 ends at -0.45, inside
    // it; from -0.7 it ends at -0.6, short of the edge. On the diagonal the near corner is about
    // 2.12 away, within the 3 allowed. The mask 0b10 selects layer 1 alone, where the box is not.
    const std::vector<Case> cases = {
        {"starting inside", {0, 0}, {0, 1}, 0.1f, ~0u, true},
        {"reaching the edge", {0, -0.55f}, {0, 1}, 0.1f, ~0u, true},
        {"stopping short", {0, -0.7f}, {0, 1}, 0.1f, ~0u, false},
        {"pointing away", {0, -0.6f}, {0, -1}, 5, ~0u, false},
        {"passing beside", {0.6f, -2}, {0, 1}, 5, ~0u, false},
        {"diagonally", {-2, -2}, {1, 1}, 3, ~0u, true},
        {"another layer", {0, 0}, {0, 1}, 0.1f, 0b10, false},
        {"a disabled collider", {5, 5}, {0, 1}, 0.1f, ~0u, false},
        {"no direction", {0, 0}, {0, 0}, 1, ~0u, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(world.hits(c.origin, c.direction, c.distance, c.mask), c.hit) << c.what;
    world.remove(box);
    EXPECT_FALSE(world.hits({0, 0}, {0, 1}, 0.1f, ~0u));
}

TEST(MaterialManager, ControlsDriveTheMaterialOnEveryChange) {
    platform::MemoryMaterial material;
    shell::MaterialManager panel(material);
    panel.setup();
    // setup itself writes the state of the controls, all off, so the material has every value
    // before the first change.
    EXPECT_EQ(corners_of(material), (Corners{0, 0, 0, 0, 0}));
    // From here on nothing is called on the panel itself: each change of a control has to reach
    // the material on its own.
    panel.TopLeftToggle.set_on(true);
    panel.BottomRightToggle.set_on(true);
    panel.InvertToggle.set_on(true);
    panel.RoundnessSlider.set_value(0.4);
    EXPECT_EQ(corners_of(material), (Corners{1, 0, 1, 0, 1}));
    EXPECT_EQ(material.get_float("_Radius"), 0.4f);
    panel.TopLeftToggle.set_on(false);
    EXPECT_EQ(material.get_float("_TL"), 0.0f);
}

}  // namespace
