/*
 * Runs the command line in-process through cli::run_cli and checks what it prints for the teaching
 * classes. Each test builds a list with a class name first, then options and operations, and
 * call() runs it and checks the exit status. shown_only() cuts the log lines where just the shown
 * values matter, while the refusal test expects no output and searches the error text instead.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"

namespace {

// args is taken by value, so the inserted command word stays out of the caller's list and a test
// can pass the same list again. A wrong status is reported but does not stop the test.
std::string call(std::vector<std::string_view> args, int expected_status = 0,
                 std::string* err_text = nullptr) {
    args.insert(args.begin(), "call");
    std::ostringstream out, err;
    EXPECT_EQ(cli::run_cli(args, out, err), expected_status) << err.str();
    if (err_text) *err_text = err.str();
    return out.str();
}

// Without the median's developer lines, which every addition writes.
std::string shown_only(const std::string& out) {
    // getline drops the line ends, so each kept line gets one back to match the expected texts.
    std::istringstream lines(out);
    std::string line, kept;
    while (std::getline(lines, line)) {
        if (!line.starts_with("log: ")) kept += line + "\n";
    }
    return kept;
}

// Expected figures as in the teaching tests: R for means and deviations, by
// hand for sums and texts.
TEST(CliTeaching, DrivesTheSimulationAndTheCalculator) {
    struct Case {
        const char* what;
        std::vector<std::string_view> args;
        std::string out;
    };
    // The first kort is 259 / 6 = 43.17. In the correlation the products run over three pairs, 2 +
    // 8 + 15 = 25, and 25 - 66 / 3 = 3, while the spread of y takes in all four values: kor = 3 /
    // sqrt(2 * 26) = 0.416. The grid text gives six tiles because its gap counts too, and tiles.1
    // is that gap.
    const std::vector<Case> cases = {
        {"a worked example and the value lists",
         {"kupuret", "veriuret_ornek3", "--show", "kirdata", "--show", "kort", "--show", "kirmod",
          "--show", "placed"},
         "kirdata=10 71 12 99 14 53\nkort=43.17\nkirmod=yok\nplaced=6\n"},
        {"the placement a layout sets and each copy it draws",
         {"kupuret", "--set", "scale=2 0.9 1.5", "--set", "uretilecekkonum=1 2 3",
          "kirmiziekle(12,5)", "--show", "placed.0.position", "--show", "placed.0.scale"},
         "placed.0.position=1 7 3\nplaced.0.scale=6 3.6 4.5\n"},
        {"the routines by list and label names",
         {"kupuret", "--set", "kirdata=4 4 5", "--set", "data=1 9", "ortalamahesapla(kirdata,kort)",
          "gozlemvemaxmin(data,tn,topmax,topmin,rt)", "--show", "kort", "--show", "rt", "--show",
          "topmax"},
         "kort=4.33\nrt=8\ntopmax=9\n"},
        {"an empty list shows as nothing",
         {"toplamakodu", "--show", "xsayilar", "--show", "xn"},
         "xsayilar=\nxn=0\n"},
        {"a read by label name, fifteen-digit numbers",
         {"toplamakodu", "--set", "gelenverilerx=1 2.5 0.1", "xverileri_cek(gelenverilerx)",
          "xtoplamhesapla(gelenverilerx)", "--show", "xsayilar", "--show", "xtoplam"},
         "xsayilar=1 2.5 0.1\nxtoplam=3.6\n"},
        {"the correlation",
         {"toplamakodu", "--set", "gelenverilerx=1 2 3", "--set", "gelenverilery=2 4 5 9",
          "carpimlartop", "--show", "kor", "--show", "ct_detay"},
         "kor=0.416025147168922\nct_detay=25 - (11*6) / 3\n"},
        {"tiles from a grid text",
         {"TileBoard", "--set", "grid=#.#|###", "--show", "tiles", "--show", "tiles.1.thisMaterial",
          "--show", "tiles.0.thisMaterial._TL"},
         "tiles=6\ntiles.1.thisMaterial=_BL:1 _BR:1 _Invert:1 _Radius:0.25 _TL:0 _TR:0\n"
         "tiles.0.thisMaterial._TL=1\n"},
        {"the demonstration panel",
         {"MaterialManager", "--set", "TopRightToggle=true", "--set", "RoundnessSlider=0.3",
          "--show", "roundedSquare._TR", "--show", "roundedSquare._Radius"},
         "roundedSquare._TR=1\nroundedSquare._Radius=0.3\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown_only(call(c.args)), c.out) << c.what;
}

// One red and fifteen blue bars: 100 / 16 = 6.25 and 1500 / 16 = 93.75 by
// hand, halves going away from zero.
TEST(CliTeaching, SharesOfOneRedAndFifteenBlue) {
    std::vector<std::string_view> args = {"kupuret", "kirmiziekle(5,0)"};
    for (int i = 0; i < 15; ++i) args.push_back("maviekle(4,0)");
    // The expected lines follow this order. The total shows 100 although the rounded shares add up
    // to 100.1, so it is not a sum of the shown texts.
    for (std::string_view shown : {"yuzde_k", "yuzde_m", "yuzde_top", "mod", "k", "m"}) {
        args.push_back("--show");
        args.push_back(shown);
    }
    args.push_back("yüzde_hesapla(yuzde_m,yuzde_k,yuzde_top)");
    EXPECT_EQ(shown_only(call(args)),
              "yuzde_k=6.3\nyuzde_m=93.8\nyuzde_top=100\nmod=Patlıcan\nk=1\nm=15\n");
}

TEST(CliTeaching, TheSeedFixesTheRandomBars) {
    std::vector<std::string_view> args = {
        "kupuret", "--seed", "42", "kirmizicubukuret", "mavicubukuret", "rastgele_nicel_uret",
        "--show",  "data"};
    std::string first = call(args);
    EXPECT_EQ(first, call(args));
    // Index 2 is the seed, as call() adds its command word only to its own copy. The check above
    // compares whole outputs, log lines included.
    args[2] = "43";
    EXPECT_NE(shown_only(first), shown_only(call(args)));
}

TEST(CliTeaching, RefusesUnknownListsLabelsAndParameters) {
    // Each message is only a fragment of the error text. The grid "#" makes a single tile, so
    // index 3 lies past the end.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"kupuret", "ortalamahesapla(nolist,kort)"}, "the lists: data kirdata mavdata"},
        {{"kupuret", "ortalamahesapla(data,nolabel)"}, "no label 'nolabel'"},
        {{"toplamakodu", "xverileri_cek(XTOPP)"}, "no label 'XTOPP'"},
        {{"kupuret", "--set", "data=1 x"}, "'x' is not a whole number"},
        {{"MaterialManager", "--show", "roundedSquare._Nope"}, "its parameters: _BL _BR"},
        {{"TileBoard", "--set", "grid=#", "--show", "tiles.3.isActive"}, "there is no item 3"},
    };
    for (const auto& [args, message] : cases) {
        std::string err;
        EXPECT_EQ(call(args, 2, &err), "");
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
}

}  // namespace
