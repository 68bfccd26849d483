/*
 * Runs the command line inside the test process and compares its exit status, standard output and
 * standard error with literal text. call hands an argument list to cli::run_cli and collects both
 * streams; expect_outputs puts a table of cases through it, each of which must exit 0 with exactly
 * the given output. The other tests use call directly, for refused commands and for a CSV grid.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "support/temp_folder.h"

namespace {

struct Called {
    int status;
    std::string out, err;
};

// The views in full point into the strings of args, which this function holds by value, so they
// stay valid until run_cli has returned.
Called call(std::vector<std::string> args) {
    std::vector<std::string_view> full{"call"};
    full.insert(full.end(), args.begin(), args.end());
    std::ostringstream out, err;
    int status = cli::run_cli(full, out, err);
    return {status, out.str(), err.str()};
}

struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;
};

// Standard error is shown when the status is wrong but is not compared. The checks are EXPECT, so
// one failing case does not hide the later ones.
void expect_outputs(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Called result = call(c.args);
        EXPECT_EQ(result.status, 0) << c.what << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << c.what;
    }
}

// Every go prints the screen it loads.
TEST(CliWizards, PrintTheScreenEveryGoLoads) {
    // The output follows the order of the arguments: in the fourth case the load line comes first,
    // then one name=value line for each of the six --show.
    expect_outputs({
        {"before any find", {"testsecici", "sahneyegit"}, "load: 2_par\n"},
        {"relationships before any find", {"iliskisecici", "sahneyegit"}, "load: il_par\n"},
        {"models before any find", {"modelseliliski", "sahneyegit"}, "load: 1_par\n"},
        {"a find, then go",
         {"testsecici", "grupartir", "bagimsizlikdegis", "parametriklikazalt", "yenitestara",
          "sahneyegit", "--show", "test", "--show", "grup", "--show", "gotusu", "--show", "cokgrup",
          "--show", "tekmetin", "--show", "grupsayisi"},
         "load: 3b_kar\ntest=Cochran's Q Test\ngrup=3\ngotusu=shown\ncokgrup=shown\n"
         "tekmetin=hidden\ngrupsayisi=3\n"},
        {"a step after the find changes nothing shown",
         {"testsecici", "yenitestara", "grupazalt", "sahneyegit", "--show", "test", "--show",
          "grup"},
         "load: 2_par\ntest=Independet Samples t test\ngrup=2\n"},
        {"the screen name with a space",
         {"modelseliliski", "grupartir", "parametriklikdegis", "parametriklik2degis", "yenitestara",
          "sahneyegit", "--show", "para", "--show", "para2"},
         "load: il_loj 1\npara=categoric\npara2=categoric\n"},
        {"categorical with categorical",
         {"iliskisecici", "parametriklikazalt", "parametriklik2azalt", "yenitestara", "sahneyegit",
          "--show", "test"},
         "load: 3_kat\ntest=Phi, Cramer's V or Contingency Coefficient\n"},
    });
}

TEST(CliGuidePage, StoredSettingsLabelsByNameAndFontSizes) {
    testing_support::TempFolder folder;
    // Parts lie between # signs and entries between @ signs. With text_index=1 the part is
    // "menu@one @two", so label 1 becomes one and label 2 two, without the space or line feed
    // after them; label 0 keeps its text and label 3 has no entry.
    folder.write("1.txt", "x#menu@one @two\n#page@heading@body");
    // 0.txt is not written, so in this order only language 1 has a table.
    const std::string tables =
        (folder.path() / "0.txt").string() + "|" + (folder.path() / "1.txt").string();
    // Language 0 has the table here, language 1 none.
    const std::string swapped =
        (folder.path() / "1.txt").string() + "|" + (folder.path() / "0.txt").string();
    // The device cases store no lang, so the text of label 1 tells which language was chosen: one
    // can only come from position 0 of swapped or position 1 of tables. Language 7 has no position
    // in the list, and the label keeps its a.
    expect_outputs({
        {"a label list, its labels by number, their size after one enlarge",
         {"dil_kontrol",
          "--setting",
          "lang=1",
          "--set",
          "diller=" + tables,
          "--set",
          "textler=keep|a|b|c",
          "--set",
          "text_index=1",
          "font_buy",
          "--show",
          "textler.0",
          "--show",
          "textler.1",
          "--show",
          "textler.2",
          "--show",
          "textler.3",
          "--show",
          "textler.2.font_size",
          "--show",
          "textler.0.font_size",
          "--show",
          "language_buttons"},
         "textler.0=keep\ntextler.1=one\ntextler.2=two\ntextler.3=c\ntextler.2.font_size=93\n"
         "textler.0.font_size=14\nlanguage_buttons=hidden|shown\n"},
        {"a guide page at the stored size",
         {"dil_kontrol", "--setting", "lang=1", "--setting", "font_size=60", "--set",
          "diller=" + tables, "--set", "test_ekrani=true", "--set", "text_index=2", "--show",
          "b1_tanim", "--show", "b1", "--show", "b1.font_size", "--show", "b8.font_size"},
         "b1_tanim=heading\nb1=body\nb1.font_size=60\nb8.font_size=60\n"},
        {"a German device on a fresh installation",
         {"dil_kontrol", "--system-language", "German", "--set", "diller=" + swapped, "--set",
          "textler=keep|a", "--set", "text_index=1", "oto_dil_degis", "--show", "textler.1"},
         "textler.1=one\n"},
        {"a Turkish device's first screen, in language 1 of this list",
         {"dil_kontrol", "--system-language", "Turkish", "--set", "diller=" + tables, "--set",
          "textler=keep|a", "--set", "text_index=1", "--show", "textler.1"},
         "textler.1=one\n"},
        {"a French device: language 7, which this list lacks",
         {"dil_kontrol", "--system-language", "French", "--set", "diller=" + swapped, "--set",
          "textler=keep|a", "--set", "text_index=1", "oto_dil_degis", "--show", "textler.1"},
         "textler.1=a\n"},
        {"the store link, from its setting",
         {"dil_kontrol", "--setting", "store/page_link=https://example.org/listing", "--set",
          "diller=" + tables, "rate_app"},
         "link: https://example.org/listing\n"},
    });
}

// The list a|b has labels 0 and 1, so textler.2 is out of range; b1.font_size can be shown but not
// set.
TEST(CliGuidePage, BadSettingsAndPathsAreUsageErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"dil_kontrol", "--setting", "lang"},
        {"dil_kontrol", "--setting", "=3"},
        {"dil_kontrol", "--set", "textler=a|b", "--show", "textler.2"},
        {"dil_kontrol", "--set", "b1.font_size=40"},
        {"dil_kontrol", "--show", "b1.colour"},
    };
    for (const auto& args : bad) {
        Called result = call(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_EQ(result.out, "") << args.back();
        EXPECT_NE(result.err, "") << args.back();
    }
}

// The file's bytes reach the grid unchanged: carriage returns, the final
// line feed and all.
TEST(CliGrid, DisplaysTheWholeFileByteForByte) {
    testing_support::TempFolder folder;
    folder.write("g.csv", "a,b\r\nc\r\n");
    Called result =
        call({"csv", "--set", "csvFile=" + (folder.path() / "g.csv").string(), "DisplayGrid"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Splitting at line feeds gives three rows: a and b\r, then c\r, then an empty one for what
    // follows the final line feed. Each is printed as two cells with a comma after each.
    EXPECT_EQ(result.out, "log: a,b\r,\nc\r,,\n,,\n\n");

    Called cells =
        call({"csv", "--set", "csvFile=" + (folder.path() / "g.csv").string(), "cell(1,0)",
              "cell(1,1)", "cell(9,9)", "--show", "columns", "--show", "lines"});
    // cell takes the column first, so cell(1,0) is b\r. A cell with no text and one far outside
    // the grid both read as empty. columns and lines are each one more than the 2 by 3 cells
    // printed above.
    EXPECT_EQ(cells.out, "result: b\r\nresult: \nresult: \ncolumns=3\nlines=4\n");

    Called shipped = call({"csv", "--set", "csvFile=tables/t.csv", "DisplayGrid"});
    EXPECT_TRUE(
        shipped.out.starts_with("log: df/α (two-tailed),0.10,0.05,0.01,\n1,6.314,12.706,63.657,\n"))
        << shipped.out.substr(0, 80);
}

}  // namespace
