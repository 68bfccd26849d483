/*
 * Drives dil_kontrol against an in-memory platform: a test puts text tables into the resources,
 * builds a screen on the platform's context, triggers loading, then reads back labels, settings,
 * log lines or files. In a table '#' separates records and '@' fields; text_index picks the
 * record, and test_ekrani chooses between the named guide labels and the textler list. These
 * members have to be set before dilsec or setup, because those calls fill the labels at once.
 * Language and font size travel between screens through the stored settings "lang" and
 * "font_size", so two screens built on one fixture behave like consecutive screens of one
 * installation.
 */
#include "guide/dil_kontrol.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "guide/languages.h"
#include "platform/memory_services.h"
#include "support/temp_folder.h"

namespace {

using guide::dil_kontrol;

// A guide record: field 0 names it, fields 1 to count - 1 are "fK".
std::string record(int count, std::string_view name = "page") {
    std::string text(name);
    // The count includes the name: record(3) gives "page@f1@f2", and record(20) ends in "@f19",
    // the last field that has a label on a guide page.
    for (int k = 1; k < count; ++k) text += "@f" + std::to_string(k);
    return text;
}

// The labels of a guide page in field order, b8 last.
std::vector<platform::TextLabel*> sections(dil_kontrol& page) {
    // The position is the contract: entry k - 1 is the label expected to show field k, and b8
    // takes no field of its own. The pointers refer to members of the page, so they are valid only
    // while it lives.
    return {&page.b1_tanim, &page.b1,       &page.b2_varsayim, &page.b2,     &page.b3_ornek,
            &page.b3,       &page.b4_hip,   &page.b4,          &page.bkvol,  &page.b5_bulgu,
            &page.b5,       &page.b6_rapor, &page.b6,          &page.b7_eft, &page.b7_critic,
            &page.b7_alt,   &page.b7_ort,   &page.b7_ust,      &page.b7_orn, &page.b8};
}

void mark(dil_kontrol& page) {
    // "old" differs both from the "fK" texts and from an emptied label, so a comparison can tell
    // untouched, filled and cleared apart.
    for (platform::TextLabel* label : sections(page)) label->set_text("old");
}

std::vector<std::string> texts_of(dil_kontrol& page) {
    std::vector<std::string> texts;
    for (platform::TextLabel* label : sections(page)) texts.push_back(label->text());
    return texts;
}

// "f1" ... up to the last field the record has, "old" after it, then b8.
std::vector<std::string> filled_to(int last_field, std::string b8) {
    std::vector<std::string> texts;
    // The 19 must match the number of labels in sections() before b8, or the vectors differ in
    // length. For example, filled_to(9, "") is f1 to f9, ten times "old", then "".
    for (int k = 1; k <= 19; ++k)
        texts.push_back(k <= last_field ? "f" + std::to_string(k) : "old");
    texts.push_back(std::move(b8));
    return texts;
}

struct Screen {
    platform::MemoryPlatform p;
    Screen() { p.resources.put("text/7.txt", ""); }
    // Putting a table under a name already in use replaces it, which lets a test change the text
    // beneath an open screen.
    void table(std::string text, int language = 7) {
        p.resources.put("text/" + std::to_string(language) + ".txt", std::move(text));
    }
};

// One row of the table below: the table text, the record to open and the expected text of the 20
// labels in sections() order.
struct FillCase {
    const char* what;
    std::string table;
    int index;
    std::vector<std::string> expected;
};

TEST(DilKontrolGuidePage, FillsTheSectionsFromItsRecord) {
    // In the 10-field row, index 1 skips record(3) and lands on the second record; its last field
    // is f9, so labels 10 to 19 stay "old" while b8 is emptied. Rows expecting "old" for b8 are
    // those where the page must not be touched at all.
    const std::vector<FillCase> cases = {
        {"a table that begins with # has an empty record 0", "#" + record(20), 1,
         filled_to(19, "")},
        {"record 0 of such a table has no field 1", "#" + record(20), 0, filled_to(0, "old")},
        {"a record of exactly 10 fields", record(3) + "#" + record(10), 1, filled_to(9, "")},
        {"an empty field 1 leaves the page whole, b8 too", "page@@f2@f3", 0, filled_to(0, "old")},
        {"a record past the last one", record(20), 1, filled_to(0, "old")},
        {"a negative record number", record(20), -1, filled_to(0, "old")},
        {"fields 20 and on are ignored", record(25), 0, filled_to(19, "")},
    };
    for (const FillCase& c : cases) {
        Screen s;
        s.table(c.table);
        dil_kontrol page(s.p.context());
        page.test_ekrani = true;
        page.text_index = c.index;
        // Marking has to come after construction and before dilsec, since dilsec(7) both selects
        // the table and fills the page.
        mark(page);
        page.dilsec(7);
        EXPECT_EQ(texts_of(page), c.expected) << c.what;
    }
}

TEST(DilKontrolGuidePage, TrailingWhiteSpaceGoesAndLeadingStays) {
    Screen s;
    // The bytes C2 A0 are a no-break space in UTF-8 and count as white space here. Field 2 ends at
    // '#', not '@', so trimming is checked at the end of a record as well.
    s.table("page@\n  heading \t\r\n@body\xC2\xA0\n\n#next");
    dil_kontrol page(s.p.context());
    page.test_ekrani = true;
    page.dilsec(7);
    EXPECT_EQ(page.b1_tanim.text(), "\n  heading");
    EXPECT_EQ(page.b1.text(), "body");
}

TEST(DilKontrolGuidePage, WithoutACurrentTableNothingChanges) {
    Screen s;
    dil_kontrol page(s.p.context());
    page.test_ekrani = true;
    mark(page);
    // Neither setup nor dilsec has run, so no table has been selected yet. The second call covers
    // the other way to lack one: metin names a resource that was never put.
    page.Test_getir();
    page.metin = "text/absent.txt";
    page.Test_getir();
    EXPECT_EQ(texts_of(page), filled_to(0, "old"));
}

TEST(DilKontrolOtherScreen, FillsLabelsOneOnUntilTheRecordEnds) {
    Screen s;
    s.table("x@a@b#menu@first@second");
    dil_kontrol page(s.p.context());
    // Record 1 has fields 0 to 2, so of four labels the first keeps its text because field 0 is
    // the record's name, and the last because there is no field 3.
    page.textler.resize(4);
    for (auto& label : page.textler) label.set_text("layout");
    page.text_index = 1;
    page.dilsec(7);
    EXPECT_EQ(page.textler.at(0).text(), "layout");
    EXPECT_EQ(page.textler.at(1).text(), "first");
    EXPECT_EQ(page.textler.at(2).text(), "second");
    EXPECT_EQ(page.textler.at(3).text(), "layout");

    s.table("x#menu@@second \n");
    // kodla_getir fills again from the current table without a language being chosen. Unlike a
    // guide page, which an empty field 1 leaves whole, this screen writes the empty text and goes
    // on to field 2.
    page.kodla_getir();
    EXPECT_EQ(page.textler.at(1).text(), "") << "an empty field empties its label here";
    EXPECT_EQ(page.textler.at(2).text(), "second");
}

// The listing is written relative to the working directory.
class InFolder {
  public:
    // The working directory belongs to the whole process, so it is saved in the initializer,
    // before the body switches it.
    explicit InFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }

