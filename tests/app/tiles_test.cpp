// The tile screen in the running app: the tiles' materials as the app made
// them, against the same grid worked out in memory, and the demonstration
// square drawn from its material's parameters.
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdint>
#include <vector>

#include "app_harness.h"
#include "platform/memory_scene.h"
#include "platform/memory_services.h"
#include "qt_scene.h"
#include "shell/tile_board.h"

namespace {

const QColor kTile("#00695c");

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// The whole demonstration panel fits a wide window, so every control is in view.
class TilesScreenTest : public app_testing::AppTest {
  protected:
    void before_start(app::AppOptions& options) override { options.size = QSize(1280, 800); }

    void open_tiles() {
        ASSERT_TRUE(opens_screen("tiles", [&] { tap("menu_tiles"); }));
        // Laid out: the sizes the pixels are sought at are the final ones.
        auto laid_out = [&](const char* name) {
            auto* item = qobject_cast<QQuickItem*>(screen() ? find_in(screen(), name) : nullptr);
            return item && item->width() > 0;
        };
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return laid_out("tile_0") && laid_out("demoSquare"); }, 2000));
        let_frames_pass();
    }

    app::QtMaterial* material_of(const QString& behaviour_name, const QString& path) {
        app::BehaviourBridge* bridge = behaviour(behaviour_name);
        return bridge ? qobject_cast<app::QtMaterial*>(bridge->material(path)) : nullptr;
    }

    // The colour drawn at a point of an item, `from` its top left corner.
    QColor drawn(const QString& item_name, QPointF from) {
        let_frames_pass();
        auto* item = qobject_cast<QQuickItem*>(find(item_name));
        if (!item) return {};
        QImage picture = session().window()->grabWindow();
        QPointF at = item->mapToScene(from) * picture.devicePixelRatio();
        return picture.pixelColor(at.toPoint());
    }

    void click(const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr);
        QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(session().window(), Qt::LeftButton, {}, centre.toPoint());
        let_frames_pass();
    }
};

TEST_F(TilesScreenTest, EveryTileDrawsWithTheCornersTheGridGivesIt) {
    open_tiles();
    app::BehaviourBridge* board = behaviour("board");
    ASSERT_NE(board, nullptr);

    // The same grid worked out by the core over the in-memory services.
    platform::MemoryRayCast2D world;
    platform::MemoryMaterial shared;
    platform::MemoryLog log;
    shell::TileBoard expected(world, shared, log);
    expected.grid = board->value("grid").toString().toStdString();
    expected.setup();
    ASSERT_EQ(board->value("tiles").toInt(), int(expected.tiles.size()));

    for (std::size_t i = 0; i < expected.tiles.size(); ++i) {
        const QString path = QString("tiles.%1.thisMaterial").arg(i);
        app::QtMaterial* made = material_of("board", path);
        ASSERT_NE(made, nullptr) << i;
        const platform::Material& core = *expected.tiles.at(i).thisMaterial;
        for (const char* name : {"_TL", "_TR", "_BR", "_BL", "_Invert", "_Radius"})
            EXPECT_EQ(made->parameter(name), *core.get_float(name)) << "tile " << i << " " << name;
        // The drawn tile takes that very material.
        QObject* tile = find(QString("tile_%1").arg(i));
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->property("material").value<QObject*>(), made) << i;
    }
}

// The grid's first rows: "###" then "#.#": tile 0 is the ring's top left
// corner, tile 10 the gap it encloses.
TEST_F(TilesScreenTest, OuterCornersAreRoundAndTheEnclosedGapDrawsItsFillets) {
    open_tiles();
    const qreal cell = qobject_cast<QQuickItem*>(find("tile_0"))->width();
    ASSERT_GT(cell, 20);
    // The ring's outer top-left corner is cut away, the middle of its side is not.
    EXPECT_FALSE(near(drawn("tile_0", {2, 2}), kTile));
    EXPECT_TRUE(near(drawn("tile_0", {cell / 2, 2}), kTile));
    // The gap: filled in each corner by its fillet, empty in the middle.
    const QString gap = "tile_10";
    ASSERT_EQ(material_of("board", "tiles.10.thisMaterial")->invert(), 1.0);
    for (QPointF corner :
         {QPointF(2, 2), QPointF(cell - 3, 2), QPointF(2, cell - 3), QPointF(cell - 3, cell - 3)})
        EXPECT_TRUE(near(drawn(gap, corner), kTile)) << corner.x() << "," << corner.y();
    EXPECT_FALSE(near(drawn(gap, {cell / 2, cell / 2}), kTile));
}

