// The sums-of-squares calculator in the running app: the lists typed into
// their fields, the working read back from the labels the layout shows.
#include <QQuickItem>
#include <QStringList>

#include "app_harness.h"

namespace {

class SumsOfSquaresScreenTest : public app_testing::AppTest {
  protected:
    void open_calculator() {
        ASSERT_TRUE(opens_screen("sums_of_squares", [&] { tap("menu_sums_of_squares"); }));
    }
    void type_lists(const QString& x, const QString& y) {
        type("gelenverilerx", x);
        type("gelenverilery", y);
    }
    QStringList texts_of(const QStringList& names) {
        QStringList shown;
        for (const QString& name : names) shown << text_of(name);
        return shown;
    }
};

// x = 1 2 3 4, y = 2 4 5 9. Sums and steps by hand; R: var(c(1,2,3,4)) =
// 1.666667, var(c(2,4,5,9)) = 8.666667, cor(c(1,2,3,4), c(2,4,5,9)) =
// 0.9647638 (0.964763821237732 to fifteen digits: 11 / sqrt(5 * 26)).
TEST_F(SumsOfSquaresScreenTest, TheWholeWorkingOfBothListsAndR) {
    open_calculator();
    EXPECT_EQ(text_of("title"), "Sums of squares and r");
    type_lists("1 2 3 4", "2 4 5 9");
    tap("carpimlartop");
    EXPECT_EQ(texts_of({"XN", "XTOP", "XKARE", "XORT", "ktx_detay", "ktx_sonuc", "XVAR"}),
              (QStringList{"4", "10", "30", "2.5", "30 - (10^2) / 4", "5", "1.66666666666667"}));
    EXPECT_EQ(texts_of({"YN", "YTOP", "YKARE", "YORT", "kty_detay", "kty_sonuc", "YVAR"}),
              (QStringList{"4", "20", "126", "5", "126 - (20^2) / 4", "26", "8.66666666666667"}));
    EXPECT_EQ(texts_of({"ct_detay", "ct", "kor"}),
              (QStringList{"61 - (20*10) / 4", "11", "0.964763821237732"}));

    // R: mean 2.5, median 2.5, round(var, 4) 1.6667, sqrt(1.6667) = 1.291 to
    // four places; the mode of a list without repeats is its first value.
    tap("hesapla_x");
    EXPECT_EQ(text_of("tumx"),
              "#Mean: 2.5 | #Mode: 1 | #Median: 2.5 | #Variance: 1.6667 | #Stn.Dev: 1.291 | "
              "#Max: 4 | #Min: 1 | #Range: 3 | ");
    // R: sd(c(2,4,5,9)) = 2.94392, median 4.5.
    tap("hesapla_y");
    EXPECT_EQ(text_of("tumy"),
              "#Mean: 5 | #Mode: 2 | #Median: 4.5 | #Variance: 8.6667 | #Stn.Dev: 2.9439 | "
              "#Max: 9 | #Min: 2 | #Range: 7 | ");
}

// Each line's own button writes only its own line, as a student fills the
// working in step by step.
TEST_F(SumsOfSquaresScreenTest, EachButtonWorksOutItsOwnLine) {
    open_calculator();
    tap("ctyaz");  // nothing read yet: nothing to work out
    EXPECT_EQ(text_of("ct"), "");
    type_lists("1 2 3 4", "2 4 5 9");

    struct Step {
        const char* button;
        const char* label;
        const char* shown;
    };
    const Step steps[] = {
        {"xtoplamhesapla", "XTOP", "10"},
        {"xkareleritopla", "XKARE", "30"},
        {"xort", "XORT", "2.5"},
        {"xkthesapla", "ktx_sonuc", ""},  // worked out, not yet written
        {"xsonucyaz", "ktx_sonuc", "5"},
        {"xdetaylisonucyaz", "ktx_detay", "30 - (10^2) / 4"},
        {"xvar", "XVAR", "1.66666666666667"},
        {"yverileri_cek", "YTOP", ""},
    };
    for (const Step& step : steps) {
        tap(step.button);
        EXPECT_EQ(text_of(step.label), step.shown) << step.button;
    }
    EXPECT_EQ(text_of("XN"), "4");
    // Both lists are read now, so SP and r follow.
    tap("ctyaz");
    EXPECT_EQ(text_of("ct"), "11");
    EXPECT_EQ(text_of("kor"), "0.964763821237732");
}

// Lists of different lengths: SP over the first three pairs, r over each
// whole list (R: 3 / sqrt(2 * 26) = 0.416025147168922).
TEST_F(SumsOfSquaresScreenTest, UnequalListsAndABadToken) {
    open_calculator();
    type_lists("1 2 3", "2 4 5 9");
    tap("carpimlartop");
    EXPECT_EQ(texts_of({"ct_detay", "ct", "kor"}),
              (QStringList{"25 - (11*6) / 3", "3", "0.416025147168922"}));
    // A double space is an empty piece: the read stops there and the earlier
    // working stays as it was.
    type("gelenverilerx", "4  5");
    tap("xkthesaplaveyaz");
    EXPECT_EQ(text_of("XTOP"), "6");
    EXPECT_EQ(text_of("XN"), "3");
}

// A read that stops says under its list which piece stopped it and how
// many numbers it read before; the next read that goes through empties it.
TEST_F(SumsOfSquaresScreenTest, ANoteUnderTheListSaysWhereTheReadStopped) {
    open_calculator();
    struct Case {
        QString list;
        QString note;
    };
    const Case cases[] = {
        {"1 2  3",
         "Two spaces after \u201C"
         "2\u201D: single spaces separate the numbers. "
         "Numbers read before it: 2."},
        {"1 2 abc 4",
         "\u201C"
         "abc\u201D is not a number: write numbers like 1.5, separated by "
         "single spaces. Numbers read before it: 2."},
        {" 1 2", "The list starts with a space: single spaces go only between the numbers."},
        {"", "Nothing to read: type numbers separated by single spaces."},
        {"1 2 3", ""},
    };
    for (const Case& c : cases) {
        type("gelenverilerx", c.list);
        tap("xkthesaplaveyaz");
        EXPECT_EQ(text_of("x_note"), c.note) << c.list.toStdString();
        EXPECT_EQ(visible("x_note"), !c.note.isEmpty()) << c.list.toStdString();
    }
    EXPECT_FALSE(visible("y_note"));
    type("gelenverilery", "2 4  5");
    tap("carpimlartop");
    EXPECT_TRUE(visible("y_note"));
    scroll_into_view("gelenverilery");
    save_picture("sums_of_squares_note-360x640.png");
}

TEST_F(SumsOfSquaresScreenTest, ALongListWrapsInsideTheScreen) {
    open_calculator();
    QStringList values;
    for (int i = 1; i <= 200; ++i) values << QString::number(i);
    type_lists(values.join(' '), values.join(' '));
    tap("xkthesaplaveyaz");
    EXPECT_EQ(text_of("XTOP"), "20100");
    auto* field = qobject_cast<QQuickItem*>(find("gelenverilerx"));
    ASSERT_NE(field, nullptr);
    // Many lines tall once the layout has followed the text.
    const int line = field->property("font").value<QFont>().pixelSize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->height() > 4 * line; }, 2000));
    const QRectF box = field->mapRectToScene(field->boundingRect());
    EXPECT_LE(box.right(), screen()->width());
}

