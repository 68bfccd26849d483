// The slide viewer screen in the running app.
#include "app_harness.h"

namespace {

// Walks the slide viewer to both ends by taps, checking the picture's file name after every tap.
class SlidesScreenTest : public app_testing::AppTest {};

TEST_F(SlidesScreenTest, StepsThroughWithoutWrapping) {
    ASSERT_TRUE(opens_screen("slides", [&] { tap("menu_slides"); }));
    auto slide = [&] { return find("slide")->property("source").toUrl().fileName(); };
    EXPECT_EQ(slide(), "slide_1.png");
    // The third tap falls on the last slide, so slide_3.png must stay; wrapping would show
    // slide_1.png.
    const QStringList forward{"slide_2.png", "slide_3.png", "slide_3.png"};
    for (const QString& expected : forward) {
        tap("next");
        EXPECT_EQ(slide(), expected);
    }
    // Relies on the forward loop having ended on slide_3.png: two taps reach slide_1.png, the
    // third must change nothing.
    const QStringList backward{"slide_2.png", "slide_1.png", "slide_1.png"};
    for (const QString& expected : backward) {
        tap("previous");
        EXPECT_EQ(slide(), expected);
    }
    EXPECT_EQ(text_of("position"), "1 / 3");
    // The picture really loads from the app's resources.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find("slide")->property("status").toInt() == 1; }, 2000));
}

}  // namespace