TEST_F(TilesScreenTest, TheTogglesAndTheSliderChangeTheSquareDrawn) {
    open_tiles();
    app::QtMaterial* square = material_of("panel", "roundedSquare");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->topLeft(), 1.0);
    EXPECT_FLOAT_EQ(float(square->radius()), 0.25f);
    const qreal side = qobject_cast<QQuickItem*>(find("demoSquare"))->width();
    const QPointF top_left(3, 3), top_right(side - 4, 3), middle(side / 2, side / 2);
    EXPECT_FALSE(near(drawn("demoSquare", top_left), kTile));
    EXPECT_TRUE(near(drawn("demoSquare", middle), kTile));

    click("topLeft");  // a square corner now
    EXPECT_EQ(square->topLeft(), 0.0);
    EXPECT_TRUE(near(drawn("demoSquare", top_left), kTile));
    EXPECT_FALSE(near(drawn("demoSquare", top_right), kTile));

    // No roundness: every corner square.
    auto* slider = find("roundness");
    ASSERT_NE(slider, nullptr);
    slider->setProperty("value", 0.0);
    ASSERT_TRUE(QMetaObject::invokeMethod(slider, "moved"));
    EXPECT_EQ(square->radius(), 0.0);
    EXPECT_TRUE(near(drawn("demoSquare", top_right), kTile));

    // Inverted at full roundness: only the pieces outside the rounded corners.
    slider->setProperty("value", 0.5);
    ASSERT_TRUE(QMetaObject::invokeMethod(slider, "moved"));
    click("invert");
    EXPECT_EQ(square->invert(), 1.0);
    EXPECT_FALSE(near(drawn("demoSquare", middle), kTile));
    EXPECT_TRUE(near(drawn("demoSquare", top_right), kTile));
    EXPECT_FALSE(near(drawn("demoSquare", top_left), kTile));  // its corner is off
}

// The app's ray cast against the in-memory one on the same colliders: the
// tiles' probes must see the same neighbours in the app as in the core's tests.
TEST(QtRayCast2D, HitsWhatTheInMemoryCastHits) {
    app::QtRayCast2D app_world;
    platform::MemoryRayCast2D memory_world;
    platform::BoxCollider2D box;  // the unit square around the origin
    platform::BoxCollider2D layered;
    layered.centre = {3, 0};
    layered.layer = 4;
    platform::BoxCollider2D off;
    off.centre = {5, 5};
    off.enabled = false;
    for (platform::RayCast2D* world : {static_cast<platform::RayCast2D*>(&app_world),
                                       static_cast<platform::RayCast2D*>(&memory_world)}) {
        world->add(box);
        world->add(layered);
        world->add(off);
    }
    struct Case {
        const char* what;
        platform::Vector2 origin, direction;
        float distance;
        std::uint32_t mask;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"a probe starting inside", {0, 0}, {0, 1}, 0.1f, ~0u, true},
        {"a probe that stops short", {0, -1}, {0, 1}, 0.1f, ~0u, false},
        {"a probe that reaches into it", {0, -0.55f}, {0, 1}, 0.1f, ~0u, true},
        {"a long direction vector counts only its distance", {0, -2}, {0, 10}, 1.0f, ~0u, false},
        {"a diagonal probe", {1, 1}, {-1, -1}, 1.0f, ~0u, true},
        {"a layer the mask sees", {3, 0}, {0, 1}, 0.1f, 1u << 4, true},
        {"a layer the mask leaves out", {3, 0}, {0, 1}, 0.1f, 1u << 3, false},
        {"a disabled collider", {5, 5}, {0, 1}, 0.1f, ~0u, false},
        {"no direction", {0, 0}, {0, 0}, 0.1f, ~0u, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app_world.hits(c.origin, c.direction, c.distance, c.mask), c.hit) << c.what;
        EXPECT_EQ(memory_world.hits(c.origin, c.direction, c.distance, c.mask), c.hit) << c.what;
    }
    app_world.remove(box);
    EXPECT_FALSE(app_world.hits({0, 0}, {0, 1}, 0.1f, ~0u));
}

}  // namespace
