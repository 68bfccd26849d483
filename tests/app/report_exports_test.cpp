// The report card's exports in the running app: the PDF, the plots as PNG
// and SVG, and the report copied as a table, as a user taps them.
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>

#include "app_harness.h"

namespace {

class ReportExportsTest : public app_testing::AppTest {
  protected:
    // Two data sets, the Student t test run on them.
    void run_student_t() {
        ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
        tap("addRow");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return app_testing::AppTest::find_in(screen(), "rowName_1"); }, 2000));
        type("rowValues_0", "5.1 4.8 6.2 5.9 5.5 6.8 5.0 6.1");
        type("rowValues_1", "4.2 4.9 5.0 3.8 4.4 5.2 4.1 4.6");
        tap("rowToggle_0");
        tap("rowToggle_1");
        choose("tests", "Student T Test");
        tap("run_StudentTTest");
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible("resultsCard"); }, 2000));
    }

    QString data_file(const QString& name) { return QDir(folder_.filePath("data")).filePath(name); }

    // The report card's top row, its copy and the exports, at the top of
    // the window.
    void show_card_top() {
        auto* page = find("scroller")->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(page, nullptr);
        auto* content = page->property("contentItem").value<QQuickItem*>();
        auto* card = qobject_cast<QQuickItem*>(find("resultSection"));
        ASSERT_TRUE(content && card);
        QTest::qWait(500);  // the page has followed the new report
        page->setProperty("contentY", card->mapToItem(content, QPointF(0, 0)).y());
        let_frames_pass(3);
    }

    QStringList written() { return find("reportExporter")->property("files").toStringList(); }
};

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ReportExportsTest, HiddenUntilThereIsAReport) {
    ASSERT_TRUE(opens_screen("workbench", [&] { tap("menu_workbench"); }));
    EXPECT_FALSE(visible("reportExports"));
}

// Each control writes its files into the data folder and says where; a
// second export takes the next number and leaves the first whole.
TEST_F(ReportExportsTest, PdfAndPicturesGoIntoTheDataFolder) {
    run_student_t();
    ASSERT_TRUE(visible("exportControls"));
    for (const char* control : {"exportPdf", "exportPng", "exportSvg", "copyTable"}) {
        auto* item = qobject_cast<QQuickItem*>(find(control));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->property("text").toString().isEmpty()) << control;
    }

    tap("exportPdf");
    EXPECT_EQ(written(), QStringList{data_file("report_1.pdf")});
    EXPECT_EQ(text_of("exportNote"), "Saved: " + data_file("report_1.pdf"));
    const QByteArray first = read(data_file("report_1.pdf"));
    EXPECT_TRUE(first.startsWith("%PDF-"));
    show_card_top();
    save_picture("report_exports-360x640.png");

    // The same report and results line as the screen shows, read back.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        QProcess reader;
        reader.start(pdftotext, {"-layout", data_file("report_1.pdf"), "-"});
        ASSERT_TRUE(reader.waitForFinished(20000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        EXPECT_TRUE(text.contains("---------StudentTTest---------")) << text.toStdString();
        EXPECT_TRUE(text.contains(text_of("resultsLine").simplified())) << text.toStdString();
        EXPECT_TRUE(text.contains("Data sets: group_1, group_2")) << text.toStdString();
    }

    tap("exportPdf");
    EXPECT_EQ(written(), QStringList{data_file("report_2.pdf")});
    EXPECT_EQ(read(data_file("report_1.pdf")), first);

    tap("exportPng");
    ASSERT_EQ(written().size(), 3);  // a histogram and box plot a data set, the means
    for (int i = 1; i <= 3; ++i) {
        const QImage picture(data_file(QString("plots_1_%1.png").arg(i)));
        EXPECT_EQ(picture.width(), 1600) << i;
    }
    EXPECT_TRUE(text_of("exportNote").contains("plots_1_1.png, plots_1_2.png, plots_1_3.png"));

    tap("exportSvg");
    ASSERT_EQ(written().size(), 3);
    EXPECT_TRUE(read(data_file("plots_1_1.svg")).contains("<svg"));
}

// Beside the plain text, the report as a table a word processor pastes.
TEST_F(ReportExportsTest, CopyAsTablePutsHtmlAndPlainText) {
    run_student_t();
    tap("copyTable");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), text_of("result"));
    ASSERT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->html().contains("<tr><td>Mean:</td><td>5.675</td></tr>"))
        << copied->html().toStdString();
    EXPECT_EQ(text_of("exportNote"), "Copied as a table");
}

// In German the PDF's headings, its plots' titles and the line under the
// controls are German, and the date stands as German writes it beside the
// ISO form.
TEST_F(ReportExportsTest, TheDocumentIsInTheScreensLanguage) {
    behaviour("texts")->call("dilsec", {0});
    run_student_t();
    EXPECT_EQ(text_of("exportPdf"), "Als PDF speichern");
    tap("exportPdf");
    EXPECT_EQ(text_of("exportNote"), "Gespeichert: " + data_file("report_1.pdf"));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess reader;
    reader.start(pdftotext, {"-layout", data_file("report_1.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(20000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    const QDate today = QDate::currentDate();
    for (const QString& line :
         {QString("Hypotest-Bericht"), QString("Datensätze: group_1, group_2"),
          "Datum: " + today.toString(Qt::ISODate) + " (" +
              QLocale("de").toString(today, QLocale::LongFormat) + ")",
          QString("Ergebniszeile (APA-Stil)"), QString("Histogramm und Boxplot: group_1")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
}

// A data folder that cannot be written is said so; nothing claims a file.
TEST_F(ReportExportsTest, AFolderThatCannotBeWrittenIsTold) {
    run_student_t();
    const QString data = folder_.filePath("data");
    ASSERT_TRUE(QDir(data).removeRecursively());
    ASSERT_TRUE(QFile(data).open(QIODevice::WriteOnly));  // a file where the folder was
    tap("exportPdf");
    EXPECT_TRUE(written().isEmpty());
    EXPECT_TRUE(text_of("exportNote").startsWith("Not saved: "))
        << text_of("exportNote").toStdString();
}

}  // namespace
