// The cube and bar screen in the running app: the labels it shows after the
// taps of a learner, and the bars it draws from the simulation's copies.
#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSettings>
#include <vector>

#include "app_harness.h"

namespace {

class CubeBarsScreenTest : public app_testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(opens_screen("cube_bars", [&] { tap("menu_cube_bars"); }));
    }

    // Where the bars are painted on screen, in the order of the copies:
    // each pile paints its own.
    std::vector<QRectF> bars() {
        std::vector<QRectF> drawn;
        for (int i = 0; i < copies(); ++i) {
            for (const char* pile : {"redPileDrawing", "bluePileDrawing"}) {
                auto* item = qobject_cast<QQuickItem*>(find(pile));
                if (!item) return drawn;
                QRectF bar;
                QMetaObject::invokeMethod(item, "barRect", Q_RETURN_ARG(QRectF, bar), Q_ARG(int, i));
                if (!bar.isEmpty()) drawn.push_back(item->mapRectToScene(bar));
            }
        }
        return drawn;
    }

    int copies() { return behaviour("cube")->value("placed").toInt(); }

    // Each bar's length on screen over its value is the same for every bar
    // of one colour: the length follows the value. Red bars stand (length
    // up), blue bars lie (length across).
    void expect_lengths_follow(const std::vector<QRectF>& drawn, const std::vector<int>& values,
                               bool upright) {
        ASSERT_EQ(drawn.size(), values.size());
        const auto length = [&](const QRectF& bar) { return upright ? bar.height() : bar.width(); };
        const double per_value = length(drawn.front()) / values.front();
        EXPECT_GT(per_value, 1.0);
        // The scales are single precision: equal to a few units in the
        // seventh digit.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(length(drawn[i]) / values[i], per_value, per_value * 1e-6 * 8)
                << "bar " << i;
    }
};

// The red group of the first worked example: mean, standard deviation,
// median and sum from R (mean(x); sd(x) = 3.201562; median(x); sum(x) with
// x = c(12, 10, 20, 15, 13, 12, 14, 12, 18)), the rest by hand.
TEST_F(CubeBarsScreenTest, FirstWorkedExampleShowsTheRedGroupAndItsBars) {
    EXPECT_EQ(text_of("title"), "Build a sample bar by bar");
    tap("veriuret_ornek1");
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"kn", "9"},
        {"kort", "14.00"},
        {"kstn", "3.20"},
        {"kirmedian", "13"},
        {"kirmod", "12"},
        {"kmin", "10"},
        {"kmax", "20"},
        {"rk", "10"},
        {"toplamkirmizi", "126"},
        {"kirmizi", "9"},
        {"kirmizi2", "9"},
        {"mavi", "0"},
        {"mod", "Mısır"},
        {"yuzde_k", "100.0"},
        {"yuzde_m", "0.0"},
        {"yuzde_top", "100"},
        {"tn", "9"},
        {"toport", "14.00"},
        {"toplamtoplam", "126"},
        {"mn", ""},
        {"uzunlukyazi", "Örnek 1"},
        {"tumdata", " , 12 , 10 , 20 , 15 , 13 , 12 , 14 , 12 , 18"},
        {"kirmizidata", " , 12 , 10 , 20 , 15 , 13 , 12 , 14 , 12 , 18"},
        {"mavidata", ""},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(text_of(label), text) << label;

    std::vector<QRectF> drawn = bars();
    EXPECT_EQ(int(drawn.size()), copies());
    expect_lengths_follow(drawn, {12, 10, 20, 15, 13, 12, 14, 12, 18}, true);
    // Side by side in the order placed, on one floor.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_GT(drawn[i].x(), drawn[i - 1].x() + drawn[i - 1].width() - 1) << i;
        EXPECT_DOUBLE_EQ(drawn[i].y() + drawn[i].height(), drawn[0].y() + drawn[0].height());
    }
}

