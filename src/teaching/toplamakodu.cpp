/*
 * Reads two lists of numbers from label texts, works out sums, corrected sums of squares and
 * products, variances and a correlation, and writes the results and worked steps to labels. A Side
 * bundles references to one list's members, so one set of routines serves both lists and the x and
 * y methods just pick the Side. State stays in the object between calls: the corrected sums and
 * the write routines use what earlier reads and sums left, so the order of calls matters. The
 * statistics at the end round to four places and feed the summary line.
 */
#include "teaching/toplamakodu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "platform/number_culture.h"
#include "platform/text.h"
#include "teaching/texts.h"

namespace teaching {
namespace {

// The answer of Mode, Median, MaxValue and MinValue for an empty list.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double rounded(double value) {
    return platform::round_to_four_places(value);
}

// Left unrounded, because Variance takes its deviations from this mean and rounding it first would
// shift them. An empty list gives 0/0, which is not a number.
double plain_mean(const std::vector<double>& data) {
    double sum = 0;
    for (double value : data) sum += value;
    return sum / static_cast<double>(data.size());
}

// The order the exchange passes leave: they never swap a not-a-number
// (every comparison with it is false), so each one stays where it is, and
// the values between two of them end up sorted among themselves, equal ones
// in their old order. A stable sort of each such run gives the same order in
// O(n log n).
void sort_as_exchange_passes(std::vector<double>& data) {
    // For example 3 1 NaN 2 0 becomes 1 3 NaN 0 2. A not-a-number must stay out of the range given
    // to stable_sort, whose ordering it would break.
    auto start = data.begin();
    while (start != data.end()) {
        auto stop = std::find_if(start, data.end(), [](double value) { return std::isnan(value); });
        std::stable_sort(start, stop);
        // Steps over the not-a-number that ended the run; the end iterator itself must not be
        // advanced.
        start = stop == data.end() ? stop : stop + 1;
    }
}

}  // namespace

toplamakodu::toplamakodu(platform::ScreenContext& context)
    : empty_list_words(texts::kEmptyListWords),
      leading_space_words(texts::kLeadingSpaceWords),
      double_space_words(texts::kDoubleSpaceWords),
      not_a_number_words(texts::kNotANumberWords),
      read_before_words(texts::kReadBeforeWords),
      culture_(context.culture) {}

// The values fill Side's members by position, and many neighbours share a type, so two swapped
// entries would still compile. Keep this list and the one in y_side in the same order.
toplamakodu::Side toplamakodu::x_side() {
    return Side{xsayilar,      xn,        xtoplam,   xsadecekareler, xkarelertoplamifark,
                gelenverilerx, XTOP,      XKARE,     XORT,           XN,
                XVAR,          ktx_sonuc, ktx_detay, tumx,           x_note};
}

toplamakodu::Side toplamakodu::y_side() {
    return Side{ysayilar,      yn,        ytoplam,   ysadecekareler, ykarelertoplamifark,
                gelenverilery, YTOP,      YKARE,     YORT,           YN,
                YVAR,          kty_sonuc, kty_detay, tumy,           y_note};
}

std::string toplamakodu::number_text(double value) const {
    return culture_.format_general(value);
}

// A bad token stops the read: the numbers before it are kept, zeros after
// it, and the count of the last completed read stays. The list's note says
// where it stopped.
bool toplamakodu::read(Side side, Label& veri) {
    // The trimmed text goes back into the label, so spaces typed at the end do not count as a
    // blank piece. This has to come before the split, since the pieces are views and not strings
    // of their own.
    veri.set_text(std::string(platform::trim_end(veri.text())));
    std::vector<std::string_view> tokens = platform::split_on_space(veri.text());
    // Sized for all the pieces before any is parsed: "1 2 x 4" leaves 1 2 0 0.
    side.numbers.assign(tokens.size(), 0.0);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::optional<double> number = culture_.parse(tokens[i]);
        if (!number) {
            side.note.set_text(read_problem(tokens, i));
            return false;
        }
        side.numbers[i] = *number;
    }
    // Set after the last piece has parsed, so a stopped read does not change it.
    side.count = static_cast<std::int32_t>(tokens.size());
    if (!side.note.text().empty()) side.note.set_text("");
    return true;
}

