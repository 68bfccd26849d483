#include "teaching/kupuret.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <map>
#include <string>
#include <vector>

#include "behaviour_registry.h"
#include "platform/memory_services.h"
#include "platform/registry.h"

namespace {

using teaching::kupuret;

class Kupuret : public ::testing::Test {
  protected:
    Kupuret() { sim.setup(); }

    // Every label a step may write, by name, to see that nothing moved.
    std::map<std::string, std::string> screen() const {
        std::map<std::string, std::string> shown;
        const std::vector<std::pair<const char*, const platform::TextLabel*>> labels = {
            {"kirmizi", &sim.kirmizi},
            {"mavi", &sim.mavi},
            {"toplam", &sim.toplam},
            {"toplam2", &sim.toplam2},
            {"mod", &sim.mod},
            {"yuzde_k", &sim.yuzde_k},
            {"yuzde_m", &sim.yuzde_m},
            {"kn", &sim.kn},
            {"mn", &sim.mn},
            {"tn", &sim.tn},
            {"kort", &sim.kort},
            {"mort", &sim.mort},
            {"toport", &sim.toport},
            {"kstn", &sim.kstn},
            {"mst", &sim.mst},
            {"topstn", &sim.topstn},
            {"topmed", &sim.topmed},
            {"toplammod", &sim.toplammod},
            {"tumdata", &sim.tumdata},
            {"adimsayar", &sim.adimsayar},
            {"toplamtoplam", &sim.toplamtoplam}};
        for (const auto& [name, label] : labels) shown[name] = label->text();
        return shown;
    }

