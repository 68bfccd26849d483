/*
 * Runs `call` in process through cli::run_cli with string streams in place of the console, and
 * compares exit status, output and error text. Two tables hold the cases: the accepted ones pin
 * the whole standard output at status 0, the refused ones pin status 2, an empty output and a
 * fragment of the message. Both go through one helper, which puts the command word in front of the
 * arguments and captures the streams. The help test calls cli::run_cli itself, because its
 * argument list must not begin with `call`.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "shell/screen_catalogue.h"

namespace {

// The screen number just past the last one of the screen order.
const std::string kPastTheLastScreenText = "sceneNum=" + std::to_string(shell::kScreens.size());
// A view into the string above, which therefore has to be declared first: objects in one file are
// initialised from top to bottom, and the view needs the finished text. Building the string inside
// the table instead would leave the view dangling once the temporary is gone. Screen numbers start
// at 0, so the size of the order is the first number without a screen.
const std::string_view kPastTheLastScreen = kPastTheLastScreenText;

// One accepted command line. The arguments are views that own nothing, so they may only point at
// literals or at strings that live as long as the test.
struct CallCase {
    const char* what;
    std::vector<std::string_view> args;
    // The complete standard output, not a fragment: an extra line fails the case, and an empty
    // string says that nothing may be printed.
    std::string out;
};

// Returns what the command wrote to standard output. The status is checked here with EXPECT, since
// ASSERT cannot be used in a function that returns a value; a wrong status is reported and the
// caller still compares the text. A caller that wants the error text passes a string for it,
// otherwise the pointer stays null.
std::string call(const std::vector<std::string_view>& args, int expected_status = 0,
                 std::string* err_text = nullptr) {
    std::vector<std::string_view> full{"call"};
    full.insert(full.end(), args.begin(), args.end());
    std::ostringstream out, err;
    int status = cli::run_cli(full, out, err);
    EXPECT_EQ(status, expected_status) << err.str();
    if (err_text) *err_text = err.str();
    return out.str();
}

// What each class prints, in order: loads and log lines as they happened,
// returned values, then the fields asked for.
TEST(CliCall, PrintsWhatTheOperationsDid) {
    // The row count shows how set values and set-up combine: dsira starts at 2147483647, set-up
    // adds one row and the two dekle calls add two more, so it passes through -2147483648 and
    // -2147483647 to -2147483646. In the first de-DE effect size, 1.000 reads as 1000, giving 2 *
    // sqrt(2000 / 1000000) = 0.089, which is below 0.5 and so small. Where a literal is split just
    // before a digit, as in the x_note case, the split ends the hex escape; joined, the 2 would be
    // taken as part of it.
    const std::vector<CallCase> cases = {
        {"slides stop at the last one",
         {"resimdegis", "--set", "resimadedigir=3", "--set", "liste=a|b|c", "sonraki", "sonraki",
          "sonraki", "--show", "ekrandaki", "--show", "sira", "--show", "gizlenecek_buton1"},
         "ekrandaki=c\nsira=2\ngizlenecek_buton1=shown\n"},
        {"and at the first one going back",
         {"resimdegis", "--set", "resimadedigir=3", "--set", "liste=a|b|c", "sonraki", "onceki",
          "onceki", "--show", "ekrandaki"},
         "ekrandaki=a\n"},
        {"a single-slide viewer hides its buttons",
         {"resimdegis", "--set", "liste=a|b", "--show", "gizlenecek_buton1", "--show",
          "gizlenecek_buton2"},
         "gizlenecek_buton1=hidden\ngizlenecek_buton2=hidden\n"},
        {"a number past the last screen only logs",
         {"SwitchScenes", "--set", kPastTheLastScreen, "Press", "--show", "button"},
         "log: scene doesn't exist\nbutton=interactive\n"},
        {"a negative number only logs",
         {"SwitchScenes", "--set", "sceneNum=-1", "Press"},
         "log: no negative scenes\n"},
        {"a screen by number",
         {"SwitchScenes", "--set", "sceneNum=1", "Press"},
         "load: workbench\n"},
        {"the button of the screen it would open",
         {"SwitchScenes", "--show", "button"},
         "button=disabled\n"},
        {"back to the menu screen that recorded itself",
         {"sahneac", "oto_onceki_sahneac"},
         "load: ana2\n"},
        {"nothing recorded yet on a non-menu screen",
         {"sahneac", "--set", "menu=false", "oto_onceki_sahneac"},
         ""},
        {"a screen by name",
         {"sahneac", "Sahneac(slides)", "--show", "menu"},
         "load: slides\nmenu=true\n"},
        {"the back key is not down", {"sahneac", "back_key_check"}, ""},
        {"advert identifiers are placeholders",
         {"Reklam", "Int_goster", "init_sil", "temizle", "--show", "_bannerAdId"},
         "_bannerAdId=placeholder-banner-unit\n"},
        {"line feeds print escaped",
         {"kod", "Descriptivestatistics", "--show", "sonuc"},
         "sonuc=\\n#you must select 1 data set for this test!\n"},
        {"rows by path",
         {"kod", "dekle", "deg_parent.1.degis", "--show", "secim_kutusu", "--show",
          "deg_parent.1.gosterge", "--show", "deg_parent.0.gosterge", "--show", "ad"},
         "secim_kutusu= group_2\ndeg_parent.1.gosterge=+\ndeg_parent.0.gosterge=-\nad=group_2\n"},
        {"returned values",
         {"kod", "yuvarlayaz(x,2.00005)", "veri_hizli(1 2 x 3)"},
         "result: \\nx 2\nresult: 1 2 3\n"},
        {"culture of the printed numbers",
         {"kod", "--culture", "de-DE", "yuvarlayaz(x,2.5)"},
         "result: \\nx 2,5\n"},
        {"the row count wraps at the end of the integer range (set-up adds a row too)",
         {"kod", "--set", "dsira=2147483647", "dekle", "dekle", "--show", "dsira"},
         "dsira=-2147483646\n"},
        {"a drop-down's entry",
         {"kod", "--set", "alfa.index=2", "--show", "alfa.index"},
         "alfa.index=2\n"},
        {"an effect size: inputs in the culture, thresholds in the point form",
         {"effect_size",   "--culture",    "de-DE",         "--set",        "girdi1=2",
          "--set",         "girdi2=1.000", "--set",         "girdi3=1.000", "--set",
          "sinir_alt=0.5", "--set",        "sinir_ort=0.8", "--set",        "sinir_ust=0.8",
          "es_stundet_3",  "--show",       "sonuc",         "--show",       "yorum",
          "--show",        "hesap",        "--show",        "sinir_alt"},
         // 2 * sqrt(2000 / 1e6) = 0.0894427190999916
         "sonuc=d=t*sqrt(N1+N2/N1*N2)= 0,089\nyorum=small\nhesap=0,089\nsinir_alt=0,5\n"},
        {"a negative effect bands by its size",
         {"effect_size", "--set", "girdi1=-2.5", "--set", "girdi2=25", "--set", "sinir_alt=0.3",
          "--set", "sinir_ort=0.5", "--set", "sinir_ust=0.5", "es_wilks_2", "--show", "sonuc",
          "--show", "yorum"},
         // -2.5 / sqrt(25)
         "sonuc=r=Z/sqrt(N)= -0.5\nyorum=large\n"},
        {"an input that does not read leaves the result and logs",
         {"effect_size", "--set", "girdi1=x", "hesapla", "--show", "sonuc", "--show", "hesap"},
         "log: effect_size: 'x' is not a number\nsonuc=\nhesap=0\n"},
        {"the note on what did not read, and the marks",
         {"effect_size", "--set", "input_names=t|n", "--set", "girdi1=x", "--set",
          "girdi2=", "es_one_sample_2", "--show", "input_note", "--show", "girdi1_marked", "--show",
          "girdi3_marked"},
         "log: effect_size: 'x' is not a number\n"
         "input_note=t: \xE2\x80\x9Cx\xE2\x80\x9D is not a number; write it like 1.5\\nn: nothing "
         "typed\ngirdi1_marked=true\ngirdi3_marked=false\n"},
        {"why the run left no report, under its control (each run empties both notes)",
         {"kod", "tum", "ZTest", "--show", "run_note", "--show", "run_all_note"},
         "run_note=ZTest: no data set selected; 1 needed\nrun_all_note=\n"},
        {"where the read of a list stopped",
         {"toplamakodu", "--set", "gelenverilerx=1 2  3", "xkthesaplaveyaz", "--show", "x_note"},
         "x_note=Two spaces after \xE2\x80\x9C"
         "2\xE2\x80\x9D: single spaces separate the "
         "numbers. Numbers read before it: 2.\n"},
        {"a row goes, the others keep their names",
         {"kod", "dekle", "dekle", "delete_row(1)", "--show", "deg_parent.1.ad"},
         "deg_parent.1.ad=group_3\n"},
        {"the lines under a typed value and the save control",
         {"kod", "--culture", "de-DE", "--set", "zm=1.5", "--set", "dad=s1", "--show", "zm_note",
          "--show", "save_control", "--show", "saved_names_note"},
         "zm_note=1.5 reads as 15: this device writes decimals with ','\n"
         "save_control=interactive\n"
         "saved_names_note=Saved sets are listed here once you accept the agreement.\n"},
    };
    // No status is passed, so each case also has to exit with 0. That includes the ones that only
    // log, such as a negative screen number or an input that is not a number: a log line is
    // ordinary output here, not a refusal.
    for (const CallCase& c : cases) EXPECT_EQ(call(c.args), c.out) << c.what;
}

// Bad names and values: exit status 2, nothing on standard output, and a
// message that names the valid choices.
TEST(CliCall, RefusesWhatItDoesNotKnow) {
    // Each message is searched for as a fragment, so a list in it may go on after the quoted part
    // but must begin in this order. A class added between two others breaks the first case, while
    // one added after toplamakodu does not. The empty list in the last case leaves `call` alone on
    // the command line.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"nosuchclass"},
         "classes: sahneac SwitchScenes Reklam resimdegis TileBoard MaterialManager kod "
         "GuideLink follow_ups import_preview dil_kontrol csv testsecici iliskisecici "
         "modelseliliski effect_size results_band kupuret toplamakodu"},
        {{"sayvever"}, "unknown class 'sayvever'"},
        {{"resimdegis", "--show", "nosuchfield"}, "its fields: ekrandaki resimadedigir liste"},
        {{"resimdegis", "nosuchoperation"}, "its operations: sonraki onceki"},
        {{"SwitchScenes", "--set", "sceneNum=three"}, "'three' is not a whole number"},
        {{"sahneac", "--set", "menu=yes"}, "use true or false"},
        {{"sahneac", "Sahneac"}, "Sahneac takes 1 argument(s), not 0"},
        {{"sahneac", "--set", "advert=x"}, "links to another object"},
        {{"kod", "--show", "deg_parent.5.ad"}, "has 1 items; there is no item 5"},
        {{"kod", "--seed", "many"}, "--seed needs a whole number"},
        {{"kod", "--culture", "xx-XX"}, "unknown culture 'xx-XX'"},
        {{"kod", "--bogus"}, "unknown option '--bogus'"},
        {{}, "call needs a class name"},
    };
    // The helper checks for status 2. The empty return value shows that a refused call prints
    // nothing on standard output, even when a valid class name came before the bad part.
    for (const auto& [args, message] : cases) {
        std::string err;
        EXPECT_EQ(call(args, 2, &err), "");
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
}

// Help is a success: status 0, with the text on standard output. The second search includes the
// line feeds, so it holds the first class to the line right below the heading, indented by two
// spaces.
TEST(CliCall, HelpDescribesCallAndListsItsClasses) {
    std::ostringstream out, err;
    std::vector<std::string_view> args{"--help"};
    EXPECT_EQ(cli::run_cli(args, out, err), 0);
    EXPECT_NE(out.str().find("hypotest-cli call CLASS"), std::string::npos);
    EXPECT_NE(out.str().find("Classes for call\n  sahneac\n"), std::string::npos);
}

}  // namespace