// A blank piece comes from a space at the start or two in a row (a tab or a
// line break between two spaces reads as blank too).
std::string toplamakodu::read_problem(const std::vector<std::string_view>& pieces,
                                      std::size_t at) const {
    const std::string example = number_text(texts::kExampleNumber);
    const bool blank = platform::trim(pieces[at]).empty();
    // Tested before the leading-space case, which a single blank piece at position 0 would match
    // as well.
    if (blank && pieces.size() == 1) return empty_list_words;
    if (blank && at == 0) return leading_space_words;
    // A blank piece has nothing to quote, so the number before it is quoted; at is above 0 here
    // because a blank first piece has already returned. For "1  2" the blank is piece 1 and the
    // note quotes 1.
    const std::string typed =
        platform::shortened(blank ? pieces[at - 1] : pieces[at], texts::kPieceShown);
    // Holds views, so typed and example are named strings that outlive the fill_in call.
    const std::array<std::string_view, 2> values = {typed, example};
    std::string problem =
        platform::fill_in(blank ? double_space_words : not_a_number_words, values);
    // The read stops at the first bad piece, so its position equals how many numbers came before
    // it: for "4 7 x" that is 2.
    if (at > 0) {
        const std::string read = std::to_string(at);
        const std::array<std::string_view, 1> count = {read};
        problem += ' ';
        problem += platform::fill_in(read_before_words, count);
    }
    return problem;
}

bool toplamakodu::sum_up(Side side, Label& veri) {
    // Cleared before the read, so a list that cannot be read leaves a sum of 0, while the label
    // keeps its earlier text.
    side.sum = 0;
    if (!read(side, veri)) return false;
    for (double value : side.numbers) side.sum += value;
    side.sum_label.set_text(number_text(side.sum));
    return true;
}

bool toplamakodu::square_up(Side side, Label& veri) {
    side.squares = 0;
    if (!read(side, veri)) return false;
    for (double value : side.numbers) side.squares += value * value;
    side.squares_label.set_text(number_text(side.squares));
    return true;
}

// Adds the sum afresh, so it needs no sum_up before it; the count it divides by was set by the
// read just above.
bool toplamakodu::mean_of(Side side, Label& veri) {
    side.sum = 0;
    if (!read(side, veri)) return false;
    for (double value : side.numbers) side.sum += value;
    side.mean_label.set_text(number_text(side.sum / static_cast<double>(side.count)));
    side.count_label.set_text(std::to_string(side.count));
    return true;
}

// The squares' sum less the squared sum over the count. For 2 4 6 that is 56 - 144 / 3 = 8. It
// reads no label: squares, sum and count must come from earlier calls on the same list.
void toplamakodu::corrected_sum(Side side) {
    side.corrected = side.squares - (side.sum * side.sum) / static_cast<double>(side.count);
}

// Divides by one less than the count: 8 / 2 = 4 for 2 4 6. A single number gives 0/0, which is not
// a number.
void toplamakodu::variance_of(Side side) {
    corrected_sum(side);
    side.variance_label.set_text(number_text(side.corrected / static_cast<double>(side.count - 1)));
}

void toplamakodu::write_corrected(Side side) {
    side.corrected_label.set_text(number_text(side.corrected));
}

// For 2 4 6 the text is "56 - (12^2) / 3". The count is written as a plain integer, the other
// figures in the culture's form.
void toplamakodu::write_step(Side side) {
    side.step_label.set_text(number_text(side.squares) + std::string(texts::kStepOpen) +
                             number_text(side.sum) + std::string(texts::kSquaredOver) +
                             std::to_string(side.count));
}

bool toplamakodu::work_through(Side side) {
    // A list that cannot be read stops here, before sum_up and square_up would clear the stored
    // figures.
    if (!read(side, side.input)) return false;
    if (!sum_up(side, side.input)) return false;
    if (!square_up(side, side.input)) return false;
    // Needs the sum and the squares, so it follows both. mean_of then rebuilds the sum from the
    // same text, and the corrected sum comes out the same.
    variance_of(side);
    if (!mean_of(side, side.input)) return false;
    corrected_sum(side);
    write_corrected(side);
    write_step(side);
    return true;
}