    platform::MemoryPlatform platform;
    kupuret sim{platform.context()};
};

struct ExampleRow {
    const char* title;
    void (kupuret::*load)();
    const char *n, *mean, *sd, *median, *mode, *min, *max, *range, *sum;
};

// The red group after each worked example on an empty sample. Count, mean,
// standard deviation, median, minimum, maximum, range and sum from R
// (length, mean, sd, median, min, max, sum of the example's values, mean and
// sd rounded to two places); the mode texts walked by hand.
TEST_F(Kupuret, EachWorkedExampleShowsItsRedGroup) {
    const std::vector<ExampleRow> rows = {
        {"Örnek 1", &kupuret::veriuret_ornek1, "9", "14.00", "3.20", "13", "12", "10", "20", "10",
         "126"},
        {"Örnek 2", &kupuret::veriuret_ornek2, "8", "18.00", "4.90", "17", "20ve16", "12", "28",
         "16", "144"},
        {"Örnek 3", &kupuret::veriuret_ornek3, "6", "43.17", "37.18", "33.5", "yok", "10", "99",
         "89", "259"},
        {"Örnek 4", &kupuret::veriuret_ornek4, "12", "4.50", "1.38", "4.5", "6", "2", "6", "4",
         "54"},
        {"Örnek 5", &kupuret::veriuret_ornek5, "5", "4.00", "1.58", "4", "yok", "2", "6", "4",
         "20"},
        {"Örnek 6", &kupuret::veriuret_ornek6, "5", "4.00", "0.71", "4", "4", "3", "5", "2", "20"},
        {"Örnek 7", &kupuret::veriuret_ornek7, "7", "4.00", "0.00", "4", "4", "4", "4", "0", "28"},
        {"Örnek 8", &kupuret::veriuret_ornek8, "10", "19.20", "6.55", "21", "23ve21", "1", "23",
         "22", "192"},
        {"alıştırma 1", &kupuret::veriuret_al_1, "21", "11.00", "6.20", "11", "yok", "1", "21",
         "20", "231"},
        {"alıştırma 2", &kupuret::veriuret_al_2, "12", "15.00", "4.07", "15", "yok", "9", "21",
         "12", "180"},
    };
    for (const ExampleRow& row : rows) {
        platform::MemoryPlatform fresh;
        kupuret example(fresh.context());
        example.setup();
        (example.*row.load)();
        SCOPED_TRACE(row.title);
        EXPECT_EQ(example.kn.text(), row.n);
        EXPECT_EQ(example.kort.text(), row.mean);
        EXPECT_EQ(example.kstn.text(), row.sd);
        EXPECT_EQ(example.kirmedian.text(), row.median);
        EXPECT_EQ(example.kirmod.text(), row.mode);
        EXPECT_EQ(example.kmin.text(), row.min);
        EXPECT_EQ(example.kmax.text(), row.max);
        EXPECT_EQ(example.rk.text(), row.range);
        EXPECT_EQ(example.toplamkirmizi.text(), row.sum);
        EXPECT_EQ(example.uzunlukyazi.text(), row.title);
    }
}

TEST_F(Kupuret, FirstExampleFillsTheCountsSharesAndValueLists) {
    sim.veriuret_ornek1();
    const std::string values = " , 12 , 10 , 20 , 15 , 13 , 12 , 14 , 12 , 18";
    EXPECT_EQ(sim.kirmizi.text(), "9");
    EXPECT_EQ(sim.kirmizi2.text(), "9");
    EXPECT_EQ(sim.mavi.text(), "0");
    EXPECT_EQ(sim.mod.text(), "Mısır");
    EXPECT_EQ(sim.yuzde_k.text(), "100.0");
    EXPECT_EQ(sim.yuzde_m.text(), "0.0");
    EXPECT_EQ(sim.yuzde_top.text(), "100");
    EXPECT_EQ(sim.tumdata.text(), values);
    EXPECT_EQ(sim.kirmizidata.text(), values);
    EXPECT_EQ(sim.mavidata.text(), "");
    EXPECT_EQ(sim.placed_count(), 9);
}

// Blue group: R mean(c(5,4,3,3,5)) 4, sd 1, median 4; whole sample
// c(4,3,4,4,5,5,4,3,3,5): mean 4, sd 0.8165, median 4, sum 40. Mode texts by
// hand: 5 and 3 twice each, 3 later, so "3ve5"; the whole sample has four 4s.
TEST_F(Kupuret, SixthExampleShowsBlueAndWholeSample) {
    sim.veriuret_ornek6();
    EXPECT_EQ(sim.mn.text(), "5");
    EXPECT_EQ(sim.mort.text(), "4.00");
    EXPECT_EQ(sim.mst.text(), "1.00");
    EXPECT_EQ(sim.mavimedian.text(), "4");
    EXPECT_EQ(sim.mavimod.text(), "3ve5");
    EXPECT_EQ(sim.tn.text(), "10");
    EXPECT_EQ(sim.toport.text(), "4.00");
    EXPECT_EQ(sim.topstn.text(), "0.82");
    EXPECT_EQ(sim.topmed.text(), "4");
    EXPECT_EQ(sim.toplammod.text(), "4");
    EXPECT_EQ(sim.toplamtoplam.text(), "40");
    EXPECT_EQ(sim.kirmizi.text(), "5");
    EXPECT_EQ(sim.mavi.text(), "5");
    EXPECT_EQ(sim.mod.text(), "Çift mod");
    EXPECT_EQ(sim.yuzde_k.text(), "50.0");
    EXPECT_EQ(sim.yuzde_m.text(), "50.0");
}

TEST_F(Kupuret, FixedSequenceAddsBlueThenRedAndStopsAfterTwentySteps) {
    sim.mavicubukuret_sirali();
    EXPECT_EQ(sim.adimsayar.text(), "1 .adım");
    EXPECT_EQ(sim.data, (kupuret::IntList{1, 6}));
    EXPECT_EQ(sim.mavdata, (kupuret::IntList{1}));
    EXPECT_EQ(sim.kirdata, (kupuret::IntList{6}));
    ASSERT_EQ(sim.placed_count(), 2);
    EXPECT_FLOAT_EQ(sim.placed.at(0).position.y, 15);

    for (int step = 2; step <= 20; ++step) sim.mavicubukuret_sirali();
    EXPECT_EQ(sim.adimsayar.text(), "20 .adım");
    EXPECT_EQ(sim.data.size(), 40u);
    EXPECT_EQ(sim.data[38], 5);  // step 20: blue 5, red 24
    EXPECT_EQ(sim.data[39], 24);
    auto before = screen();
    auto data = sim.data;
    sim.mavicubukuret_sirali();
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(sim.data, data);
    EXPECT_EQ(sim.placed_count(), 40);
    EXPECT_EQ(sim.sira, 22);
}

TEST_F(Kupuret, ClearingEmptiesTheSampleAndTheSequenceGoesOn) {
    for (int step = 1; step <= 3; ++step) sim.mavicubukuret_sirali();
    sim.veritemizle();
    EXPECT_TRUE(sim.data.empty());
    EXPECT_TRUE(sim.kirdata.empty());
    EXPECT_TRUE(sim.mavdata.empty());
    EXPECT_EQ(sim.k, 0);
    EXPECT_EQ(sim.m, 0);
    EXPECT_EQ(sim.placed_count(), 0);
    for (const platform::TextLabel* blank :
         {&sim.tumdata, &sim.kort, &sim.mort, &sim.toport, &sim.kirmod, &sim.topmed,
          &sim.toplamtoplam, &sim.yuzde_k, &sim.mod, &sim.toplam2})
        EXPECT_EQ(blank->text(), "");
    for (const platform::TextLabel* zero :
         {&sim.toplammavi, &sim.toplamkirmizi, &sim.kirmizi, &sim.kirmizi2, &sim.mavi, &sim.mavi2})
        EXPECT_EQ(zero->text(), "0");
    // The total and the step label keep what they showed before.
    EXPECT_EQ(sim.toplam.text(), "6");
    EXPECT_EQ(sim.adimsayar.text(), "3 .adım");

    sim.mavicubukuret_sirali();
    EXPECT_EQ(sim.adimsayar.text(), "4 .adım");
    EXPECT_EQ(sim.data, (kupuret::IntList{4, 3}));
    EXPECT_EQ(sim.toplam.text(), "2");
}

TEST_F(Kupuret, RandomCategoricalRefreshOnAnEmptySample) {
    sim.rastgele_nitel_uret();
    EXPECT_EQ(sim.mod.text(), "Çift mod");
    EXPECT_EQ(sim.yuzde_k.text(), "NaN");
    EXPECT_EQ(sim.yuzde_m.text(), "NaN");
    EXPECT_EQ(sim.yuzde_top.text(), "100");
    EXPECT_EQ(sim.toplam2.text(), "0");
    bool red = sim.kirmizi.text() == "0" && sim.kirmizi2.text() == "0";
    bool blue = sim.mavi.text() == "0" && sim.mavi2.text() == "0";
    EXPECT_NE(red, blue) << "exactly one colour is refreshed";
    EXPECT_TRUE(sim.data.empty());
}

// Shares by hand: 1 * 100 / 16 = 6.25 and 15 * 100 / 16 = 93.75, halves
// going away from zero at one decimal.
TEST_F(Kupuret, CategoricalModeAndShares) {
    struct Case {
        int k, m;
        const char *mode, *red, *blue;
    };
    const std::vector<Case> cases = {{1, 15, "Patlıcan", "6.3", "93.8"},
                                     {2, 1, "Mısır", "66.7", "33.3"},
                                     {3, 3, "Çift mod", "50.0", "50.0"},
                                     {0, 0, "Çift mod", "NaN", "NaN"}};
    for (const Case& c : cases) {
        sim.k = c.k;
        sim.m = c.m;
        sim.kat_modhesapla();
        sim.yüzde_hesapla(sim.yuzde_m, sim.yuzde_k, sim.yuzde_top);
        EXPECT_EQ(sim.mod.text(), c.mode) << c.k << " " << c.m;
        EXPECT_EQ(sim.yuzde_k.text(), c.red) << c.k << " " << c.m;
        EXPECT_EQ(sim.yuzde_m.text(), c.blue) << c.k << " " << c.m;
        EXPECT_EQ(sim.yuzde_top.text(), "100");
    }
}

// The routines on their own. Means and standard deviations from R (mean, sd,
// rounded to two places); medians from R's median; mode texts walked by hand.
TEST_F(Kupuret, RoutinesOnSmallSamples) {
    struct Case {
        kupuret::IntList values;
        const char *mean, *sd, *median, *mode, *range;
    };
    const std::vector<Case> cases = {
        {{2, 1, 1, 1, 1, 1, 1, 1}, "1.13", "0.35", "1", "1", "1"},  // mean 1.125
        {{10, 71, 12, 99, 14, 53}, "43.17", "37.18", "33.5", "yok", "89"},
        {{5, 5, 3, 3, 4, 4, 4, 2, 6, 6, 6, 6}, "4.50", "1.38", "4.5", "6", "4"},
        {{21, 23, 19, 23, 1, 20, 21, 23, 20, 21}, "19.20", "6.55", "21", "23ve21", "22"},
        {{7}, "7.00", "before", "7", "7", "0"},
        {{4, 4, 4, 4, 4, 4, 4}, "4.00", "0.00", "4", "4", "0"},
        {{1, 1, 2, 2, 3, 3}, "2.00", "0.89", "2", "3ve2", "2"},
        {{-3, -1}, "-2.00", "1.41", "-2", "yok", "2"},
        // R's sd is 262161.28; in single precision, as the routine works, it
        // is 262161.25, a half at the seventh digit, which goes up.
        {{0, 370752}, "185376.00", "262161.30", "185376", "yok", "370752"},
    };
    for (const Case& c : cases) {
        platform::TextLabel mean, sd, median, mode, n, max, min, range;
        sd.set_text("before");
        sim.ortalamahesapla(c.values, mean);
        sim.stndhesapla(c.values, sd);
        sim.medianhesapla(c.values, median);
        sim.modbul(c.values, mode);
        sim.gozlemvemaxmin(c.values, n, max, min, range);
        EXPECT_EQ(mean.text(), c.mean) << c.values.size();
        EXPECT_EQ(sd.text(), c.sd) << c.values.size();
        EXPECT_EQ(median.text(), c.median) << c.values.size();
        EXPECT_EQ(mode.text(), c.mode) << c.values.size();
        EXPECT_EQ(range.text(), c.range) << c.values.size();
        EXPECT_EQ(n.text(), std::to_string(c.values.size()));
    }
}

TEST_F(Kupuret, MedianOfNothingLeavesItsLabelAndLogsTheCount) {
    platform::TextLabel median;
    median.set_text("12");
    sim.medianhesapla({}, median);
    EXPECT_EQ(median.text(), "12");
    sim.medianhesapla({3, 1, 2}, median);
    EXPECT_EQ(median.text(), "2");
    ASSERT_FALSE(platform.log.lines().empty());
    EXPECT_EQ(platform.log.lines().front(), "toplam veri adedi 0");
}

TEST_F(Kupuret, WholeSampleModeTakesTheFirstHighestCount) {
    platform::TextLabel mode;
    sim.totalmodbul(mode);
    EXPECT_EQ(mode.text(), "yok");
    sim.data = {5, 2, 2, 3, 3, 9};
    sim.totalmodbul(mode);
    EXPECT_EQ(mode.text(), "2");
}

// Sums and the median of the largest whole numbers do not wrap:
// 2 * 2147483647 = 4294967294 by hand; the median as a single is 2^31.
TEST_F(Kupuret, LargeValuesDoNotWrap) {
    sim.kirmiziekle(INT_MAX, 0);
    sim.kirmiziekle(INT_MAX, 0);
    sim.kirmiziekle(INT_MIN, 0);
    EXPECT_EQ(sim.toplamkirmizi.text(), "2147483646");
    EXPECT_EQ(sim.rk.text(), "4294967295");
    sim.veritemizle();
    sim.kirmiziekle(INT_MAX, 0);
    sim.kirmiziekle(INT_MAX, 0);
    EXPECT_EQ(sim.toplamkirmizi.text(), "4294967294");
    EXPECT_EQ(sim.kirmedian.text(), "2.147484E+09");
}

// A bar of given value: the template takes the scale, the copy stands at the
// spawn point raised by the height. By hand, with the object's scale
// (2, 0.9, 1.5): red 12 gives (6, 0.9 / 9 * 3 * 12 = 3.6, 4.5), blue 9 gives
// (8, 3.6, 1.5 / 9 * 4 * 9 = 6).
TEST_F(Kupuret, BarsAreScaledAndRaisedFromTheirSpawnPoints) {
    sim.scale = {2, 0.9f, 1.5f};
    sim.uretilecekkonum.position = {1, 2, 3};
    sim.uretilecekkonum2.position = {-4, 0, 0};
    sim.kirmiziekle(12, 5);
    sim.maviekle(9, 20);
    ASSERT_EQ(sim.placed_count(), 2);
    const platform::SceneObject& red = sim.placed.at(0);
    const platform::SceneObject& blue = sim.placed.at(1);
    EXPECT_EQ(red.name, "kirimizicubuk");
    EXPECT_EQ(red.tag, "silinecekkup");
    EXPECT_EQ(red.position, (platform::Vector3{1, 7, 3}));
    EXPECT_FLOAT_EQ(red.scale.x, 6);
    EXPECT_FLOAT_EQ(red.scale.y, 3.6f);
    EXPECT_FLOAT_EQ(red.scale.z, 4.5f);
    EXPECT_EQ(blue.name, "mavicubuk");
    EXPECT_EQ(blue.position, (platform::Vector3{-4, 20, 0}));
    EXPECT_FLOAT_EQ(blue.scale.x, 8);
    EXPECT_FLOAT_EQ(blue.scale.y, 3.6f);
    EXPECT_FLOAT_EQ(blue.scale.z, 6);
    // The templates keep the last scale given to them.
    EXPECT_FLOAT_EQ(sim.kirimizicubuk.scale.y, 3.6f);
    EXPECT_FLOAT_EQ(sim.mavicubuk.scale.z, 6);
    // Given values leave the random bar's texts alone.
    EXPECT_EQ(sim.uzunlukyazi.text(), "");
}

// What a layout sets and a screen draws, through the registry: the spawn
// points and the object's scale go in as vectors, and every copy in `placed`
// is reached with its name, position and scale; the copies' container
// announces each bar placed or cleared. Scales by hand as above.
TEST_F(Kupuret, LayoutSetsThePlacementAndReadsEveryCopy) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    platform::ObjectRef root{registry.find("kupuret"), &sim};
    auto resolve = [&](std::string_view path) {
        return platform::resolve_field(registry, root, path);
    };
    auto show = [&](std::string_view path) {
        return platform::show_field(resolve(path), platform.culture);
    };
    auto run = [&](std::string_view name, std::vector<std::string> args) {
        auto op = platform::resolve_operation(registry, root, name);
        op.operation->run(op.owner.object, args, platform.culture);
    };
    platform::set_field(resolve("scale"), "2 0.9 1.5");
    platform::set_field(resolve("uretilecekkonum"), "1|2|3");
    platform::set_field(resolve("uretilecekkonum2"), "-4 0 0");
    EXPECT_EQ(sim.scale, (platform::Vector3{2, 0.9f, 1.5f}));
    EXPECT_EQ(sim.uretilecekkonum.position, (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(show("placed"), "0");

    run("kirmiziekle", {"12", "5"});
    run("maviekle", {"9", "20"});
    EXPECT_EQ(show("placed"), "2");
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"placed.0.name", "kirimizicubuk"}, {"placed.0.tag", "silinecekkup"},
        {"placed.0.position", "1 7 3"},     {"placed.0.scale", "6 3.6 4.5"},
        {"placed.1.name", "mavicubuk"},     {"placed.1.position", "-4 20 0"},
        {"placed.1.scale", "8 3.6 6"},      {"kirimizicubuk", "6 3.6 4.5"},
        {"mavicubuk", "8 3.6 6"},
    };
    for (const auto& [path, text] : shown) EXPECT_EQ(show(path), text) << path;
    EXPECT_EQ(platform::field_value(resolve("placed.1.scale")),
              platform::PlainValue(std::vector<double>{8, 3.6, 6}));
    platform::ResolvedField copy_scale = resolve("placed.1.scale");
    EXPECT_EQ(copy_scale.hops, (std::vector<const platform::Observable*>{&sim.placed}));
    EXPECT_TRUE(copy_scale.hops_followed);