// Each step adds blue then red (steps 1 to 3: blue 1 2 3, red 6 5 4);
// clearing empties the sample and the drawing, and the next step is the
// fourth (blue 4, red 3).
TEST_F(CubeBarsScreenTest, FixedStepsThenClearingGoOnWithTheNextStep) {
    for (int step = 0; step < 3; ++step) tap("mavicubukuret_sirali");
    EXPECT_EQ(text_of("adimsayar"), "3 .adım");
    EXPECT_EQ(text_of("mavidata"), " , 1 , 2 , 3");
    EXPECT_EQ(text_of("kirmizidata"), " , 6 , 5 , 4");
    EXPECT_EQ(text_of("tumdata"), " , 1 , 6 , 2 , 5 , 3 , 4");
    EXPECT_EQ(text_of("tn"), "6");
    std::vector<QRectF> drawn = bars();
    ASSERT_EQ(int(drawn.size()), 6);
    EXPECT_EQ(copies(), 6);
    expect_lengths_follow({drawn[0], drawn[2], drawn[4]}, {1, 2, 3}, false);
    expect_lengths_follow({drawn[1], drawn[3], drawn[5]}, {6, 5, 4}, true);
    // The blue bars lie one on the other, the first at the bottom.
    EXPECT_LT(drawn[2].y() + drawn[2].height(), drawn[0].y() + 1);
    EXPECT_LT(drawn[4].y() + drawn[4].height(), drawn[2].y() + 1);

    tap("veritemizle");
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(copies(), 0);
    for (const char* label : {"tumdata", "kirmizidata", "mavidata", "kn", "kort", "mod"})
        EXPECT_EQ(text_of(label), "") << label;
    EXPECT_EQ(text_of("kirmizi"), "0");
    EXPECT_EQ(text_of("mavi"), "0");
    EXPECT_EQ(text_of("adimsayar"), "3 .adım");

    tap("mavicubukuret_sirali");
    EXPECT_EQ(text_of("adimsayar"), "4 .adım");
    EXPECT_EQ(text_of("tumdata"), " , 4 , 3");
    EXPECT_EQ(bars().size(), 2u);
}

