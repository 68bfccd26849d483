/*
 * Checks the written output of a report: a PDF, plots as SVG and PNG, and an HTML table. Most
 * checks go the whole way round: a run on a test screen or through the command line gives a
 * report, the report becomes a file in a temporary folder, and poppler's tools turn that file back
 * into text to search. The PDF read-back tests skip themselves when pdftotext is not installed,
 * while the picture, table and command-line tests run without it. TwoSampleRun and student_t feed
 * the same two samples to both routes, so the numbers expected in one test hold in the others.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "platform/text.h"
#include "plot_pictures.h"
#include "report_content.h"
#include "report_pdf.h"
#include "report_table.h"
#include "saved_files.h"
#include "support/temp_folder.h"
#include "support/workbench_fixture.h"
#include "workbench/apa_line.h"
#include "workbench/kod.h"

namespace {

using testing_support::TempFolder;
using testing_support::WorkbenchScreen;

// Six values here and seven in kG2, which gives the 6 + 7 - 2 = 11 degrees of freedom in the
// expected "t(11)". The mean, 33.5 / 6 = 5.5833, turns up in the table cases too. Changing a value
// changes the expected t, p, d and interval.
constexpr std::string_view kG1 = "5.1 4.9 6.2 5.8 6.0 5.5";
constexpr std::string_view kG2 = "4.1 4.5 3.9 5.0 4.2 4.8 4.4";

// How English writes the results line, from its shipped table.
workbench::ApaStyle english_style() {
    // A table that cannot be read becomes an empty string, so the failure is reported by the check
    // below and not by an exception.
    const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    const std::string table = resources.read("text/7.txt").value_or("");
    EXPECT_FALSE(table.empty());
    for (std::string_view record : guide::table_records(table)) {
        const std::vector<std::string_view> fields = guide::record_fields(record);
        // The first record that opens with "apa_line" wins. The emptiness test has to come first,
        // because front() on an empty vector is undefined.
        if (!fields.empty() && fields.front() == "apa_line") return *workbench::apa_style(fields);
    }
    // A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
    // a default style lets the caller go on.
    ADD_FAILURE() << "no apa_line record";
    return {};
}

// One screen with both samples selected and the t test already run on it. The results line is
// worked out once in the constructor; content() builds the report content anew from the screen at
// each call.
struct TwoSampleRun {
    WorkbenchScreen screen;
    std::optional<workbench::ApaLine> line;
    explicit TwoSampleRun(int runs = 1) {
        screen.add_selected("g1", kG1);
        screen.add_selected("g2", kG2);
        // Repeating the same test lengthens the report, which is how a test gets one of several
        // pages. The results line is taken from the last record, so runs has to be at least 1.
        for (int i = 0; i < runs; ++i) screen.kod().StudentTTest();
        line = workbench::apa_line(screen.kod().run_records.back(), english_style());
    }
    documents::ReportContent content() { return documents::report_content(screen.kod(), line); }
};

// Runs of blanks as one space, so that a line compares however a PDF
// reader spaced it.
std::string squeezed(std::string_view text) {
    // Line breaks are kept while blanks at the start and end of a line go: "  t   4.68 \n  p"
    // becomes "t 4.68\np". A blank at the very end of the text stays as one space, so callers trim
    // a single line first.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ' || out.back() == '\n')) continue;
        // Runs are already down to one space here, so taking off one character clears all the
        // blanks before the line break.
        if (c == '\n' && !out.empty() && out.back() == ' ') out.pop_back();
        out += blank ? ' ' : c;
    }
    return out;
}

// Asks the shell whether the command exists, with its output thrown away; exit status 0 means
// found. Tests that read a PDF call this before anything else.
bool have_pdftotext() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

// What pdftotext reads from the file, its lines as laid out.
std::string pdf_text(const std::filesystem::path& pdf) {
    // The text lands beside the PDF, as "report.pdf.txt" for "report.pdf", so a check of the
    // folder's entries has to come before this call.
    const std::filesystem::path text = pdf.string() + ".txt";
    // With -layout, words that stand side by side on the page stay on one line of text, which the
    // search for whole report lines depends on.
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(text);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

// Takes the page count from what pdfinfo prints, or -1 when the pipe does not open or no "Pages:"
// is printed. With -1 the loop in on_one_page does not run and its answer is false, so a test
// fails instead of passing unchecked.
int pdf_pages(const std::filesystem::path& pdf) {
    const std::string command = "pdfinfo '" + pdf.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string info;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) info += buffer;
    ::pclose(pipe);
    const std::size_t at = info.find("Pages:");
    // The 6 is the length of "Pages:"; stoi skips the padding after it, so "Pages:   3" gives 3.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// Whether one page of the PDF holds every one of the texts.
bool on_one_page(const std::filesystem::path& pdf, const std::vector<std::string>& texts) {
    // Each page is extracted by itself, first and last page being the same number, since the text
    // of the whole file would not show where a page ends. The same ".page" file is written over
    // for each page. The text is searched as laid out, not squeezed, so a wanted text may hold a
    // line break.
    const int pages = pdf_pages(pdf);
    for (int page = 1; page <= pages; ++page) {
        const std::filesystem::path text = pdf.string() + ".page";
        const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " +
                                    std::to_string(page) + " '" + pdf.string() + "' '" +
                                    text.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(text);
        std::ostringstream read;
        read << in.rdbuf();
        const std::string found = read.str();
        if (std::all_of(texts.begin(), texts.end(), [&](const std::string& wanted) {
                return found.find(wanted) != std::string::npos;
            }))
            return true;
    }
    return false;
}

std::filesystem::path written_pdf(const TempFolder& folder,
                                  const documents::ReportContent& content) {
    const std::filesystem::path path = folder.path() / "report.pdf";
    // What write_whole_file returns counts as false when the write succeeded, hence EXPECT_FALSE
    // on it.
    EXPECT_FALSE(documents::write_whole_file(QString::fromStdString(path.string()),
                                             documents::report_pdf(content)));
    return path;
}

// Both sides go through squeezed, so differences in spacing do not matter. Each line is looked up
// by itself in the whole text; order and number of occurrences are not compared.
void expect_every_report_line(const std::string& report, const std::string& read) {
    const std::string text = squeezed(read);
    for (std::string_view line : platform::split_at(report, '\n')) {
        const std::string wanted = squeezed(platform::trim(line));
        // An empty string is found in any text, so checking a blank line would tell nothing.
        if (wanted.empty()) continue;
        EXPECT_NE(text.find(wanted), std::string::npos) << "missing: " << wanted;
    }
}

TEST(ReportPdf, ReadsBackWithTheReportMethodResultsLineNamesAndDate) {
    if (!have_pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TwoSampleRun run;
    const documents::ReportContent content = run.content();
    // Without a results line, the search for it further down would fail with a less direct
    // message, so the test stops here.
    ASSERT_TRUE(content.results_line);
    TempFolder folder;
    const std::filesystem::path pdf = written_pdf(folder, content);
    ASSERT_TRUE(folder.read("report.pdf").starts_with("%PDF-"));
    const std::string read = pdf_text(pdf);

    expect_every_report_line(run.screen.kod().sonuc.text(), read);
    const std::string text = squeezed(read);
    EXPECT_NE(text.find(squeezed(run.screen.kod().method_text.text())), std::string::npos) << read;
    // The results line as English writes it, its letters as letters (no
    // ligature glyph for "fi").
    EXPECT_NE(text.find("t(11) = 4.68, p = .001, d = 2.60, 95% CI [1.04, 4.11], significant"),
              std::string::npos)
        << read;
    EXPECT_NE(text.find("Data sets: g1, g2"), std::string::npos) << read;
    // The date comes from the content and not from the clock, so a run that passes midnight still
    // compares the same day.
    EXPECT_NE(text.find("Date: " + content.date.toString(Qt::ISODate).toStdString()),
              std::string::npos);
    // The plots' titles: one histogram and box plot a data set, the means.
    for (const char* title : {"Histogram and box plot: g1", "Histogram and box plot: g2",
                              "Means with their 95% intervals"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
}

// A long report runs over pages: every line is still there, and each plot
// stands whole on one page, its title on the page of its axis labels.
TEST(ReportPdf, ALongReportRunsOverPagesAndKeepsEachPlotWhole) {
    if (!have_pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TwoSampleRun run(4);
    const documents::ReportContent content = run.content();
    TempFolder folder;
    const std::filesystem::path pdf = written_pdf(folder, content);
    const int pages = pdf_pages(pdf);
    // Makes sure that there are page breaks at all; on a single page the check that a plot stays
    // whole would pass without testing anything.
    ASSERT_GE(pages, 3);
    expect_every_report_line(run.screen.kod().sonuc.text(), pdf_text(pdf));
    // The means plot is the last: its title and both names stand on one page.
    EXPECT_TRUE(on_one_page(pdf, {"Means with their 95% intervals", "g1", "g2"}));
}

// Forty data sets make the means plot taller than a page would hold: its
// rows close up and it stays on one page, the first name and the last.
TEST(ReportPdf, APlotOfManyDataSetsStaysOnOnePage) {
    if (!have_pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TempFolder folder;
    const std::string pdf = (folder.path() / "many.pdf").string();
    std::vector<std::string> args{"run", "OneWayAnovaTest"};
    // Data set i holds i, i + 1 and i + 3, so s1 is 1 2 4 and s40 is 40 41 43. The values differ
    // within each set, which leaves the analysis of variance a spread above zero to divide by.
    for (int i = 1; i <= 40; ++i)
        args.push_back("s" + std::to_string(i) + "=" + std::to_string(i) + " " +
                       std::to_string(i + 1) + " " + std::to_string(i + 3));
    args.insert(args.end(), {"--pdf", pdf});
    // The views point into the strings of args, so args has to be complete before this line and
    // must outlive the call.
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    ASSERT_EQ(cli::run_cli(views, out, err), 0) << err.str();
    // The line break after "s1" keeps it from matching s10 to s19, so the first name itself has to
    // be on the page.
    EXPECT_TRUE(on_one_page(pdf, {"Means with their 95% intervals", "s1\n", "s40"}));
}

// Every kind of plot beside a report reaches the PDF under its title, its
// letters as letters ("fitted", not a ligature glyph).
TEST(ReportPdf, EveryKindOfPlotStandsUnderItsTitle) {
    if (!have_pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // run holds the method's name and then its arguments, as they follow "run" on the command
    // line; each of the titles has to be found in the PDF.
    struct Case {
        std::vector<std::string> run;
        std::vector<const char*> titles;
    };
    const std::vector<Case> cases = {
        {{"Descriptivestatistics", "a=1 2 3 4 5"}, {"Histogram and box plot: a"}},
        {{"PearsonRTest", "a=1 2 3 4 5 6", "b=2 4 5 4 6 7"}, {"Scatter plot"}},
        {{"Ki_kare", "--set", "at=10", "--set", "af=20", "--set", "bt=30", "--set", "bf=40"},
         {"The four counts"}},
        {{"OneWayAnovaTest", "a=1 2 3", "b=4 5 6", "c=7 8 9"},
         {"Histogram and box plot: c", "Means with their 95% intervals"}},
        {{"RepeatedMeasuresAnovaTest", "V1=3 2 4 1", "V2=4 3 3 2", "V3=5 4 5 3"},
         {"Profile: condition means and subjects"}},
        {{"ShapiroWilkTest", "a=2.1 3.4 1.9 5.6 4.4 3.3"},
         {"Histogram and box plot: a", "Normal quantile plot: a"}},
        {{"ChiSquareIndependenceTest", "a=10 20 30", "b=15 25 5"},
         {"Counts of the table, one bar per row"}},
        {{"MultipleLinearRegression", "y=3 5 4 6 8 7 9 10", "x1=1 2 3 4 5 6 7 8",
          "x2=2 1 4 3 6 5 8 7"},
         {"Residuals against fitted values"}},
        {{"LogisticRegression", "passed=0 1 1 0 1 0 1 1 0 1 1 0", "hours=2 5 3 1 6 4 5 2 3 6 4 1"},
         {"Outcomes and fitted probability"}},
    };
    TempFolder folder;
    // All cases write to this one path, so each run has to replace the PDF of the case before, and
    // the text is read back before the next run starts.
    const std::string pdf = (folder.path() / "kind.pdf").string();
    for (const Case& c : cases) {
        std::vector<std::string> args{"run"};
        args.insert(args.end(), c.run.begin(), c.run.end());
        args.insert(args.end(), {"--pdf", pdf});
        std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream out, err;
        ASSERT_EQ(cli::run_cli(views, out, err), 0) << c.run[0] << ": " << err.str();
        const std::string text = squeezed(pdf_text(pdf));
        for (const char* title : c.titles)
            EXPECT_NE(text.find(title), std::string::npos) << c.run[0] << ": " << title;
    }
}

// Each plot as SVG is XML drawn with vector elements, no picture inside.
TEST(PlotPictures, SvgIsVectorDrawingAndParses) {
    TwoSampleRun run;
    const documents::ReportContent content = run.content();
    // Two samples give a histogram with box plot each, and the plot of means makes three.
    ASSERT_EQ(content.figures.size(), 3u);
    for (const documents::Figure& figure : content.figures) {
        const QByteArray svg = documents::figure_svg(figure);
        QXmlStreamReader xml(svg);
        int drawn = 0, images = 0;
        // atEnd() also turns true at a parse error, so malformed XML ends the loop and is then
        // reported by hasError().
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QStringView name = xml.name();
            if (name == u"path" || name == u"line" || name == u"polyline" || name == u"rect" ||
                name == u"circle" || name == u"ellipse")
                ++drawn;
            if (name == u"image") ++images;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(drawn, 5) << figure.title;
        EXPECT_EQ(images, 0) << figure.title;
    }
}

TEST(PlotPictures, PngHasTheSizeAskedAndShowsTheDrawing) {
    TwoSampleRun run;
    const documents::ReportContent content = run.content();
    const documents::Figure& figure = content.figures.front();
    // One wide size, one tall size and the one png_size gives for 1200, so the picture has to
    // follow the request even where its proportions differ from the figure's.
    for (const QSize size : {QSize(800, 400), QSize(300, 600), documents::png_size(figure, 1200)}) {
        const QImage image = QImage::fromData(documents::figure_png(figure, size), "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), size);
        // Not blank: the bars' colour is there.
        bool coloured = false;
        // Looks at every second pixel in both directions and stops at the first that is not white.
        // Text and axis lines count as well as bars.
        for (int y = 0; y < image.height() && !coloured; y += 2)
            for (int x = 0; x < image.width() && !coloured; x += 2)
                coloured = image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_TRUE(coloured);
    }
}

// Counts the bare tag, so a row written with attributes on its tr would be missed.
int rows_of(const QString& html) {
    return static_cast<int>(html.count(QStringLiteral("<tr>")));
}

// The rich-text copy pairs what the report's lines pair: a row for each
// label and its value, headings and other lines across both cells.
TEST(ReportTable, ARowForEachLabelAndValueOfTheReport) {
    struct Case {
        const char* line;
        const char* culture;
        std::vector<const char*> rows;
    };
    // The cases show what makes a pair: "Outcome: y" has no number after its label and stays one
    // cell across, while "n:  6  Missing: 0" splits in two. Text after a number stays with it, as
    // in "24.4231 (2 and 5 dof)". Headings get th cells, and <, > and & in the text have to come
    // out escaped, as in "a &lt; b &amp; c".
    const std::vector<Case> cases = {
        {"Mean:  5.5833", "en-US", {"<tr><td>Mean:</td><td>5.5833</td></tr>"}},
        {"n:  6  Missing: 0",
         "en-US",
         {"<tr><td>n:</td><td>6</td></tr>", "<tr><td>Missing:</td><td>0</td></tr>"}},
        {"t 4.6807", "en-US", {"<tr><td>t</td><td>4.6807</td></tr>"}},
        {"Mean:  5,5833", "de-DE", {"<tr><td>Mean:</td><td>5,5833</td></tr>"}},
        {"Interval (95%): [3.4947,8.5052]",
         "en-US",
         {"<tr><td>Interval (95%):</td><td>[3.4947,8.5052]</td></tr>"}},
        {"Estimate 1.25 ± 0.3", "en-US", {"<tr><td>Estimate</td><td>1.25 ± 0.3</td></tr>"}},
        {"---------StudentTTest---------",
         "en-US",
         {"<tr><th colspan=\"2\" align=\"left\">---------StudentTTest---------</th></tr>"}},
        {"# g1 descriptives:",
         "en-US",
         {"<tr><th colspan=\"2\" align=\"left\"># g1 descriptives:</th></tr>"}},
        {"1-g1", "en-US", {"<tr><td colspan=\"2\" align=\"left\">1-g1</td></tr>"}},
        {"There was a significant differences.(a=0,05)",
         "en-US",
         {"<tr><td colspan=\"2\" align=\"left\">There was a significant "
          "differences.(a=0,05)</td></tr>"}},
        {"a < b & c 2", "en-US", {"<tr><td>a &lt; b &amp; c</td><td>2</td></tr>"}},
        {"t: 3.1709  p:0.0248",
         "en-US",
         {"<tr><td>t:</td><td>3.1709</td></tr>", "<tr><td>p:</td><td>0.0248</td></tr>"}},
        {"F 24.4231 (2 and 5 dof)  p:0.0026",
         "en-US",
         {"<tr><td>F</td><td>24.4231 (2 and 5 dof)</td></tr>",
          "<tr><td>p:</td><td>0.0026</td></tr>"}},
        {"Outcome: y", "en-US", {"<tr><td colspan=\"2\" align=\"left\">Outcome: y</td></tr>"}},
    };
    for (const Case& c : cases) {
        // The culture decides what reads as a number: "5,5833" is paired under de-DE, where the
        // comma is the decimal sign.
        const QString html =
            documents::report_table_html(c.line, *platform::NumberCulture::for_tag(c.culture));
        // The count has to match as well, since the search for the expected rows alone would let
        // extra rows through.
        EXPECT_EQ(rows_of(html), static_cast<int>(c.rows.size())) << c.line;
        for (const char* row : c.rows)
            EXPECT_TRUE(html.contains(QString::fromUtf8(row))) << c.line << "\n"
                                                               << html.toStdString();
    }
}

TEST(ReportTable, TheTwoSampleReportMakesItsRowsAndLeavesBlankLinesOut) {
    TwoSampleRun run;
    const QString html = documents::report_table_html(run.screen.kod().sonuc.text(),
                                                      platform::NumberCulture::invariant());
    EXPECT_TRUE(html.startsWith(QStringLiteral("<meta charset=\"utf-8\"><table")));
    // Five headings, five lines across (the data sets used, the tails, the
    // verdict) and ten pairs (n and missing, mean, SD of each; t; p).
    EXPECT_EQ(rows_of(html), 20) << html.toStdString();
    // The report shows p to four places, 0.0007; the results line in the PDF test shows the same
    // value to three, as .001.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>p:</td><td>0.0007</td></tr>")));
}

// In these tests status is 0 for success, 1 when the calculation or the writing of a file fails,
// and 2 when an option lacks its value.
struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// Takes args by value, so the strings stay alive here for as long as cli::run_cli uses the views
// into them. The streams stand in for standard output and standard error.
CliResult run_cli(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    const int status = cli::run_cli(views, out, err);
    return {status, out.str(), err.str()};
}

// Gives the t test on the two shared samples with the extra options at the end; an empty list
// gives the plain run that other output is compared with.
std::vector<std::string> student_t(std::vector<std::string> more) {
    std::vector<std::string> args{"run", "StudentTTest", "g1=" + std::string(kG1),
                                  "g2=" + std::string(kG2)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Standard output stays the report; the files come beside it.
TEST(CliDocuments, PdfAndSvgPlotsAreWrittenBesideAnUnchangedReport) {
    TempFolder folder;
    const std::string pdf = (folder.path() / "out.pdf").string();
    const std::string plots = (folder.path() / "plots").string();
    const CliResult plain = run_cli(student_t({}));
    const CliResult with = run_cli(student_t({"--pdf", pdf, "--svg-plots", plots}));
    EXPECT_EQ(with.status, 0) << with.err;
    // The "WRITTEN:" messages go to the error stream, which is why the report can stay the same to
    // the last character.
    EXPECT_EQ(with.out, plain.out);
    EXPECT_TRUE(folder.read("out.pdf").starts_with("%PDF-"));
    for (const char* name : {"plot_1.svg", "plot_2.svg", "plot_3.svg"})
        EXPECT_NE(folder.read(std::string("plots/") + name).find("<svg"), std::string::npos)
            << name;
    // "<absent>" is what the folder helper reads for a file that is not there: three figures give
    // three files and no fourth.
    EXPECT_EQ(folder.read("plots/plot_4.svg"), "<absent>");
    EXPECT_NE(with.err.find("WRITTEN: " + pdf + "\n"), std::string::npos) << with.err;
    // No temporary file is left beside them.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"out.pdf", "plots"}));

    // This has to follow the check of the folder's entries, because pdf_text adds a file of its
    // own beside the PDF.
    if (have_pdftotext()) {
        const std::string text = squeezed(pdf_text(pdf));
        EXPECT_NE(text.find("t(11) = 4.68, p = .001"), std::string::npos) << text;
        EXPECT_NE(text.find("---------StudentTTest---------"), std::string::npos);
    }
}

TEST(CliDocuments, APathThatCannotBeWrittenIsRefused) {
    TempFolder folder;
    // An ordinary file that the cases below use where a folder is needed: as the plots folder
    // itself and as the parent of a PDF.
    folder.write("a_file", "kept");
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    // The folder in this path does not exist and is not created for --pdf, unlike the folder named
    // by --svg-plots, which is made when absent.
    const std::string missing = (folder.path() / "no_folder" / "out.pdf").string();
    const std::string over_file = (folder.path() / "a_file").string();
    const std::vector<Case> cases = {
        {{"--pdf", missing}, "hypotest-cli: cannot write " + missing + ": "},
        {{"--svg-plots", over_file}, "hypotest-cli: cannot make the folder " + over_file},
        {{"--pdf", (folder.path() / "a_file" / "x.pdf").string()}, "cannot write "},
    };
    const std::string report = run_cli(student_t({})).out;
    for (const Case& c : cases) {
        const CliResult result = run_cli(student_t(c.options));
        EXPECT_EQ(result.status, 1) << c.options[1];
        // The calculation itself succeeded, so the full report is still printed although the
        // status is 1.
        EXPECT_EQ(result.out, report);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_EQ(folder.read("a_file"), "kept");
    // Shows that a refused write leaves neither a temporary file nor a new "no_folder" behind.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"a_file"}));
}

TEST(CliDocuments, AFailedRunOrAnEmptyPathWritesNothing) {
    TempFolder folder;
    const std::string pdf = (folder.path() / "out.pdf").string();
    // A paired test needs samples of equal length; three values against two make the calculation
    // fail, so there is no report to put in a PDF.
    const CliResult failed =
        run_cli({"run", "PairedStudentTTest", "a=1 2 3", "b=1 2", "--pdf", pdf});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("no document is written"), std::string::npos) << failed.err;
    // An empty path is refused as a wrong use of the option, with status 2 and not the 1 of a
    // failed run.
    const CliResult empty = run_cli(student_t({"--pdf="}));
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("--pdf needs a file"), std::string::npos);
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