    run("veritemizle", {});
    EXPECT_EQ(show("placed"), "0");
    EXPECT_THROW(resolve("placed.0.scale"), platform::RegistryError);
}

// Where the drawing puts each copy, through the registry: red bars side by
// side at 1.4 of their width apart, blue bars piled at 1.2 of their
// thickness, each colour counted on its own; clearing starts both piles
// again. Scales as above, positions by hand.
TEST_F(Kupuret, TheDrawingPilesEachColourInTheOrderPlaced) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    platform::ObjectRef root{registry.find("kupuret"), &sim};
    auto number = [&](std::string_view path) {
        return std::get<double>(platform::field_value(platform::resolve_field(registry, root, path)));
    };
    sim.scale = {2, 0.9f, 1.5f};
    sim.kirmiziekle(12, 0);  // 6 wide, 3.6 tall
    sim.maviekle(9, 0);      // 6 long, 3.6 thick
    sim.kirmiziekle(5, 0);   // 6 wide, 1.5 tall
    sim.maviekle(18, 0);     // 12 long, 3.6 thick
    struct Bar {
        bool upright;
        double x, y, width, height;
    };
    const Bar expected[] = {
        {true, 0, 0, 6, 3.6}, {false, 0, 0, 6, 3.6}, {true, 8.4, 0, 6, 1.5}, {false, 0, 4.32, 12, 3.6}};
    ASSERT_EQ(show_field(platform::resolve_field(registry, root, "piled"), platform.culture), "4");
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::string at = "piled." + std::to_string(i) + ".";
        SCOPED_TRACE(at);
        EXPECT_EQ(platform::field_value(platform::resolve_field(registry, root, at + "upright")),
                  platform::PlainValue(expected[i].upright));
        EXPECT_NEAR(number(at + "x"), expected[i].x, 1e-5);
        EXPECT_NEAR(number(at + "y"), expected[i].y, 1e-5);
        EXPECT_NEAR(number(at + "width"), expected[i].width, 1e-5);
        EXPECT_NEAR(number(at + "height"), expected[i].height, 1e-5);
    }
    EXPECT_NEAR(number("red_right"), 14.4, 1e-5);
    EXPECT_NEAR(number("red_top"), 3.6, 1e-5);
    EXPECT_NEAR(number("blue_right"), 12, 1e-5);
    EXPECT_NEAR(number("blue_top"), 7.92, 1e-5);

    // Adding piles on: a drawing that follows may keep the bars it has.
    EXPECT_EQ(sim.piles.rebuilt, 0u);
    sim.veritemizle();
    EXPECT_TRUE(sim.piles.bars.empty());
    EXPECT_EQ(sim.piles.rebuilt, 1u);
    EXPECT_EQ(number("red_right"), 0);
    EXPECT_EQ(number("blue_top"), 0);
    sim.maviekle(9, 0);
    ASSERT_EQ(sim.piles.bars.size(), 1u);
    EXPECT_EQ(sim.piles.bars[0].y, 0);
    EXPECT_NEAR(number("blue_top"), 3.6, 1e-5);
    EXPECT_EQ(sim.piles.rebuilt, 1u);
}