// The x methods drop the bool result; a stopped read shows in the list's note.
void toplamakodu::xverileri_cek(Label& veri) {
    read(x_side(), veri);
}
void toplamakodu::xtoplamhesapla(Label& veri) {
    sum_up(x_side(), veri);
}
void toplamakodu::xkareleritopla(Label& veri) {
    square_up(x_side(), veri);
}
void toplamakodu::xort(Label& veri) {
    mean_of(x_side(), veri);
}
void toplamakodu::xkthesapla() {
    corrected_sum(x_side());
}
// The label argument is ignored: the result goes to the Side's own variance label. xsonucyaz and
// the y methods like them do the same.
void toplamakodu::xvar(Label&) {
    variance_of(x_side());
}
void toplamakodu::xsonucyaz(Label&) {
    write_corrected(x_side());
}
void toplamakodu::xdetaylisonucyaz() {
    write_step(x_side());
}
void toplamakodu::xkthesaplaveyaz() {
    work_through(x_side());
}

void toplamakodu::yverileri_cek(Label& veri) {
    read(y_side(), veri);
}
void toplamakodu::ytoplamhesapla(Label& veri) {
    sum_up(y_side(), veri);
}
void toplamakodu::ykareleritopla(Label& veri) {
    square_up(y_side(), veri);
}
void toplamakodu::yort(Label& veri) {
    mean_of(y_side(), veri);
}
void toplamakodu::ykthesapla() {
    corrected_sum(y_side());
}
void toplamakodu::yvar(Label&) {
    variance_of(y_side());
}
void toplamakodu::ysonucyaz(Label&) {
    write_corrected(y_side());
}
void toplamakodu::ydetaylisonucyaz() {
    write_step(y_side());
}
void toplamakodu::ykthesaplaveyaz() {
    work_through(y_side());
}

void toplamakodu::carpimlartop() {
    carpimlartoplamisonuc = 0;
    carpimlartoplamifark = 0;
    sadececarpimlartoplami = 0;
    // The loops below add onto these members, so they must start from zero; after a failed read
    // they stay there.
    xtoplam = 0;
    ytoplam = 0;
    // When the x list fails, the y list is not read at all.
    if (!read(x_side(), gelenverilerx) || !read(y_side(), gelenverilery)) return;
    // Numbers are paired by position, up to the end of the shorter list.
    std::size_t pairs = std::min(xsayilar.size(), ysayilar.size());
    for (std::size_t i = 0; i < pairs; ++i) ytoplam += ysayilar[i];
    for (std::size_t i = 0; i < pairs; ++i) xtoplam += xsayilar[i];
    for (std::size_t i = 0; i < pairs; ++i) sadececarpimlartoplami += xsayilar[i] * ysayilar[i];
    // With x 1 2 3 and y 2 4 7 the products add up to 31, the sums are 6 and 13, and 31 - 13 * 6 /
    // 3 = 5; ct_detay then shows "31 - (13*6) / 3".
    carpimlartoplamifark = (ytoplam * xtoplam) / static_cast<double>(pairs);
    carpimlartoplamisonuc = sadececarpimlartoplami - carpimlartoplamifark;
    ct.set_text(number_text(carpimlartoplamisonuc));
    ct_detay.set_text(number_text(sadececarpimlartoplami) + std::string(texts::kStepOpen) +
                      number_text(ytoplam) + std::string(texts::kTimes) + number_text(xtoplam) +
                      std::string(texts::kOver) + std::to_string(pairs));
    // Gives both corrected sums for the correlation. It also overwrites xtoplam and ytoplam with
    // sums over the whole lists, so ct_detay has to be written before it.
    if (!work_through(y_side()) || !work_through(x_side())) return;
    kor.set_text(
        number_text(carpimlartoplamisonuc / std::sqrt(ykarelertoplamifark * xkarelertoplamifark)));
}

void toplamakodu::ctyaz() {
    // The counts are those of the last completed reads; carpimlartop reads both labels again
    // itself.
    if (xn != 0 && yn != 0) carpimlartop();
}

