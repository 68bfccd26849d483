// Every QML module the app imports is there: each screen, the file dialog
// of the import and Qt's own dialog under it load without a module missing.
// A missing module shows only when its QML first loads, so each is loaded
// here as a user reaches it.
#include <QRegularExpression>
#include <QStringList>

#include "app_harness.h"
#include "shell/screen_catalogue.h"

namespace {

QStringList g_missing;
QtMessageHandler g_previous = nullptr;

// "module "Qt.labs.folderlistmodel" is not installed", "module "X" plugin "Y"
// not found", "qmldir file not found".
void keep_missing_modules(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    static const QRegularExpression missing(
        R"(is not installed|module "[^"]*".* not found|qmldir.* not found)");
    if (missing.match(message).hasMatch()) g_missing.append(message);
    if (g_previous) g_previous(type, context, message);
}

class QmlModulesTest : public app_testing::AppTest {
  protected:
    void SetUp() override {
        g_missing.clear();
        g_previous = qInstallMessageHandler(keep_missing_modules);
        AppTest::SetUp();
    }
    void TearDown() override {
        AppTest::TearDown();
        qInstallMessageHandler(g_previous);
    }
};

TEST_F(QmlModulesTest, EveryScreenAndTheFileDialogLoadWithEveryModule) {
    // Every screen of the catalogue, each guide page made from its one layout.
    ASSERT_GE(shell::kScreens.size(), 30u);
    for (const shell::ScreenRow& row : shell::kScreens) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(opens_screen(name, [&] { host().load(name.toStdString()); }));
    }

    ASSERT_TRUE(opens_screen("workbench", [&] { host().load("workbench"); }));
    tap("importSheet");
    QObject* loader = find("importDialog");
    auto* dialog = loader ? loader->property("item").value<QObject*>() : nullptr;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 2000));
    EXPECT_EQ(text_of("importProblem"), "");

    EXPECT_TRUE(g_missing.isEmpty()) << g_missing.join('\n').toStdString();
}

}  // namespace