TEST_F(Kupuret, RandomBarsStayInTheirRangesAndCoverThem) {
    std::map<int, int> red, blue;
    for (int i = 0; i < 600; ++i) {
        sim.kirmizicubukuret();
        ++red[sim.anlikdeger];
        EXPECT_EQ(sim.uzunlukyazi.text(), std::to_string(sim.anlikdeger) + " cm Mısır");
        sim.mavicubukuret();
        ++blue[sim.anlikdeger];
        EXPECT_EQ(sim.uzunlukyazi.text(), std::to_string(sim.anlikdeger) + " cm Patlıcan");
    }
    EXPECT_EQ(red.begin()->first, 5);
    EXPECT_EQ(red.rbegin()->first, 19);
    EXPECT_EQ(red.size(), 15u);
    EXPECT_EQ(blue.begin()->first, 4);
    EXPECT_EQ(blue.rbegin()->first, 16);
    EXPECT_EQ(blue.size(), 13u);
    EXPECT_EQ(sim.k, 600);
    EXPECT_EQ(sim.m, 600);
    EXPECT_FLOAT_EQ(sim.placed.at(0).position.y, 1);  // random bars rise by 1
    // Random bars leave the second count labels and the shares alone.
    EXPECT_EQ(sim.kirmizi2.text(), "");
    EXPECT_EQ(sim.yuzde_k.text(), "");
}

