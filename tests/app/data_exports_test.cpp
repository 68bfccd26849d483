// The data sets exported from the workbench screen as a user does it: type
// a row, tap an export, read where the file went, find the file. On a German
// device, a picture of the exports and their switch (scripts/screenshots).
#include <QDir>
#include <QFile>
#include <string>

#include "app_harness.h"
#include "platform/number_culture.h"
#include "qt_services.h"
#include "workbench/file_columns.h"

namespace {

class DataExportsTest : public app_testing::AppTest {
  protected:
    void open_workbench() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        tap("accept");
        tap("usageClose");
    }

    QByteArray exported(const QString& file) {
        QFile in(QDir(folder_.filePath("data")).filePath(file));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }
};

TEST_F(DataExportsTest, BothExportsWriteTheirFileAndSayWhere) {
    open_workbench();
    type("rowValues_0", "1.5 999999999999 2");
    tap("exportSetsXlsx");
    EXPECT_TRUE(
        text_of("saved").startsWith("SAVED: the data sets as data_sets.xlsx, which a "
                                    "spreadsheet program opens."));
    EXPECT_TRUE(text_of("saved").endsWith(folder_.filePath("data")));
    const QByteArray workbook = exported("data_sets.xlsx");
    const workbench::FileColumn column =
        workbench::read_file_column(std::string_view(workbook.constData(), workbook.size()),
                                    "group_1", platform::NumberCulture::invariant(), 1000);
    EXPECT_EQ(column.problem, "");
    EXPECT_EQ(column.values, "1.5 999999999999 2");

    // Only a decimal-comma device offers the other form.
    EXPECT_FALSE(visible("csvInCulture"));
    type("saveName", "trial");
    tap("exportSetsCsv");
    EXPECT_TRUE(text_of("saved").startsWith("SAVED: the data sets as trial.csv"));
    EXPECT_EQ(exported("trial.csv"), QByteArray("group_1\r\n1.5\r\n\r\n2\r\n"));
}

class DecimalCommaExportsTest : public DataExportsTest {
  protected:
    void before_start(app::AppOptions& options) override {
        app::QtSettings settings(options.settings_file);
        settings.set_text("number_culture", "de-DE");
        settings.set_int("lang", 0);  // German
    }
};

TEST_F(DecimalCommaExportsTest, TheSwitchGivesSemicolonsAndDecimalCommas) {
    open_workbench();
    type("rowValues_0", "1.5 2");
    ASSERT_TRUE(visible("csvInCulture"));
    EXPECT_EQ(text_of("csvInCultureText"), ".csv mit Semikolons und Dezimalkommas");
    tap("exportSetsCsv");
    EXPECT_EQ(exported("data_sets.csv"), QByteArray("group_1\r\n1.5\r\n2\r\n"));
    // The switch as a tap flips it.
    QObject* choice = find("csvInCulture");
    ASSERT_TRUE(QMetaObject::invokeMethod(choice, "toggle"));
    ASSERT_TRUE(QMetaObject::invokeMethod(choice, "toggled"));
    tap("exportSetsCsv");
    EXPECT_EQ(exported("data_sets.csv"), QByteArray("group_1\r\n1,5\r\n2\r\n"));
    EXPECT_TRUE(find("csvInCulture")->property("checked").toBool());
    scroll_into_view("exportSetsCsv");
    save_picture("data_exports-de-360x640.png");
}

}  // namespace