  private:
    std::filesystem::path previous_;
};

TEST(DilKontrolListing, AppendsEachTimeAndNeedsItsFolder) {
    testing_support::TempFolder folder;
    // Declared after the temporary folder and therefore destroyed first: the process has left the
    // directory by the time the folder object is destroyed.
    InFolder here(folder.path());
    Screen s;
    s.table("T@A@B#U@C");
    dil_kontrol page(s.p.context());
    // Selects the table that numarali_kaydet lists.
    page.dilsec(7);

    page.numarali_kaydet();
    EXPECT_EQ(s.p.log.lines().size(), 1u) << "a failed write goes to the log only";
    EXPECT_FALSE(std::filesystem::exists("Assets/Resources/nolar.txt")) << "the folder is not made";

    std::filesystem::create_directories("Assets/Resources");
    page.numarali_kaydet();
    page.numarali_kaydet();
    // Each record gives a heading with its number and name, then one line per field, number first:
    // "T@A@B" becomes 0T, 1A, 2B. One blank line closes the whole listing, not each record.
    const std::string once = "DATA KOD_0 T\n0T\n1A\n2B\nDATA KOD_1 U\n0U\n1C\n\n";
    EXPECT_EQ(folder.read("Assets/Resources/nolar.txt"), once + once);
}

// Tables exist for languages 0, 3 and 7 alone; the other slots stand for languages that are not
// shipped. Record 0 is "lang K" and record 1 the page, hence text_index 1 in the screens below.
struct Languages {
    platform::MemoryPlatform p;
    Languages() {
        for (int k : {0, 3, 7})
            p.resources.put(std::string(guide::kLanguages[k].table),
                            "lang " + std::to_string(k) + "#page@title " + std::to_string(k));
    }
    // A guide page opening: set-up as its screen runs it.
    std::unique_ptr<dil_kontrol> open_page() {
        auto page = std::make_unique<dil_kontrol>(p.context());
        page->test_ekrani = true;
        page->text_index = 1;
        // Four flags cover languages 0 to 3, so 7 is a valid language without a flag. The list,
        // like the members above, must be in place before setup.
        page->bayraklar = {"flags/0.png", "flags/1.png", "flags/2.png", "flags/3.png"};
        page->setup();
        return page;
    }
};