// Red is drawn for the even numbers of 2..20, 10 chances in 19. Over 1900
// draws the red count has mean 1000 and standard deviation
// sqrt(1900 * 10/19 * 9/19) = 21.8 (by hand); four of them either side.
TEST_F(Kupuret, RandomColourIsRedTenTimesInNineteen) {
    for (int i = 0; i < 1900; ++i) sim.rastgele_nicel_uret();
    EXPECT_EQ(sim.k + sim.m, 1900);
    EXPECT_NEAR(sim.k, 1000, 87);
    EXPECT_EQ(static_cast<int>(sim.kirdata.size()), sim.k);
}

// What the routines write for the whole lists, label by label, starting
// from what the screen shows (a routine that writes nothing leaves it so).
void expect_routines_agree(const kupuret& sim, const kupuret& routines) {
    using Label = platform::TextLabel;
    struct Group {
        const char* name;
        const kupuret::IntList& list;
        const Label &mean, &deviation, &mode, &median, &n, &largest, &smallest, &range;
    };
    const std::vector<Group> groups = {
        {"red", sim.kirdata, sim.kort, sim.kstn, sim.kirmod, sim.kirmedian, sim.kn, sim.kmax,
         sim.kmin, sim.rk},
        {"blue", sim.mavdata, sim.mort, sim.mst, sim.mavimod, sim.mavimedian, sim.mn, sim.mmax,
         sim.mmin, sim.rm},
        {"whole", sim.data, sim.toport, sim.topstn, sim.toplammod, sim.topmed, sim.tn, sim.topmax,
         sim.topmin, sim.rt}};
    auto from = [](const Label& shown) {
        auto label = std::make_unique<Label>();
        label->set_text(shown.text());
        return label;
    };
    for (const Group& g : groups) {
        if (g.list.empty()) continue;
        SCOPED_TRACE(g.name);
        auto mean = from(g.mean), deviation = from(g.deviation), mode = from(g.mode),
             median = from(g.median), n = from(g.n), largest = from(g.largest),
             smallest = from(g.smallest), range = from(g.range);
        routines.ortalamahesapla(g.list, *mean);
        routines.stndhesapla(g.list, *deviation);
        routines.modbul(g.list, *mode);
        routines.medianhesapla(g.list, *median);
        routines.gozlemvemaxmin(g.list, *n, *largest, *smallest, *range);
        EXPECT_EQ(g.mean.text(), mean->text());
        EXPECT_EQ(g.deviation.text(), deviation->text());
        EXPECT_EQ(g.mode.text(), mode->text());
        EXPECT_EQ(g.median.text(), median->text());
        EXPECT_EQ(g.n.text(), n->text());
        EXPECT_EQ(g.largest.text(), largest->text());
        EXPECT_EQ(g.smallest.text(), smallest->text());
        EXPECT_EQ(g.range.text(), range->text());
    }
    if (sim.data.empty()) return;  // cleared: the sums show what clearing wrote
    Label red, blue, both;
    routines.toplamhesapla(sim.kirdata, red);
    routines.toplamhesapla(sim.mavdata, blue);
    routines.tumtoplamhesapla(sim.kirdata, sim.mavdata, both);
    EXPECT_EQ(sim.toplamkirmizi.text(), red.text());
    EXPECT_EQ(sim.toplammavi.text(), blue.text());
    EXPECT_EQ(sim.toplamtoplam.text(), both.text());
}