// A decimal-comma culture reads and prints the lists with commas.
class CommaSumsOfSquaresTest : public SumsOfSquaresScreenTest {
    void before_start(app::AppOptions& options) override {
        app::QtSettings(options.settings_file).set_text("number_culture", "de-DE");
    }
};

// In German on a decimal-comma device: the note in the screen's language,
// with the device's number form as the example.
class GermanSumsOfSquaresTest : public SumsOfSquaresScreenTest {
    void before_start(app::AppOptions& options) override {
        app::QtSettings settings(options.settings_file);
        settings.set_text("number_culture", "de-DE");
        settings.set_int("lang", 0);
    }
};

TEST_F(GermanSumsOfSquaresTest, TheNoteIsInTheScreensLanguage) {
    open_calculator();
    type("gelenverilerx", "0,5 1.5.5");
    tap("xkthesaplaveyaz");
    EXPECT_EQ(text_of("x_note"), "");  // 1.5.5 reads as 155: points group digits here
    type("gelenverilerx", "0,5 1,5,5");
    tap("xkthesaplaveyaz");
    EXPECT_EQ(text_of("x_note"),
              "\u201E"
              "1,5,5\u201C ist keine Zahl: Zahlen wie 1,5 schreiben, getrennt durch "
              "einzelne Leerzeichen. Davor gelesene Zahlen: 1.");
}

TEST_F(CommaSumsOfSquaresTest, ListsReadInTheDevicesNumberFormat) {
    open_calculator();
    type("gelenverilerx", "0,5 1");
    tap("xkthesaplaveyaz");
    EXPECT_EQ(text_of("XTOP"), "1,5");
    EXPECT_EQ(text_of("XORT"), "0,75");
    EXPECT_EQ(text_of("ktx_sonuc"), "0,125");
}

// Side by side on a wide window, one above the other on a phone.
class WideSumsOfSquaresTest : public SumsOfSquaresScreenTest {
    void before_start(app::AppOptions& options) override { options.size = QSize(1280, 800); }
};

TEST_F(WideSumsOfSquaresTest, TheListsStandSideBySide) {
    open_calculator();
    auto top_of = [&](const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        return item ? item->mapToScene(QPointF(0, 0)) : QPointF();
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return top_of("gelenverilerx").x() < top_of("gelenverilery").x(); }, 2000));
    EXPECT_EQ(top_of("gelenverilerx").y(), top_of("gelenverilery").y());
}

}  // namespace