// A bar added to many: its pile's list takes one row, the rows before it
// stay as they were, and nothing starts over; the piles still fit their
// halves of the drawing.
TEST_F(CubeBarsScreenTest, ANewBarAddsOneRowAndLeavesTheOthers) {
    for (int i = 0; i < 400; ++i) behaviour("cube")->call("rastgele_nicel_uret");
    let_frames_pass();
    auto* piles = qobject_cast<QAbstractItemModel*>(find("redPile"));
    ASSERT_NE(piles, nullptr);
    const auto rows = [&] {
        std::vector<QVariantList> all;
        for (int row = 0; row < piles->rowCount(); ++row) {
            QVariantList roles;
            for (int role : piles->roleNames().keys()) roles.append(piles->index(row, 0).data(role));
            all.push_back(roles);
        }
        return all;
    };
    const std::vector<QVariantList> before = rows();
    ASSERT_GT(before.size(), 100u);
    QSignalSpy inserted(piles, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(piles, &QAbstractItemModel::modelReset);

    tap("kirmizicubukuret");
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    const std::vector<QVariantList> after = rows();
    ASSERT_EQ(after.size(), before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "bar " << i;
    EXPECT_EQ(int(bars().size()), copies());
    const QQuickItem* drawing = qobject_cast<QQuickItem*>(find("drawing"));
    ASSERT_NE(drawing, nullptr);
    const QRectF inside =
        drawing->mapRectToScene(QRectF(0, 0, drawing->width(), drawing->height()));
    for (const QRectF& bar : bars()) {
        EXPECT_GE(bar.left(), inside.left() - 1e-6);
        EXPECT_LE(bar.right(), inside.right() + 1e-6);
        EXPECT_GE(bar.top(), inside.top() - 1e-6);
        EXPECT_LE(bar.bottom(), inside.bottom() + 1e-6);
    }
}

// A bar of a typed value and height; the additions wait for whole numbers
// in their ranges.
TEST_F(CubeBarsScreenTest, TypedValuesAddBarsOfThatLength) {
    type("ekleneceksayi", "7");
    type("yukseklik", "3");
    tap("kirmiziekle");
    tap("maviekle");
    EXPECT_EQ(text_of("kirmizidata"), " , 7");
    EXPECT_EQ(text_of("mavidata"), " , 7");
    EXPECT_EQ(text_of("mod"), "Çift mod");
    EXPECT_EQ(text_of("yuzde_m"), "50.0");
    EXPECT_EQ(behaviour("cube")->value("placed.0.position").toList().at(1).toDouble(), 3.0);
    EXPECT_EQ(bars().size(), 2u);
    for (const char* typed : {"", "0", "x", "1000"}) {
        type("ekleneceksayi", typed);
        EXPECT_FALSE(qobject_cast<QQuickItem*>(find("kirmiziekle"))->isEnabled()) << typed;
    }
}

// Random bars and the categorical counts: each tap adds one copy (or none)
// and the count labels follow.
TEST_F(CubeBarsScreenTest, RandomBarsAndCategoricalCounts) {
    tap("rastgele_nitel_uret");
    EXPECT_EQ(text_of("mod"), "Çift mod");
    EXPECT_EQ(text_of("yuzde_k"), "NaN");
    tap("kirmizicubukuret");
    tap("mavicubukuret");
    tap("rastgele_nicel_uret");
    EXPECT_EQ(copies(), 3);
    EXPECT_EQ(bars().size(), 3u);
    EXPECT_EQ(text_of("tn"), "3");
    tap("kirmizikupuret");
    EXPECT_EQ(text_of("toplam2"), "3");
    tap("mavikupuret");
    EXPECT_EQ(text_of("yuzde_top"), "100");
    EXPECT_EQ(copies(), 3);
}

// The simulation's own words (a worked example's title, the category words,
// the tie) stay as it writes them; beside each, the current language's word,
// a bar's length kept. Turkish, whose words they are, shows them once.
TEST_F(CubeBarsScreenTest, TheSimulationsWordsHaveTheLanguagesCaption) {
    struct Caption {
        int language;
        const char* example;  // beside "Örnek 1"
        const char* red;      // beside "Mısır"
        const char* tie;      // beside "Çift mod", its start
    };
    const std::vector<Caption> captions = {
        {0, "Beispiel 1", "Mais", "zwei Modalwerte"}, {1, "", "", "Çift mod:"},
        {2, "Ejemplo 1", "maíz", "dos modas"},        {3, "例题 1", "玉米", "双众数"},
        {4, "Exemple 1", "maïs", "deux modes"},       {5, "Пример 1", "кукуруза", "две моды"},
        {6, "مثال 1", "الذرة", "منوالان"},            {7, "Example 1", "corn", "two modes"},
    };
    const auto shown = [&](const QString& name) { return visible(name) ? text_of(name) : QString(); };
    for (const Caption& caption : captions) {
        SCOPED_TRACE("language " + std::to_string(caption.language));
        session().settings().set_int("lang", caption.language);
        ASSERT_TRUE(opens_screen("cube_bars", [&] { host().load("cube_bars"); }));
        tap("rastgele_nitel_uret");
        EXPECT_EQ(text_of("mod"), "Çift mod");
        EXPECT_TRUE(shown("mod_caption").startsWith(QString::fromUtf8(caption.tie)))
            << shown("mod_caption").toStdString();
        tap("veriuret_ornek1");
        EXPECT_EQ(text_of("uzunlukyazi"), "Örnek 1");
        EXPECT_EQ(shown("uzunlukyazi_caption"), QString::fromUtf8(caption.example));
        EXPECT_EQ(text_of("mod"), "Mısır");
        EXPECT_EQ(shown("mod_caption"), QString::fromUtf8(caption.red));
        tap("kirmizicubukuret");
        const QString length = text_of("uzunlukyazi").section(' ', 0, 1);
        EXPECT_EQ(text_of("uzunlukyazi"), length + " Mısır");
        EXPECT_EQ(shown("uzunlukyazi_caption"),
                  *caption.red ? length + " " + QString::fromUtf8(caption.red) : QString());
        tap("veritemizle");
        tap("mavicubukuret");
        EXPECT_TRUE(text_of("uzunlukyazi").endsWith(" cm Patlıcan"));
        EXPECT_EQ(shown("uzunlukyazi_caption").isEmpty(), caption.language == 1);
    }
}

// The screen's texts come from the current language's table: in Turkish, the
// title and a button of its own record; the simulation's own texts stay as
// they are, and the back control leads to the menu.
class CubeBarsInTurkishTest : public CubeBarsScreenTest {
  protected:
    void before_start(app::AppOptions& options) override {
        QSettings settings(options.settings_file, QSettings::IniFormat);
        settings.setValue("int/lang", 1);
    }
};

TEST_F(CubeBarsInTurkishTest, ShowsTheTurkishTexts) {
    EXPECT_EQ(text_of("title"), "Çubuk çubuk örneklem oluştur");
    EXPECT_EQ(text_of("veritemizle"), "Örneklemi temizle");
    tap("veriuret_ornek3");
    EXPECT_EQ(text_of("kirmod"), "yok");
    EXPECT_EQ(text_of("kort"), "43.17");
    ASSERT_TRUE(opens_screen("ana2", [&] { tap("back"); }));
}

}  // namespace