void toplamakodu::summarise(Side side) {
    std::vector<double>& numbers = side.numbers;
    if (numbers.empty()) return;
    double mean = Mean(numbers);
    // Must come before Median, which sorts the list in place: a tie goes to the value that comes
    // first in the list, so 5 3 5 3 gives 5 here but would give 3 once sorted. The list stays
    // sorted after this call.
    double mode = Mode(numbers);
    double median = Median(numbers);
    double variance = Variance(numbers);
    double deviation = StandardDeviation(numbers);
    double largest = MaxValue(numbers);
    side.summary.set_text(
        std::string(texts::kMeanLead) + number_text(mean) + std::string(texts::kModeLead) +
        number_text(mode) + std::string(texts::kMedianLead) + number_text(median) +
        std::string(texts::kVarianceLead) + number_text(variance) +
        std::string(texts::kStandardDeviationLead) + number_text(deviation) +
        std::string(texts::kMaxLead) + number_text(largest) + std::string(texts::kLineEnd));
    double smallest = MinValue(numbers);
    // Added to the text set above. The range is the difference of the two rounded extremes.
    side.summary.append(std::string(texts::kMinLead) + number_text(smallest) +
                        std::string(texts::kRangeLead) + number_text(largest - smallest) +
                        std::string(texts::kLineEnd));
}

void toplamakodu::hesapla_x() {
    summarise(x_side());
}
void toplamakodu::hesapla_y() {
    summarise(y_side());
}

double toplamakodu::Mean(const std::vector<double>& data) {
    return rounded(plain_mean(data));
}

// The most frequent value; among values equally frequent, the one that comes
// first in the list (so a list of distinct values gives its first value).
double toplamakodu::Mode(const std::vector<double>& data) {
    if (data.empty()) return kNaN;
    // Positions are sorted in place of the values, so the list is left as it was and each value's
    // first place in it is still known.
    std::vector<std::size_t> order(data.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Not-a-number sorts last and equals nothing, so each counts once.
    auto before = [&data](std::size_t a, std::size_t b) {
        if (std::isnan(data[b])) return !std::isnan(data[a]);
        return data[a] < data[b];
    };
    std::stable_sort(order.begin(), order.end(), before);
    std::size_t best_count = 0;
    std::size_t best_first = 0;
    for (std::size_t run = 0; run < order.size();) {
        std::size_t end = run + 1;
        std::size_t first = order[run];
        while (end < order.size() && data[order[end]] == data[order[run]]) {
            first = std::min(first, order[end]);
            ++end;
        }
        std::size_t count = end - run;
        // For 4 2 2 4 1 the runs are 1 once, then 2 and 4 twice each; 4 wins because it first
        // stands at position 0 and 2 at position 1.
        if (count > best_count || (count == best_count && first < best_first)) {
            best_count = count;
            best_first = first;
        }
        run = end;
    }
    return rounded(data[best_first]);
}

double toplamakodu::Median(std::vector<double>& data) {
    if (data.empty()) return kNaN;
    sort_as_exchange_passes(data);
    // Twice the middle position may be odd: four numbers give 1.5, so 1 2 5 9 yields 2 + 0.5 * (5
    // - 2) = 3.5. An odd count gives a whole position and returns that value directly.
    double position = static_cast<double>(data.size() - 1) * 0.5;
    auto low = static_cast<std::size_t>(std::floor(position));
    auto high = static_cast<std::size_t>(std::ceil(position));
    if (low == high) return rounded(data[low]);
    double fraction = position - static_cast<double>(low);
    return rounded(data[low] + fraction * (data[high] - data[low]));
}

double toplamakodu::Variance(const std::vector<double>& data) {
    double mean = plain_mean(data);
    double squares = 0;
    for (double value : data) squares += (value - mean) * (value - mean);
    return rounded(squares / (static_cast<double>(data.size()) - 1));
}

double toplamakodu::StandardDeviation(const std::vector<double>& data) {
    // The root is taken of the variance already rounded to four places, then rounded again: 1 and
    // 3 have variance 2 and give 1.4142.
    return rounded(std::sqrt(Variance(data)));
}

double toplamakodu::MaxValue(const std::vector<double>& data) {
    if (data.empty()) return kNaN;
    // Comparisons with a not-a-number are false, so one later in the list is passed over, but one
    // in first place stays the result. MinValue behaves the same.
    double largest = data.front();
    for (double value : data) {
        if (value > largest) largest = value;
    }
    return rounded(largest);
}

double toplamakodu::MinValue(const std::vector<double>& data) {
    if (data.empty()) return kNaN;
    double smallest = data.front();
    for (double value : data) {
        if (value < smallest) smallest = value;
    }
    return rounded(smallest);
}

void toplamakodu::exchange(std::vector<double>& data, std::size_t m, std::size_t n) {
    // at checks both positions and throws std::out_of_range before anything is swapped.
    std::swap(data.at(m), data.at(n));
}

}  // namespace teaching