TEST(DilKontrolSettings, FirstStartOpensInTheDefaultLanguageAtNinety) {
    Languages l;
    auto page = l.open_page();
    EXPECT_EQ(page->b1_tanim.text(), "title 7");
    EXPECT_EQ(l.p.settings.get_int("lang"), 7);
    EXPECT_FALSE(l.p.settings.has_int("font_size")) << "stored only by enlarge and reduce";
    for (platform::TextLabel* label : sections(*page)) EXPECT_EQ(label->font_size(), 90);
    EXPECT_EQ(page->bayrak.image(), "") << "language 7 has no flag in this list";
}

TEST(DilKontrolSettings, FontSizeStepsByThreeAndCarriesToTheNextScreen) {
    Languages l;
    {
        auto page = l.open_page();
        // From the default 90 the steps give 93, 96 and back to 93; the new size is stored as well
        // as applied.
        page->font_buy();
        page->font_buy();
        page->font_kuc();
        for (platform::TextLabel* label : sections(*page)) EXPECT_EQ(label->font_size(), 93);
        EXPECT_EQ(l.p.settings.get_int("font_size"), 93);
    }
    auto next = l.open_page();
    EXPECT_EQ(next->b8.font_size(), 93);

    dil_kontrol menu(l.p.context());
    menu.textler.resize(3);
    menu.text_index = 1;
    menu.setup();
    EXPECT_EQ(menu.textler.at(0).font_size(), 14) << "label 0 keeps the layout's size";
    EXPECT_EQ(menu.textler.at(2).font_size(), 93);

    // Zero and negative sizes are stored like others: 3 steps to 0 and then to -3, with no clamp
    // and no return to the default.
    l.p.settings.set_int("font_size", 3);
    auto small = l.open_page();
    small->font_kuc();
    EXPECT_EQ(small->b1.font_size(), 0);
    small->font_kuc();
    EXPECT_EQ(small->b1.font_size(), -3);
    EXPECT_EQ(l.p.settings.get_int("font_size"), -3);
}

// No bound stops the size, and at the ends of the 32-bit range it goes on as
// two's complement does rather than overflowing (which the sanitizers of
// the test build would report).
TEST(DilKontrolSettings, PastEitherEndOfTheRangeTheSizeGoesOnAsTwosComplement) {
    struct Case {
        int stored;
        bool enlarge;
        int expected;
    };
    // The first and fourth rows land exactly on the limits; the others pass them. 2147483646 + 3
    // is 2147483649, which less 2^32 is -2147483647. The literal -2147483648 negates a wider type,
    // but braces accept it because the constant fits an int.
    const std::vector<Case> cases = {{2147483644, true, 2147483647},
                                     {2147483646, true, -2147483647},
                                     {2147483647, true, -2147483646},
                                     {-2147483645, false, -2147483648},
                                     {-2147483647, false, 2147483646},
                                     {-2147483648, false, 2147483645}};
    for (const Case& c : cases) {
        Languages l;
        l.p.settings.set_int("font_size", c.stored);
        auto page = l.open_page();
        c.enlarge ? page->font_buy() : page->font_kuc();
        for (platform::TextLabel* label : sections(*page))
            EXPECT_EQ(label->font_size(), c.expected) << c.stored;
        EXPECT_EQ(l.p.settings.get_int("font_size"), c.expected) << c.stored;
    }
}

TEST(DilKontrolSettings, AScreenWithoutPageLabelsStoresNoSize) {
    Languages l;
    dil_kontrol menu(l.p.context());
    // The sole entry is label 0, which keeps the layout's size, so enlarging has no label to act
    // on and the setting stays absent.
    menu.textler.resize(1);
    menu.setup();
    menu.font_buy();
    EXPECT_FALSE(l.p.settings.has_int("font_size"));
}

