#include "teaching/toplamakodu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/memory_services.h"

namespace {

using teaching::toplamakodu;

class Toplamakodu : public ::testing::Test {
  protected:
    void type(const std::string& x, const std::string& y) {
        calc.gelenverilerx.set_text(x);
        calc.gelenverilery.set_text(y);
    }

    platform::MemoryPlatform platform;
    toplamakodu calc{platform.context()};
};

// One side of the calculator, so x and y go through the same table.
struct Side {
    const char* name;
    void (toplamakodu::*work_through)();
    platform::TextLabel toplamakodu::*input;
    platform::TextLabel toplamakodu::*sum;
    platform::TextLabel toplamakodu::*squares;
    platform::TextLabel toplamakodu::*variance;
    platform::TextLabel toplamakodu::*mean;
    platform::TextLabel toplamakodu::*count;
    platform::TextLabel toplamakodu::*corrected;
    platform::TextLabel toplamakodu::*step;
};

const Side kX{"x",
              &toplamakodu::xkthesaplaveyaz,
              &toplamakodu::gelenverilerx,
              &toplamakodu::XTOP,
              &toplamakodu::XKARE,
              &toplamakodu::XVAR,
              &toplamakodu::XORT,
              &toplamakodu::XN,
              &toplamakodu::ktx_sonuc,
              &toplamakodu::ktx_detay};
const Side kY{"y",
              &toplamakodu::ykthesaplaveyaz,
              &toplamakodu::gelenverilery,
              &toplamakodu::YTOP,
              &toplamakodu::YKARE,
              &toplamakodu::YVAR,
              &toplamakodu::YORT,
              &toplamakodu::YN,
              &toplamakodu::kty_sonuc,
              &toplamakodu::kty_detay};

// Sums by hand; variances and corrected sums of squares from R:
// var(c(1,2,3,4)) 1.66666666666667, sum((x - mean(x))^2) 5;
// var(c(2,4,5,9)) 8.66666666666667, 26.
TEST_F(Toplamakodu, WorkedCalculationOfEachList) {
    struct Case {
        Side side;
        const char* list;
        const char *sum, *squares, *variance, *mean, *count, *corrected, *step;
    };
    const std::vector<Case> cases = {
        {kX, "1 2 3 4", "10", "30", "1.66666666666667", "2.5", "4", "5", "30 - (10^2) / 4"},
        {kY, "2 4 5 9", "20", "126", "8.66666666666667", "5", "4", "26", "126 - (20^2) / 4"},
        {kX, "2.5", "2.5", "6.25", "NaN", "2.5", "1", "0", "6.25 - (2.5^2) / 1"},
    };
    for (const Case& c : cases) {
        toplamakodu fresh(platform.context());
        (fresh.*c.side.input).set_text(c.list);
        (fresh.*c.side.work_through)();
        SCOPED_TRACE(std::string(c.side.name) + ": " + c.list);
        EXPECT_EQ((fresh.*c.side.sum).text(), c.sum);
        EXPECT_EQ((fresh.*c.side.squares).text(), c.squares);
        EXPECT_EQ((fresh.*c.side.variance).text(), c.variance);
        EXPECT_EQ((fresh.*c.side.mean).text(), c.mean);
        EXPECT_EQ((fresh.*c.side.count).text(), c.count);
        EXPECT_EQ((fresh.*c.side.corrected).text(), c.corrected);
        EXPECT_EQ((fresh.*c.side.step).text(), c.step);
    }
}

// SP by hand: 1*2 + 2*4 + 3*5 + 4*9 = 61, 61 - 20 * 10 / 4 = 11; for the
// first three pairs 25 - 11 * 6 / 3 = 3. r from R: cor(1:4, c(2,4,5,9))
// 0.964763821237732, and 3 / sqrt(26 * 2) 0.416025147168922 (SSy of all four
// y values, SSx of 1 2 3).
TEST_F(Toplamakodu, CrossProductsAndCorrelation) {
    struct Case {
        const char *x, *y, *sp, *step, *r, *x_sum;
    };
    const std::vector<Case> cases = {
        {"1 2 3 4", "2 4 5 9", "11", "61 - (20*10) / 4", "0.964763821237732", "10"},
        {"1 2 3", "2 4 5 9", "3", "25 - (11*6) / 3", "0.416025147168922", "6"},
    };
    for (const Case& c : cases) {
        toplamakodu fresh(platform.context());
        fresh.gelenverilerx.set_text(c.x);
        fresh.gelenverilery.set_text(c.y);
        fresh.xverileri_cek(fresh.gelenverilerx);
        fresh.yverileri_cek(fresh.gelenverilery);
        fresh.ctyaz();
        SCOPED_TRACE(c.x);
        EXPECT_EQ(fresh.ct.text(), c.sp);
        EXPECT_EQ(fresh.ct_detay.text(), c.step);
        EXPECT_EQ(fresh.kor.text(), c.r);
        // Afterwards the sums describe the full lists again.
        EXPECT_EQ(fresh.XTOP.text(), c.x_sum);
        EXPECT_EQ(fresh.YTOP.text(), "20");
        EXPECT_EQ(fresh.kty_sonuc.text(), "26");
    }
}

TEST_F(Toplamakodu, CorrelationOnAFreshScreenDoesNothing) {
    type("1 2 3 4  ", "2 4 5 9");
    calc.ctyaz();
    EXPECT_EQ(calc.ct.text(), "");
    EXPECT_EQ(calc.kor.text(), "");
    EXPECT_EQ(calc.gelenverilerx.text(), "1 2 3 4  ");  // not even read
    EXPECT_TRUE(calc.xsayilar.empty());
    // One list read is not enough either.
    calc.xverileri_cek(calc.gelenverilerx);
    calc.ctyaz();
    EXPECT_EQ(calc.ct.text(), "");
}

TEST_F(Toplamakodu, ConstantListGivesAnUndefinedCorrelation) {
    type("3 3 3", "1 2 3");
    calc.carpimlartop();
    EXPECT_EQ(calc.ct.text(), "0");
    EXPECT_EQ(calc.kor.text(), "NaN");
}

// A read stops at the first token that is not a number: what was read stays,
// zeros follow, and the count of the last good read is kept. The note under
// the list says where and why, and a good read empties it.
TEST_F(Toplamakodu, ReadingStopsAtABadToken) {
    struct Case {
        const char* text;
        std::vector<double> numbers;
        std::int32_t count;
        const char* left_text;
        std::string note;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::string not_a_number =
        "\xE2\x80\x9D is not a number: write numbers like 1.5, "
        "separated by single spaces. Numbers read before it: ";
    const std::vector<Case> cases = {
        {"1 2 x 4", {1, 2, 0, 0}, 2, "1 2 x 4", "\xE2\x80\x9Cx" + not_a_number + "2."},
        // two spaces: an empty token
        {"1  2",
         {1, 0, 0},
         2,
         "1  2",
         "Two spaces after \xE2\x80\x9C"
         "1\xE2\x80\x9D: single spaces separate the numbers. "
         "Numbers read before it: 1."},
        // a leading space too
        {" 1 2",
         {0, 0, 0},
         2,
         " 1 2",
         "The list starts with a space: single spaces go only between the numbers."},
        // an empty list is one empty token
        {"", {0}, 2, "", "Nothing to read: type numbers separated by single spaces."},
        // outside the double range
        {"1 1e400",
         {1, 0},
         2,
         "1 1e400",
         "\xE2\x80\x9C"
         "1e400" +
             not_a_number + "1."},
        {"1.5 2 \n", {1.5, 2}, 2, "1.5 2", ""},  // trailing white space is cut
        {"-1 1,000 Infinity", {-1, 1000, inf}, 3, "-1 1,000 Infinity", ""},
    };
    for (const Case& c : cases) {
        toplamakodu fresh(platform.context());
        fresh.gelenverilerx.set_text("5 6");
        fresh.xtoplamhesapla(fresh.gelenverilerx);
        ASSERT_EQ(fresh.XTOP.text(), "11");
        fresh.gelenverilerx.set_text(c.text);
        fresh.xtoplamhesapla(fresh.gelenverilerx);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fresh.xsayilar, c.numbers);
        EXPECT_EQ(fresh.xn, c.count);
        EXPECT_EQ(fresh.gelenverilerx.text(), c.left_text);
        EXPECT_EQ(fresh.x_note.text(), c.note);
        bool good = c.count == 3 || std::string(c.text) == "1.5 2 \n";
        if (!good) {
            EXPECT_EQ(fresh.XTOP.text(), "11");  // not written again
            EXPECT_EQ(fresh.xtoplam, 0);         // but reset before the read
        }
    }
}

// The note is in the words the layout gives, with the piece as typed (a
// long one cut short) and a number in the current culture's form; each list
// has its own.
TEST_F(Toplamakodu, TheNoteUnderAListSaysWhereTheReadStopped) {
    platform::MemoryPlatform german(*platform::NumberCulture::for_tag("de-DE"));
    toplamakodu calculator(german.context());
    calculator.not_a_number_words = "\xE2\x80\x9E{0}\xE2\x80\x9C ist keine Zahl (so: {1}).";
    calculator.read_before_words = "Davor gelesen: {0}.";
    calculator.gelenverilerx.set_text("1,5 2 zwei");
    calculator.gelenverilery.set_text("1 " + std::string(50, '9') + "x");
    calculator.carpimlartop();
    EXPECT_EQ(calculator.x_note.text(),
              "\xE2\x80\x9Ezwei\xE2\x80\x9C ist keine Zahl (so: 1,5). Davor gelesen: 2.");
    // The y list is not read once x stops.
    EXPECT_EQ(calculator.y_note.text(), "");
    calculator.ykthesaplaveyaz();
    EXPECT_EQ(calculator.y_note.text(), "\xE2\x80\x9E" + std::string(40, '9') +
                                            "\xE2\x80\xA6\xE2\x80\x9C ist keine Zahl (so: 1,5). "
                                            "Davor gelesen: 1.");
    calculator.gelenverilerx.set_text("1,5 2");
    calculator.xverileri_cek(calculator.gelenverilerx);
    EXPECT_EQ(calculator.x_note.text(), "");
    EXPECT_NE(calculator.y_note.text(), "");
}

TEST_F(Toplamakodu, ABadTokenStopsTheWorkedCalculationBeforeItWritesAnything) {
    type("1 2 3 4", "2 4 5 9");
    calc.xkthesaplaveyaz();
    calc.gelenverilerx.set_text("7 8 oops");
    calc.xkthesaplaveyaz();
    EXPECT_EQ(calc.XTOP.text(), "10");
    EXPECT_EQ(calc.ktx_detay.text(), "30 - (10^2) / 4");
    EXPECT_EQ(calc.xn, 4);
    EXPECT_EQ(calc.xsayilar, (std::vector<double>{7, 8, 0}));
    calc.ctyaz();  // both counts are set, but the x list does not read
    EXPECT_EQ(calc.ct.text(), "");
}

TEST_F(Toplamakodu, ListsReadAndPrintInTheCurrentCulture) {
    platform::MemoryPlatform german(*platform::NumberCulture::for_tag("de-DE"));
    toplamakodu calculator(german.context());
    calculator.gelenverilerx.set_text("1,5 2 1.000");
    calculator.xkthesaplaveyaz();
    EXPECT_EQ(calculator.xsayilar, (std::vector<double>{1.5, 2, 1000}));
    EXPECT_EQ(calculator.XTOP.text(), "1003,5");
    EXPECT_EQ(calculator.XORT.text(), "334,5");  // 1003.5 / 3 by hand
}

// Four-place figures from R: mean, median, round(var(x), 4), and the root of
// the rounded variance, round(sqrt(round(var(x), 4)), 4): 1.291 for 1:4,
// 2.9439 for c(2,4,5,9), 0.1526 for c(0.1,0.2,0.4) (0.1528 unrounded first).
TEST_F(Toplamakodu, SummaryLines) {
    struct Case {
        const char* list;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"1 2 3 4",
         "#Mean: 2.5 | #Mode: 1 | #Median: 2.5 | #Variance: 1.6667 | #Stn.Dev: 1.291 | #Max: 4 | "
         "#Min: 1 | #Range: 3 | "},
        {"2 4 5 9",
         "#Mean: 5 | #Mode: 2 | #Median: 4.5 | #Variance: 8.6667 | #Stn.Dev: 2.9439 | #Max: 9 | "
         "#Min: 2 | #Range: 7 | "},
        {"0.1 0.2 0.4",
         "#Mean: 0.2333 | #Mode: 0.1 | #Median: 0.2 | #Variance: 0.0233 | #Stn.Dev: 0.1526 | "
         "#Max: 0.4 | #Min: 0.1 | #Range: 0.3 | "},
        {"2 3 3",
         "#Mean: 2.6667 | #Mode: 3 | #Median: 3 | #Variance: 0.3333 | #Stn.Dev: 0.5773 | #Max: 3 "
         "| #Min: 2 | #Range: 1 | "},
        {"2.5",
         "#Mean: 2.5 | #Mode: 2.5 | #Median: 2.5 | #Variance: NaN | #Stn.Dev: NaN | #Max: 2.5 | "
         "#Min: 2.5 | #Range: 0 | "},
    };
    for (const Case& c : cases) {
        toplamakodu fresh(platform.context());
        fresh.gelenverilery.set_text(c.list);
        fresh.yverileri_cek(fresh.gelenverilery);
        fresh.hesapla_y();
        EXPECT_EQ(fresh.tumy.text(), c.line) << c.list;
    }
}