struct Additions {
    const char* what;
    int count;
    // One addition (or a clear) to the screen.
    std::function<void(kupuret&, std::mt19937&)> add;
};

// The refreshes keep running figures of each list instead of going over the
// lists again; after every addition they show, to the last digit, what the
// routines work out from the whole lists, and log the same middle values.
TEST_F(Kupuret, EachAdditionShowsWhatTheRoutinesWorkOutFromTheWholeLists) {
    const std::vector<Additions> runs = {
        {"random bars of random colours", 1200,
         [](kupuret& s, std::mt19937&) { s.rastgele_nicel_uret(); }},
        {"given values, now and then cleared", 900,
         [](kupuret& s, std::mt19937& r) {
             const auto value = std::int32_t(r() % 41) - 10;
             if (r() % 300 == 0)
                 s.veritemizle();
             else if (r() % 2)
                 s.kirmiziekle(value, 5);
             else
                 s.maviekle(value, 5);
         }},
        {"large values of both signs", 500,
         [](kupuret& s, std::mt19937& r) {
             const auto value = std::bit_cast<std::int32_t>(std::uint32_t(r()));
             if (r() % 2)
                 s.kirmiziekle(value, 0);
             else
                 s.maviekle(value, 0);
         }},
    };
    for (const Additions& run : runs) {
        SCOPED_TRACE(run.what);
        platform::MemoryPlatform screen_platform, routines_platform;
        kupuret screen_sim(screen_platform.context()), routines(routines_platform.context());
        screen_sim.setup();
        std::mt19937 random(3);
        for (int i = 0; i < run.count; ++i) {
            const std::size_t logged = screen_platform.log.lines().size();
            const std::size_t red_before = screen_sim.kirdata.size();
            run.add(screen_sim, random);
            expect_routines_agree(screen_sim, routines);
            if (screen_sim.data.empty()) continue;
            // Each addition logs the middle of its colour, then of the whole.
            const bool red = screen_sim.kirdata.size() != red_before;
            platform::TextLabel ignored;
            const std::size_t expected_from = routines_platform.log.lines().size();
            routines.medianhesapla(red ? screen_sim.kirdata : screen_sim.mavdata, ignored);
            routines.medianhesapla(screen_sim.data, ignored);
            const std::vector<std::string>& shown = screen_platform.log.lines();
            const std::vector<std::string>& expected = routines_platform.log.lines();
            ASSERT_EQ(std::vector<std::string>(shown.begin() + std::ptrdiff_t(logged), shown.end()),
                      std::vector<std::string>(expected.begin() + std::ptrdiff_t(expected_from),
                                               expected.end()))
                << "addition " << i;
        }
    }
}

}  // namespace