TEST(DilKontrolSettings, ALanguageButtonRefillsTheOpenPageAndIsStored) {
    Languages l;
    auto page = l.open_page();
    page->dilsec(3);
    EXPECT_EQ(page->b1_tanim.text(), "title 3");
    EXPECT_EQ(l.p.settings.get_int("lang"), 3);
    EXPECT_EQ(page->bayrak.image(), "flags/3.png");
    EXPECT_EQ(l.open_page()->b1_tanim.text(), "title 3") << "the next screen follows";

    // A refused language must leave text, stored number and flag alike; the three calls cover past
    // the end, below zero and a valid slot without a table.
    page->dilsec(8);  // outside diller
    page->dilsec(-1);
    page->dilsec(1);  // a slot whose table is not shipped
    EXPECT_EQ(page->b1_tanim.text(), "title 3");
    EXPECT_EQ(l.p.settings.get_int("lang"), 3);
    EXPECT_EQ(page->bayrak.image(), "flags/3.png");

    // The missing flag does not block the change: text and setting move to 7 while the flag
    // control keeps its previous image.
    page->dilsec(7);  // inside diller, outside bayraklar
    EXPECT_EQ(page->b1_tanim.text(), "title 7");
    EXPECT_EQ(l.p.settings.get_int("lang"), 7);
    EXPECT_EQ(page->bayrak.image(), "flags/3.png");

    // Language 0 has both a table and a flag, so has_bayrak is the one thing that keeps the image
    // from changing.
    page->has_bayrak = false;
    page->dilsec(0);
    EXPECT_EQ(page->bayrak.image(), "flags/3.png") << "a screen without a flag control";
}

TEST(DilKontrolSettings, LanguageButtonsShowOnlyShippedTables) {
    Languages l;
    auto page = l.open_page();
    // One button per language of the list, shown where a table is: 0, 3, 7.
    std::vector<bool> shown, shipped(guide::kLanguages.size(), false);
    // Comparing whole vectors also checks that there are exactly as many buttons as languages in
    // the list.
    for (const platform::Panel& button : page->language_buttons) shown.push_back(button.is_shown());
    shipped[0] = shipped[3] = shipped[7] = true;
    EXPECT_EQ(shown, shipped);
}

// A stored number beyond the tables, or one whose table is not shipped, would
// leave every page with the layout's placeholders: the page opens in the
// default language, which replaces the number, whatever the device speaks.
TEST(DilKontrolSettings, AStoredLanguageWithoutATableOpensInTheDefaultOneAndIsReplaced) {
    // 5 is inside the list but has no table; 8, -1 and 1000 are outside it. The device says
    // German, whose table is present, so "title 7" shows that a bad stored number does not count
    // as a fresh installation.
    for (int stored : {5, 8, -1, 1000}) {
        Languages l;
        l.p.system.language = "German";
        l.p.settings.set_int("lang", stored);
        EXPECT_EQ(l.open_page()->b1_tanim.text(), "title 7") << stored;
        EXPECT_EQ(l.p.settings.get_int("lang"), 7) << stored;
        // Has to be an ASSERT, because front() on an empty vector is undefined. The first logged
        // line must end with the rejected number, such as ": 5".
        ASSERT_FALSE(l.p.log.lines().empty()) << stored;
        EXPECT_TRUE(l.p.log.lines().front().ends_with(": " + std::to_string(stored)))
            << l.p.log.lines().front();
    }
}

// Every language with a table of its own, on a menu screen and a guide page.
struct AllLanguages {
    platform::MemoryPlatform p;
    AllLanguages() {
        for (std::size_t k = 0; k < guide::kLanguages.size(); ++k)
            p.resources.put(std::string(guide::kLanguages[k].table),
                            "lang#page@title " + std::to_string(k));
    }
};

// A fresh installation starts in the device's language wherever its table
// ships; the automatic choice below stays with German and Chinese.
TEST(DilKontrolSettings, AFreshInstallationOpensInTheDevicesLanguage) {
    // Every table is present here, so a 7 comes from the name and not from a missing table. Names
    // match exactly: "german" and "ChineseSimplified" both fall to the default.
    const std::pair<const char*, int> devices[] = {
        {"German", 0},  {"Turkish", 1}, {"Spanish", 2}, {"Chinese", 3},           {"French", 4},
        {"Russian", 5}, {"Arabic", 6},  {"English", 7}, {"ChineseSimplified", 7}, {"Japanese", 7},
        {"german", 7},  {"", 7}};
    for (const auto& [device, expected] : devices) {
        // A new platform for each device, since setup stores the language and a second screen
        // would follow that number instead of the device.
        AllLanguages all;
        all.p.system.language = device;
        dil_kontrol menu(all.p.context());
        menu.textler.resize(2);
        menu.text_index = 1;
        menu.setup();
        EXPECT_EQ(all.p.settings.get_int("lang"), expected) << device;
        EXPECT_EQ(menu.textler.at(1).text(), "title " + std::to_string(expected)) << device;
    }
}

