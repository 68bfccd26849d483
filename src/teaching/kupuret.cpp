/*
 * Places red and blue bars in the scene and keeps the statistics shown about their values up to
 * date. An addition clones a bar template into placed, appends the value to data and to its
 * colour's list, and then refreshes the labels of that colour, of the whole sample and of the
 * totals. The refreshes read running samples that follow those lists, so the append has to come
 * first; the functions that take an IntList compute the same kinds of figures directly from a
 * list. The counters k and m hold the number of red and blue bars and feed the category labels. An
 * observer on placed keeps the drawing's piles in step, and veritemizle empties the lists, the
 * counters and the scene together.
 */
#include "teaching/kupuret.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "teaching/texts.h"

namespace teaching {
namespace {

// The bar values of the fixed sequence, one blue and one red per step.
struct Step {
    std::int32_t blue;
    std::int32_t red;
};
// Step 1 is entry 0, so the first step adds blue 1 and red 6. The length below is taken from the
// table, so a new pair extends the sequence by itself.
constexpr Step kSequence[] = {{1, 6},   {2, 5},  {3, 4},   {4, 3},   {5, 2},   {6, 1},  {7, 14},
                              {3, 9},   {5, 9},  {10, 20}, {11, 21}, {9, 19},  {1, 23}, {6, 10},
                              {15, 20}, {7, 15}, {8, 19},  {12, 2},  {19, 10}, {5, 24}};
constexpr std::int32_t kSequenceLength = static_cast<std::int32_t>(std::size(kSequence));
constexpr std::int32_t kSequenceHeight = 15;
constexpr float kRandomRaise = 1;

// Random bar lengths, inclusive.
constexpr int kRedLow = 5, kRedHigh = 19;
constexpr int kBlueLow = 4, kBlueHigh = 16;
// The draw that picks a colour: odd means blue, so red wins 10 times in 19.
constexpr int kColourLow = 2, kColourHigh = 20;

// Each distinct value with its count, in order of first appearance.
std::vector<std::pair<std::int32_t, std::int64_t>> counts_in_first_order(
    const std::vector<std::int32_t>& values) {
    // Maps a value to its index in counts. For 4, 7, 4 the slots are 4 at 0 and 7 at 1, and the
    // counts end as (4, 2), (7, 1); the map's own order never reaches the result.
    std::unordered_map<std::int32_t, std::size_t> slot;
    std::vector<std::pair<std::int32_t, std::int64_t>> counts;
    for (std::int32_t value : values) {
        // For a value seen before, try_emplace keeps the stored index; for a new one it stores the
        // index that the emplace_back below is about to fill.
        auto [it, fresh] = slot.try_emplace(value, counts.size());
        if (fresh) counts.emplace_back(value, 0);
        ++counts[it->second].second;
    }
    return counts;
}

}  // namespace

// The two templates share one tag, so clearing finds both colours at once, while their names
// differ and tell the piles which colour a copy has. The observer captures this, which ties it to
// this object's address.
kupuret::kupuret(platform::ScreenContext& context)
    : culture_(context.culture), log_(context.log), random_(context.random) {
    kirimizicubuk.name = "kirimizicubuk";
    mavicubuk.name = "mavicubuk";
    kirimizicubuk.tag = std::string(texts::kBarTag);
    mavicubuk.tag = std::string(texts::kBarTag);
    uretilecekkonum.name = "uretilecekkonum";
    uretilecekkonum2.name = "uretilecekkonum2";
    placed.observe([this] { follow_placed(); });
}

// One copy more than there are bars means a single addition, and only the last copy is read. Any
// other difference, such as six bars and no copies after a clear, makes the piles afresh.
void kupuret::follow_placed() {
    if (placed.size() == piles.bars.size() + 1) {
        const platform::SceneObject& copy = placed.at(placed.size() - 1);
        piles.add(copy.scale, copy.name == kirimizicubuk.name);
    } else {
        piles.rebuild(placed, kirimizicubuk.name);
    }
}

// Resets the two counters alone; lists, labels and placed bars stay as they are.
void kupuret::setup() {
    k = 0;
    m = 0;
}

std::string kupuret::integer_text(std::int64_t value) const {
    return std::to_string(value);
}

// The list must hold at least one value, since its size is the divisor. The sum is a double, so it
// cannot wrap as a 32-bit integer would.
void kupuret::ortalamahesapla(const IntList& gelendizi, Label& sonuc) const {
    double sum = 0;
    for (std::int32_t value : gelendizi) sum += value;
    sonuc.set_text(culture_.format_fixed(sum / static_cast<double>(gelendizi.size()), 2));
}

// Single precision throughout: the text shows the single-precision result,
// which may differ from a double one in the last place shown.
void kupuret::stndhesapla(const IntList& gelendizi, Label& sonuc) const {
    std::size_t n = gelendizi.size();
    // One value has no spread to estimate and would make the divisor n - 1 zero; the label keeps
    // its earlier text.
    if (n < 2) return;
    float sum = 0;
    for (std::int32_t value : gelendizi) sum += static_cast<float>(value);
    float mean = sum / static_cast<float>(n);
    float squares = 0;
    for (std::int32_t value : gelendizi) {
        float deviation = static_cast<float>(value) - mean;
        squares += deviation * deviation;
    }
    // Dividing by n - 1 gives the sample deviation: for 4 and 6 the mean is 5, the squares add up
    // to 2, and the result is the root of 2 / 1, about 1.41.
    float sd = std::sqrt(squares / static_cast<float>(n - 1));
    sonuc.set_text(culture_.format_fixed(sd, 2, 7));
}

// Walks the distinct values in order of first appearance and rewrites the text at each new highest
// count or tie. For 5, 5, 7, 7, 9, 9 the text goes from 5 to 7 joined with 5, and ends as 9 joined
// with 7.
void kupuret::modbul(const IntList& gelendizi, Label& sonuc) const {
    std::int64_t best = 0;
    std::int32_t mode = 0;
    std::string text = sonuc.text();
    bool visited = false;
    for (auto [value, count] : counts_in_first_order(gelendizi)) {
        visited = true;
        if (count > best) {
            best = count;
            mode = value;
            text = integer_text(value);
        } else if (count == best) {
            // A tie at one is provisional: for 5, 6, 7, 7 the 6 sets the no-mode text, and the 7
            // with its count of two then replaces it.
            if (best == 1) {
                text = std::string(texts::kNoMode);
            } else {
                text = integer_text(value) + std::string(texts::kModeJoin) + integer_text(mode);
                // The later value becomes the partner for the next tie, which is why three tied
                // values end with the last two.
                mode = value;
            }
        }
    }
    // An empty list leaves the label as it was.
    if (visited) sonuc.set_text(std::move(text));
}

// Sorts a copy, because the caller's list keeps the order in which values were added. The count is
// logged even for an empty list, which then leaves the label alone.
void kupuret::medianhesapla(const IntList& gelenveri, Label& sonuc) const {
    std::size_t n = gelenveri.size();
    log_.write(std::string(texts::kMedianCountLog) + std::to_string(n));
    if (n == 0) return;
    IntList sorted = gelenveri;
    std::sort(sorted.begin(), sorted.end());
    float median = 0;
    if (n % 2 == 1) {
        // With five values the index is 6 / 2 - 1 = 2, the third in sorted order.
        std::int32_t middle = sorted[(n + 1) / 2 - 1];
        log_.write(std::string(texts::kMedianMiddleLog) + integer_text(middle));
        median = static_cast<float>(middle);
    } else {
        // With 3 and 8 the indexes are 0 and 1, and the median is 5.5.
        std::int32_t low = sorted[n / 2 - 1];
        std::int32_t high = sorted[n / 2];
        log_.write(std::string(texts::kMedianMiddleLog) + integer_text(low) + " " +
                   integer_text(high));
        // A 64-bit sum: two large values would overflow a 32-bit one.
        median = static_cast<float>(static_cast<std::int64_t>(low) + high) * 0.5f;
    }
    sonuc.set_text(culture_.format_single(median));
}

void kupuret::gozlemvemaxmin(const IntList& gelendizi, Label& sonuc_n, Label& sonuc_max,
                             Label& sonuc_min, Label& sonuc_ranj) const {
    // The count is written for an empty list too; the other three labels then keep their text, as
    // there is no element to read.
    sonuc_n.set_text(integer_text(static_cast<std::int64_t>(gelendizi.size())));
    if (gelendizi.empty()) return;
    auto [low, high] = std::minmax_element(gelendizi.begin(), gelendizi.end());
    sonuc_max.set_text(integer_text(*high));
    sonuc_min.set_text(integer_text(*low));
    // Widened before subtracting, since the distance between two 32-bit values may not fit in 32
    // bits.
    sonuc_ranj.set_text(integer_text(static_cast<std::int64_t>(*high) - *low));
}

// Sums are 64-bit so that no sample of 32-bit values can wrap.
void kupuret::toplamhesapla(const IntList& gelendizi, Label& sonuc) const {
    std::int64_t sum = 0;
    for (std::int32_t value : gelendizi) sum += value;
    sonuc.set_text(integer_text(sum));
}

void kupuret::tumtoplamhesapla(const IntList& gelendizi1, const IntList& gelendizi2,
                               Label& sonuc) const {
    std::int64_t sum = 0;
    for (std::int32_t value : gelendizi1) sum += value;
    for (std::int32_t value : gelendizi2) sum += value;
    sonuc.set_text(integer_text(sum));
}

// Compares how many bars each colour has, not their values; equal counts, zero and zero included,
// give the tied text.
void kupuret::kat_modhesapla() {
    if (k > m)
        mod.set_text(std::string(texts::kRedCategory));
    else if (m > k)
        mod.set_text(std::string(texts::kBlueCategory));
    else
        mod.set_text(std::string(texts::kTiedCategories));
}

void kupuret::kat_toplamhesapla() {
    toplam.set_text(integer_text(static_cast<std::int64_t>(m) + k));
}

// The whole is a fixed text rather than the sum of the two shares. With k = 3 and m = 1 the shares
// are 75 and 25, each shown with one decimal.
void kupuret::yüzde_hesapla(Label& sonuc_m, Label& sonuc_k, Label& sonuc_top) const {
    sonuc_top.set_text(std::string(texts::kWholeShare));
    double total = static_cast<double>(k) + static_cast<double>(m);
    sonuc_k.set_text(culture_.format_fixed(static_cast<double>(k) * 100 / total, 1));
    sonuc_m.set_text(culture_.format_fixed(static_cast<double>(m) * 100 / total, 1));
}

void kupuret::totalmodbul(Label& sonuc) const {
    auto counts = counts_in_first_order(data);
    if (counts.empty()) {
        sonuc.set_text(std::string(texts::kNoMode));
        return;
    }
    // max_element returns the first of equal maxima, so a tie goes to the value that appeared
    // first: 4, 7, 7, 4 gives 4, where modbul would show both.
    auto first_highest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    sonuc.set_text(integer_text(first_highest->first));
}

// Only y depends on the value, as a red bar stands upright and BarPiles takes its height from
// there. With scale.y at 9, the value 6 gives 9 / 9 * 3 * 6 = 18.
platform::Vector3 kupuret::red_scale(std::int32_t value) const {
    return {3 * scale.x, scale.y / 9 * 3 * static_cast<float>(value), 3 * scale.z};
}

// Only z depends on the value, which BarPiles reads as a lying bar's width. With scale.z at 9, the
// value 6 gives 9 / 9 * 4 * 6 = 24, so blue and red lengths use different factors.
platform::Vector3 kupuret::blue_scale(std::int32_t value) const {
    return {4 * scale.x, 4 * scale.y, scale.z / 9 * 4 * static_cast<float>(value)};
}

void kupuret::place(platform::SceneObject& bar_template, const platform::SceneObject& spawn,
                    platform::Vector3 template_scale, float raise) {
    // Set before the clone is made, so that the copy carries its final scale when it enters placed
    // and follow_placed reads it. The template keeps this scale until its next use.
    bar_template.scale = template_scale;
    auto copy = std::make_unique<platform::SceneObject>(bar_template);
    copy->position = spawn.position;
    copy->position.y += raise;
    placed.add(std::move(copy), bar_template.tag);
}

// Keeps the value lists and the two visible texts in the same order. The separator goes before
// each value, the first included. This has to run before a refresh, because the samples learn of
// the value from these lists.
void kupuret::append_red(std::int32_t value) {
    data.push_back(value);
    tumdata.append(std::string(texts::kValueSeparator) + integer_text(value));
    kirmizidata.append(std::string(texts::kValueSeparator) + integer_text(value));
    kirdata.push_back(value);
}

void kupuret::append_blue(std::int32_t value) {
    data.push_back(value);
    tumdata.append(std::string(texts::kValueSeparator) + integer_text(value));
    mavidata.append(std::string(texts::kValueSeparator) + integer_text(value));
    mavdata.push_back(value);
}

// Needs at least one value in the sample; the refreshes that call it run after an append to the
// list the sample follows.
void kupuret::show_mean(const RunningSample& sample, Label& sonuc) const {
    sonuc.set_text(
        culture_.format_fixed(sample.double_sum() / static_cast<double>(sample.count()), 2));
}

void kupuret::show_standard_deviation(const RunningSample& sample, Label& sonuc) const {
    // Without a result the label keeps its earlier text, as in stndhesapla.
    if (std::optional<float> sd = sample.standard_deviation())
        sonuc.set_text(culture_.format_fixed(*sd, 2, 7));
}

// The text the walk of modbul ends with: the value of the highest count
// when it is alone, "yok" when every value occurs once, and otherwise the
// last two values of the highest count, the later one first.
void kupuret::show_mode(const RunningSample& sample, Label& sonuc) const {
    if (sample.count() == 0) return;
    const RunningSample::Mode mode = sample.mode();
    // No second value means the highest count stands alone. For 5, 5, 7, 7 the last is 7 and the
    // one before it 5, which gives 7 joined with 5.
    if (!mode.before_last) {
        sonuc.set_text(integer_text(mode.last));
    } else if (mode.count == 1) {
        sonuc.set_text(std::string(texts::kNoMode));
    } else {
        sonuc.set_text(integer_text(mode.last) + std::string(texts::kModeJoin) +
                       integer_text(*mode.before_last));
    }
}

// Writes the same log lines and label text as medianhesapla, but takes the middle values from the
// running sample instead of sorting a copy.
void kupuret::show_median(const RunningSample& sample, Label& sonuc) const {
    const std::size_t n = sample.count();
    log_.write(std::string(texts::kMedianCountLog) + std::to_string(n));
    if (n == 0) return;
    const RunningSample::Middle middle = sample.middle();
    float median = 0;
    if (!middle.two) {
        log_.write(std::string(texts::kMedianMiddleLog) + integer_text(middle.low));
        median = static_cast<float>(middle.low);
    } else {
        log_.write(std::string(texts::kMedianMiddleLog) + integer_text(middle.low) + " " +
                   integer_text(middle.high));
        // Summed in 64 bits for the same reason as in medianhesapla.
        median = static_cast<float>(static_cast<std::int64_t>(middle.low) + middle.high) * 0.5f;
    }
    sonuc.set_text(culture_.format_single(median));
}

void kupuret::show_count_and_extremes(const RunningSample& sample, Label& sonuc_n,
                                      Label& sonuc_max, Label& sonuc_min,
                                      Label& sonuc_ranj) const {
    // Written before the empty check, so a count of zero is still shown while the extremes and the
    // range keep their text.
    sonuc_n.set_text(integer_text(static_cast<std::int64_t>(sample.count())));
    if (sample.count() == 0) return;
    sonuc_max.set_text(integer_text(sample.largest()));
    sonuc_min.set_text(integer_text(sample.smallest()));
    sonuc_ranj.set_text(
        integer_text(static_cast<std::int64_t>(sample.largest()) - sample.smallest()));
}

// The sample has to follow the list first, because the show functions read nothing but the sample.
void kupuret::red_group_refresh() {
    red_sample_.follow(kirdata);
    show_mean(red_sample_, kort);
    show_standard_deviation(red_sample_, kstn);
    show_mode(red_sample_, kirmod);
    show_median(red_sample_, kirmedian);
    show_count_and_extremes(red_sample_, kn, kmax, kmin, rk);
}

void kupuret::blue_group_refresh() {
    blue_sample_.follow(mavdata);
    show_mean(blue_sample_, mort);
    show_standard_deviation(blue_sample_, mst);
    show_mode(blue_sample_, mavimod);
    show_median(blue_sample_, mavimedian);
    show_count_and_extremes(blue_sample_, mn, mmax, mmin, rm);
}

// Works on both colours together, so it runs after an addition of either one.
void kupuret::whole_sample_refresh() {
    whole_sample_.follow(data);
    show_count_and_extremes(whole_sample_, tn, topmax, topmin, rt);
    show_mean(whole_sample_, toport);
    show_standard_deviation(whole_sample_, topstn);
    show_median(whole_sample_, topmed);
    show_mode(whole_sample_, toplammod);
}

// Runs last in an addition. It follows both colours' samples, because the group refresh before it
// brought only the added colour up to date, and the totals need both sums.
void kupuret::closing_refresh() {
    kat_modhesapla();
    kat_toplamhesapla();
    kirmizi.set_text(integer_text(k));
    mavi.set_text(integer_text(m));
    red_sample_.follow(kirdata);
    blue_sample_.follow(mavdata);
    toplamkirmizi.set_text(integer_text(red_sample_.sum()));
    toplammavi.set_text(integer_text(blue_sample_.sum()));
    toplamtoplam.set_text(integer_text(red_sample_.sum() + blue_sample_.sum()));
}

// Adds one red bar of random length. The counter moves first, as closing_refresh shows it. Unlike
// kirmiziekle, this path leaves the percentage labels and the second set of count labels
// untouched.
void kupuret::kirmizicubukuret() {
    ++k;
    // The upper bound is exclusive, hence the + 1: lengths run from 5 to 19.
    std::int32_t value = random_.uniform_int(kRedLow, kRedHigh + 1);
    anlikdeger = value;
    uzunlukyazi.set_text(integer_text(value) + std::string(texts::kRedLengthSuffix));
    place(kirimizicubuk, uretilecekkonum, red_scale(value), kRandomRaise);
    append_red(value);
    red_group_refresh();
    whole_sample_refresh();
    closing_refresh();
}

// The blue counterpart, with lengths from 4 to 16, its own spawn point and blue_scale, which
// stretches the bar along z.
void kupuret::mavicubukuret() {
    ++m;
    std::int32_t value = random_.uniform_int(kBlueLow, kBlueHigh + 1);
    anlikdeger = value;
    uzunlukyazi.set_text(integer_text(value) + std::string(texts::kBlueLengthSuffix));
    place(mavicubuk, uretilecekkonum2, blue_scale(value), kRandomRaise);
    append_blue(value);
    blue_group_refresh();
    whole_sample_refresh();
    closing_refresh();
}

void kupuret::rastgele_nicel_uret() {
    if (random_.uniform_int(kColourLow, kColourHigh + 1) % 2 == 1)
        mavicubukuret();
    else
        kirmizicubukuret();
}

// Adds a red bar of a given value, dropped in at a given height above the spawn point. The counter
// has to move before kirmizikupuret, which writes it to the labels and divides by the total for
// the shares.
void kupuret::kirmiziekle(std::int32_t ekleneceksayi, std::int32_t yukseklik) {
    place(kirimizicubuk, uretilecekkonum, red_scale(ekleneceksayi), static_cast<float>(yukseklik));
    append_red(ekleneceksayi);
    ++k;
    kirmizikupuret();
    red_group_refresh();
    whole_sample_refresh();
    closing_refresh();
}

// Same order of steps as kirmiziekle: append before the refreshes, count before mavikupuret.
void kupuret::maviekle(std::int32_t ekleneceksayi, std::int32_t yukseklik) {
    place(mavicubuk, uretilecekkonum2, blue_scale(ekleneceksayi), static_cast<float>(yukseklik));
    append_blue(ekleneceksayi);
    ++m;
    mavikupuret();
    blue_group_refresh();
    whole_sample_refresh();
    closing_refresh();
}

// Shows the counters without changing them, so a caller that adds a bar increments first. Both
// shares are rewritten, since one more red bar changes the blue share as well.
void kupuret::kirmizikupuret() {
    kirmizi.set_text(integer_text(k));
    kirmizi2.set_text(integer_text(k));
    kat_modhesapla();
    kat_toplamhesapla();
    yüzde_hesapla(yuzde_m, yuzde_k, yuzde_top);
    toplam2.set_text(integer_text(static_cast<std::int64_t>(m) + k));
}

void kupuret::mavikupuret() {
    mavi.set_text(integer_text(m));
    mavi2.set_text(integer_text(m));
    kat_modhesapla();
    kat_toplamhesapla();
    yüzde_hesapla(yuzde_m, yuzde_k, yuzde_top);
    toplam2.set_text(integer_text(static_cast<std::int64_t>(m) + k));
}

void kupuret::rastgele_nitel_uret() {
    if (random_.uniform_int(kColourLow, kColourHigh + 1) % 2 == 1)
        mavikupuret();
    else
        kirmizikupuret();
}

void kupuret::mavicubukuret_sirali() {
    // sira counts from 1; a value outside the table adds nothing.
    if (sira >= 1 && sira <= kSequenceLength) {
        const Step& step = kSequence[sira - 1];
        adimsayar.set_text(integer_text(sira) + std::string(texts::kStepSuffix));
        // Blue goes in before red, so after step 1 data holds 1 and then 6.
        maviekle(step.blue, kSequenceHeight);
        kirmiziekle(step.red, kSequenceHeight);
    }
    // Past the last step only the counter moves; it stops short of wrapping.
    if (sira < std::numeric_limits<std::int32_t>::max()) ++sira;
}

// Adds to whatever is already there, without clearing. All reds come before all blues in data, and
// that order decides which of several tied values the mode names first. Labels are refreshed after
// every single addition.
void kupuret::load_example(std::string_view title, const std::vector<Addition>& red,
                           const std::vector<Addition>& blue) {
    for (const Addition& addition : red) kirmiziekle(addition.value, addition.height);
    for (const Addition& addition : blue) maviekle(addition.value, addition.height);
    uzunlukyazi.set_text(std::string(title));
}

// Each pair is a value and its height above the spawn point; heights 5 apart keep the new bars
// from starting in the same place. Loaded into an empty sample, the nine values add up to 126:
// mean 14, median 13, mode 12.
void kupuret::veriuret_ornek1() {
    load_example(
        "Örnek 1",
        {{12, 5}, {10, 10}, {20, 15}, {15, 20}, {13, 25}, {12, 30}, {14, 35}, {12, 40}, {18, 45}},
        {});
}

// Two modes: 16 and 20 both occur twice, so the label joins 20 with 16. The mean is 144 / 8 = 18
// and the median 17.
void kupuret::veriuret_ornek2() {
    load_example("Örnek 2",
                 {{16, 5}, {12, 10}, {28, 15}, {20, 20}, {14, 25}, {18, 30}, {16, 35}, {20, 40}},
                 {});
}

// Six different values, so there is no mode; the median is (14 + 53) / 2 = 33.5.
void kupuret::veriuret_ornek3() {
    load_example("Örnek 3", {{10, 5}, {71, 10}, {12, 15}, {99, 20}, {14, 25}, {53, 30}}, {});
}

// The counts differ, with 6 leading at four occurrences; mean and median are both 4.5.
void kupuret::veriuret_ornek4() {
    load_example("Örnek 4",
                 {{5, 5},
                  {5, 10},
                  {3, 15},
                  {3, 20},
                  {4, 25},
                  {4, 30},
                  {4, 35},
                  {2, 40},
                  {6, 45},
                  {6, 50},
                  {6, 55},
                  {6, 60}},
                 {});
}

// The mean is 4 and the squared deviations add up to 10, so the standard deviation is the root of
// 10 / 4, about 1.58.
void kupuret::veriuret_ornek5() {
    load_example("Örnek 5", {{3, 5}, {4, 10}, {2, 15}, {5, 20}, {6, 25}}, {});
}

// Both colours add up to 20 over five bars and share the mean 4, but the deviations differ: about
// 0.71 for red and 1.00 for blue.
void kupuret::veriuret_ornek6() {
    load_example("Örnek 6", {{4, 5}, {3, 10}, {4, 15}, {4, 20}, {5, 25}},
                 {{5, 15}, {4, 20}, {3, 25}, {3, 30}, {5, 35}});
}

// Every value is the same, so the standard deviation is 0, and 4 is the mode although it is the
// only value.
void kupuret::veriuret_ornek7() {
    std::vector<Addition> fours = {{4, 5}, {4, 10}, {4, 15}, {4, 20}, {4, 25}, {4, 30}, {4, 35}};
    load_example("Örnek 7", fours, fours);
}

// 21 and 23 occur three times each, so the label joins 23 with 21. The first bar has the greatest
// height, 50, which keeps it clear of the others' 5 to 45.
void kupuret::veriuret_ornek8() {
    load_example("Örnek 8",
                 {{21, 50},
                  {23, 5},
                  {19, 10},
                  {23, 15},
                  {1, 20},
                  {20, 25},
                  {21, 30},
                  {23, 35},
                  {20, 40},
                  {21, 45}},
                 {});
}

void kupuret::veriuret_al_1() {
    std::vector<Addition> ascending;
    // Value and height rise together, up to 21 at height 105. The mean and median are both 11, and
    // no value repeats.
    for (std::int32_t value = 1; value <= 21; ++value) ascending.push_back({value, 5 * value});
    load_example("alıştırma 1", ascending, {});
}

// 15 is left out, yet it is both the mean, 180 / 12, and the median, (14 + 16) / 2.
void kupuret::veriuret_al_2() {
    load_example("alıştırma 2",
                 {{9, 5},
                  {10, 10},
                  {11, 15},
                  {12, 20},
                  {13, 25},
                  {14, 30},
                  {16, 35},
                  {17, 40},
                  {18, 45},
                  {19, 50},
                  {20, 55},
                  {21, 60}},
                 {});
}

// Empties the sample and the scene. The step counter sira is not touched, so the fixed sequence
// goes on from where it was. The running samples meet the emptied lists at their next follow.
void kupuret::veritemizle() {
    mavdata.clear();
    kirdata.clear();
    data.clear();
    m = 0;
    k = 0;
    for (Label* label :
         {&tumdata,    &mavidata, &kirmizidata, &uzunlukyazi, &mort,   &mst,      &mavimod,
          &mavimedian, &mn,       &mmax,        &mmin,        &rm,     &tn,       &topmax,
          &topmin,     &rt,       &toport,      &topstn,      &topmed, &toplammod})
        label->set_text("");
    toplammavi.set_text("0");
    for (Label* label : {&toplamtoplam, &kort, &kstn, &kirmod, &kirmedian, &kn, &kmax, &kmin, &rk})
        label->set_text("");
    toplamkirmizi.set_text("0");
    for (Label* label :
         {&kirmizi, &kirmizi2, &toplam2, &mavi, &mavi2, &yuzde_m, &yuzde_k, &yuzde_top, &mod})
        label->set_text("");
    // Written after the blanking above and from the counters already reset, so these four labels
    // end at 0 rather than empty.
    for (Label* label : {&mavi, &mavi2}) label->set_text(integer_text(m));
    for (Label* label : {&kirmizi, &kirmizi2}) label->set_text(integer_text(k));
    // Both templates carry this tag, so copies of either colour go; follow_placed then rebuilds
    // the piles from what is left.
    placed.remove_all(placed.find_by_marker(texts::kBarTag));
}

}  // namespace teaching