// An exact half at the fourth place goes to the even digit:
// (0.0025 + 0) / 2 = 0.00125 gives 0.0012, 0.00375 gives 0.0038 (by hand).
TEST_F(Toplamakodu, HalvesAtTheFourthPlaceGoToEven) {
    EXPECT_EQ(toplamakodu::Mean({0.0025, 0}), 0.0012);
    EXPECT_EQ(toplamakodu::Mean({0.0075, 0}), 0.0038);
}

TEST_F(Toplamakodu, SummarySortsTheStoredListInPlace) {
    calc.gelenverilerx.set_text("3 1 2");
    calc.hesapla_x();  // nothing read yet: nothing shown
    EXPECT_EQ(calc.tumx.text(), "");
    calc.xverileri_cek(calc.gelenverilerx);
    calc.hesapla_x();
    EXPECT_EQ(calc.xsayilar, (std::vector<double>{1, 2, 3}));
    calc.gelenverilerx.set_text("9 9 9");  // typed but not read
    calc.hesapla_x();
    EXPECT_EQ(calc.tumx.text().substr(0, 24), "#Mean: 2 | #Mode: 1 | #M");
}

// The exchange passes as written: the reference for the order Median leaves.
void exchange_passes(std::vector<double>& data) {
    for (std::size_t i = data.size(); i-- > 1;) {
        for (std::size_t j = 0; j < i; ++j) {
            if (data[j] > data[j + 1]) toplamakodu::exchange(data, j, j + 1);
        }
    }
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Lists with not-a-number, both zeros and repeats: Median leaves the very
// order the exchange passes leave, bit for bit.
TEST_F(Toplamakodu, MedianSortsAsTheExchangePassesDo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double pool[] = {nan, -0.0, 0.0, 1, 1, 2, -3, std::numeric_limits<double>::infinity()};
    std::mt19937 engine(7);
    for (int round = 0; round < 500; ++round) {
        std::vector<double> data(engine() % 30);
        for (double& value : data) value = pool[engine() % std::size(pool)];
        std::vector<double> expected = data;
        exchange_passes(expected);
        double median = toplamakodu::Median(data);
        ASSERT_TRUE(same_bits(data, expected)) << "round " << round;
        if (data.empty()) {
            EXPECT_TRUE(std::isnan(median));
        }
    }
}

}  // namespace