TEST(DilKontrolSettings, OnlyAFreshInstallationFollowsTheDevice) {
    // A device language whose table is not shipped starts in the default one.
    Languages fresh;
    fresh.p.system.language = "Turkish";
    EXPECT_EQ(fresh.open_page()->b1_tanim.text(), "title 7");
    EXPECT_EQ(fresh.p.settings.get_int("lang"), 7);

    // Once a language is stored, it opens every screen, the default one
    // included: the device no longer chooses.
    for (int stored : {3, 7}) {
        // 7 is tried as well as 3 because the presence of the setting decides, not whether its
        // value differs from the default.
        Languages l;
        l.p.system.language = "German";
        l.p.settings.set_int("lang", stored);
        EXPECT_EQ(l.open_page()->b1_tanim.text(), "title " + std::to_string(stored));
        EXPECT_EQ(l.p.settings.get_int("lang"), stored);
    }

    // The first screen stores the device's language; a language button's
    // choice then holds on the next screen.
    Languages l;
    l.p.system.language = "Chinese";
    auto first = l.open_page();
    EXPECT_EQ(first->b1_tanim.text(), "title 3");
    EXPECT_EQ(first->bayrak.image(), "flags/3.png");
    // The device would give 3 again, so "title 7" on the next screen can only come from the stored
    // choice.
    first->dilsec(7);
    EXPECT_EQ(l.open_page()->b1_tanim.text(), "title 7");
}

// screen_opened_before selects whether a language is already stored and setup has run when the
// automatic choice is made.
struct Automatic {
    const char* device;
    bool screen_opened_before;
    int expected;
};

TEST(DilKontrolSettings, AutomaticChoiceFollowsTheDeviceOnlyOnAFreshInstallation) {
    const Automatic cases[] = {{"German", false, 0}, {"Chinese", false, 3},
                               {"French", false, 7}, {"ChineseSimplified", false, 7},
                               {"German", true, 7},  {"Chinese", true, 7}};
    for (const Automatic& c : cases) {
        Languages l;
        l.p.system.language = c.device;
        dil_kontrol menu(l.p.context());
        menu.textler.resize(2);
        menu.text_index = 1;
        if (c.screen_opened_before) {
            // Stored as 3 while 7 is expected, so the row shows that the automatic choice
            // overwrites an earlier language with the default instead of keeping it.
            l.p.settings.set_int("lang", 3);
            menu.setup();
        }
        menu.oto_dil_degis();
        EXPECT_EQ(l.p.settings.get_int("lang"), c.expected) << c.device;
        EXPECT_EQ(menu.textler.at(1).text(), "title " + std::to_string(c.expected)) << c.device;
    }
}

// With a table shipped for every language, the device still picks only
// German and Chinese; the others are chosen with the buttons.
TEST(DilKontrolSettings, AutomaticChoiceGivesTheDefaultForEveryOtherDeviceLanguage) {
    const std::pair<const char*, int> devices[] = {{"German", 0},  {"Chinese", 3}, {"Turkish", 7},
                                                   {"Spanish", 7}, {"French", 7},  {"Russian", 7},
                                                   {"Arabic", 7},  {"English", 7}, {"", 7}};
    for (const auto& [device, expected] : devices) {
        platform::MemoryPlatform p;
        for (std::size_t k = 0; k < guide::kLanguages.size(); ++k)
            p.resources.put(std::string(guide::kLanguages[k].table),
                            "lang#menu@title " + std::to_string(k));
        p.system.language = device;
        dil_kontrol menu(p.context());
        menu.textler.resize(2);
        menu.text_index = 1;
        // Called without setup: oto_dil_degis itself has to store the language and fill the
        // labels.
        menu.oto_dil_degis();
        EXPECT_EQ(p.settings.get_int("lang"), expected) << device;
        EXPECT_EQ(menu.textler.at(1).text(), "title " + std::to_string(expected)) << device;
    }
}

TEST(DilKontrolSettings, TheStoreLinkIsASetting) {
    Languages l;
    dil_kontrol page(l.p.context());
    // The link is looked up at each call: the first, with no setting, opens a built-in https
    // address, and the second opens the stored one on the same screen object.
    page.rate_app();
    l.p.settings.set_text("store/page_link", "https://example.org/listing");
    page.rate_app();
    ASSERT_EQ(l.p.system.opened_links.size(), 2u);
    EXPECT_TRUE(l.p.system.opened_links[0].starts_with("https://"));
    EXPECT_EQ(l.p.system.opened_links[1], "https://example.org/listing");
}

}  // namespace
