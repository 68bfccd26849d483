/*
 * Turns up to four typed numbers into one effect size, shown as a result line with a verdict in
 * words. Each public es_ method, like hesapla, hands one constant Formula to calculate, which
 * reads the inputs through read_inputs, applies the formula, rounds where asked, writes sonuc and
 * lets band judge hesap. Inputs that do not parse stop the calculation and are kept in unread_,
 * from which explain builds the note and the field marks. A table pairs each method with its name
 * and input count, so that a caller can list operations or find one by name.
 */
#include "effectsize/effect_size.h"

#include <cmath>
#include <string>

#include "effectsize/texts.h"
#include "platform/number_culture.h"
#include "platform/text.h"

namespace effectsize {
namespace {

using Inputs = effect_size::Inputs;
using Formula = effect_size::Formula;

// The statistic over the square root of the sample size (Cohen's d from a
// one-sample or paired t, r from a standard score).
double over_root_of_second(const Inputs& in) {
    return in[0] / std::sqrt(in[1]);
}
// The absolute value makes the order of the two inputs irrelevant: 0.5 and 0.65 give 0.15 either
// way round.
double distance(const Inputs& in) {
    return std::fabs(in[0] - in[1]);
}
double root_of_ratio(const Inputs& in) {
    return std::sqrt(in[0] / in[1]);
}
// Only the first input is squared, so its sign is lost: -3 and 91 give 9 / 90 = 0.1.
double square_over_less_one(const Inputs& in) {
    return in[0] * in[0] / (in[1] - 1);
}
double over_less_one(const Inputs& in) {
    return in[0] / (in[1] - 1);
}
// The first input is divided by both others: 12, 100 and 3 give 12 / 300 = 0.04.
double over_product(const Inputs& in) {
    return in[0] / (in[1] * in[2]);
}
double ratio(const Inputs& in) {
    return in[0] / in[1];
}
double itself(const Inputs& in) {
    return in[0];
}
// The root is taken over the whole ratio (N1 + N2) / (N1 * N2).
double two_groups(const Inputs& in) {
    // With 2, 10 and 10 the root is of 20 / 100, about 0.447, and the result about 0.894.
    return in[0] * std::sqrt((in[1] + in[2]) / (in[1] * in[2]));
}
// The third input is taken from the second before dividing: 20, 120 and 20 give 20 / 100 = 0.2.
double over_difference(const Inputs& in) {
    return in[0] / (in[1] - in[2]);
}
// In input order: floating-point addition is not associative.
double sum(const Inputs& in) {
    return ((in[0] + in[1]) + in[2]) + in[3];
}

// The one formula without a label and without rounding: sonuc holds the bare sum. All four inputs
// must read, so a blank one stops it.
constexpr Formula kSum{"", 4, sum, false};
constexpr Formula kOneSample{texts::kOneSampleLabel, 2, over_root_of_second, true};
constexpr Formula kBinomial{texts::kBinomialLabel, 2, distance, true};
constexpr Formula kOneChiSquare{texts::kOneChiSquareLabel, 3, over_product, true};
constexpr Formula kStudent{texts::kStudentLabel, 3, two_groups, true};
constexpr Formula kMannWhitney{texts::kMannWhitneyLabel, 2, square_over_less_one, true};
constexpr Formula kPhi{texts::kPhiLabel, 2, root_of_ratio, true};
constexpr Formula kChiSquareMany{texts::kChiSquareManyLabel, 2, root_of_ratio, true};
constexpr Formula kPaired{texts::kPairedLabel, 2, over_root_of_second, true};
constexpr Formula kWilcoxon{texts::kWilcoxonLabel, 2, over_root_of_second, true};
constexpr Formula kMcNemar{texts::kMcNemarLabel, 2, distance, true};
constexpr Formula kAnova{texts::kAnovaLabel, 2, ratio, true};
constexpr Formula kKruskal{texts::kKruskalLabel, 2, over_less_one, true};
constexpr Formula kRepeatedAnova{texts::kRepeatedAnovaLabel, 1, itself, true};
constexpr Formula kFriedman{texts::kFriedmanLabel, 1, itself, true};
constexpr Formula kCochran{texts::kCochranLabel, 3, over_product, true};
constexpr Formula kSumsOfSquares{texts::kSumsOfSquaresLabel, 3, over_difference, true};

// Input counts come from the same Formula constants that calculate uses, so the two cannot drift
// apart. The pairing of name, method and constant is kept by hand: a method switched to another
// formula needs its row changed too.
const std::array<Operation, 17> kOperations = {{
    {"hesapla", &effect_size::hesapla, kSum.inputs},
    {"es_one_sample_2", &effect_size::es_one_sample_2, kOneSample.inputs},
    {"es_binom_2", &effect_size::es_binom_2, kBinomial.inputs},
    {"es_one_ki_3", &effect_size::es_one_ki_3, kOneChiSquare.inputs},
    {"es_stundet_3", &effect_size::es_stundet_3, kStudent.inputs},
    {"es_man_2", &effect_size::es_man_2, kMannWhitney.inputs},
    {"es_ki_kare2", &effect_size::es_ki_kare2, kPhi.inputs},
    {"es_ki_kare_coklu2", &effect_size::es_ki_kare_coklu2, kChiSquareMany.inputs},
    {"es_paired_2", &effect_size::es_paired_2, kPaired.inputs},
    {"es_wilks_2", &effect_size::es_wilks_2, kWilcoxon.inputs},
    {"es_mcnemar_2", &effect_size::es_mcnemar_2, kMcNemar.inputs},
    {"es_anova_2", &effect_size::es_anova_2, kAnova.inputs},
    {"es_kruskal_2", &effect_size::es_kruskal_2, kKruskal.inputs},
    {"es_ranova_1", &effect_size::es_ranova_1, kRepeatedAnova.inputs},
    {"es_friedman_1", &effect_size::es_friedman_1, kFriedman.inputs},
    {"es_cochran_3", &effect_size::es_cochran_3, kCochran.inputs},
    {"es_kikare_yeni_3", &effect_size::es_kikare_yeni_3, kSumsOfSquares.inputs},
}};

}  // namespace

// The observers capture this, so the object must stay at its address for as long as the two texts
// can notify them.
effect_size::effect_size(platform::ScreenContext& context) : context_(context) {
    empty_input_words.set_text(std::string(texts::kEmptyInputWords));
    unread_input_words.set_text(std::string(texts::kUnreadInputWords));
    // The page's language may change while a note shows.
    empty_input_words.observe([this] { explain(); });
    unread_input_words.observe([this] { explain(); });
}

// Every input the operation needs is looked at, so that the note names all
// that stand in the way at once; the log names the first, as it always has.
std::optional<effect_size::Inputs> effect_size::read_inputs(std::size_t count) {
    // Holds the four fields in input order; count indexes into it and must not exceed 4.
    const std::array<const platform::InputField*, 4> fields = {&girdi1, &girdi2, &girdi3, &girdi4};
    Inputs values{};
    unread_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<double> value = context_.culture.parse(fields[i]->text());
        if (!value) {
            // The log keeps its one line, for the first.
            if (unread_.empty())
                context_.log.write(std::string(texts::kNotANumberStart) + fields[i]->text() +
                                   std::string(texts::kNotANumberEnd));
            unread_.emplace_back(i, fields[i]->text());
            continue;
        }
        values[i] = *value;
    }
    // Runs after a full read as well: with unread_ empty it clears the note and marks left by an
    // earlier failure.
    explain();
    if (!unread_.empty()) return std::nullopt;
    return values;
}

// Falls back to a numbered name when the list is too short or its entry is empty. Numbers shown
// start at 1, so input 0 ends in "1".
std::string effect_size::name_of(std::size_t input) const {
    if (input < input_names.size() && !input_names[input].empty()) return input_names[input];
    return std::string(texts::kInputFieldStart) + std::to_string(input + 1);
}

// Works from unread_ as the last read_inputs left it, so a change of wording redraws the same
// problems without reading the fields again or logging twice.
void effect_size::explain() {
    const std::string example = context_.culture.format_general(texts::kExampleNumber);
    std::string note;
    std::array<bool, 4> marked{};
    for (const auto& [input, text] : unread_) {
        marked[input] = true;
        const std::string name = name_of(input);
        const std::string typed = platform::shortened(text, texts::kTypedShown);
        // These are views into name, typed and example, which must outlive the fill_in call. Their
        // order is what the wording's placeholders have to follow.
        const std::array<std::string_view, 3> values = {name, typed, example};
        // A field holding only white space gets the wording for an empty input.
        const bool blank = platform::trim(text).empty();
        if (!note.empty()) note += '\n';
        note +=
            platform::fill_in(blank ? empty_input_words.text() : unread_input_words.text(), values);
    }
    girdi1_marked = marked[0];
    girdi2_marked = marked[1];
    girdi3_marked = marked[2];
    girdi4_marked = marked[3];
    // Set only when the text differs, so repeating the same outcome leaves the note untouched.
    if (input_note.text() != note) input_note.set_text(std::move(note));
}

// When an input does not read, hesap, sonuc and yorum keep the previous result; only the note and
// marks change.
void effect_size::calculate(const Formula& formula) {
    std::optional<Inputs> inputs = read_inputs(formula.inputs);
    if (!inputs) return;
    const double value = formula.value(*inputs);
    // Rounding comes before banding, so the verdict matches the figure shown: 0.4996 is judged as
    // 0.5.
    hesap = formula.rounded ? platform::round_to_three_places(value) : value;
    sonuc.set_text(std::string(formula.label) + context_.culture.format_general(hesap));
    band();
}

// The magnitude is banded, so that a large negative effect (a t or Z whose
// sign only shows the order of the groups) reads "large". Between the middle
// and the upper threshold, and for NaN, the band stays as it was.
void effect_size::band() {
    const double size = std::fabs(hesap);
    if (size < sinir_alt) {
        yorum.set_text(std::string(texts::kSmall));
    } else if (size < sinir_ort) {
        yorum.set_text(std::string(texts::kMedium));
    } else if (size >= sinir_ust) {
        yorum.set_text(std::string(texts::kLarge));
    }
}

void effect_size::hesapla() {
    calculate(kSum);
}
void effect_size::es_one_sample_2() {
    calculate(kOneSample);
}
void effect_size::es_binom_2() {
    calculate(kBinomial);
}
void effect_size::es_one_ki_3() {
    calculate(kOneChiSquare);
}
void effect_size::es_stundet_3() {
    calculate(kStudent);
}
void effect_size::es_man_2() {
    calculate(kMannWhitney);
}
void effect_size::es_ki_kare2() {
    calculate(kPhi);
}
void effect_size::es_ki_kare_coklu2() {
    calculate(kChiSquareMany);
}
void effect_size::es_paired_2() {
    calculate(kPaired);
}
// The sign survives into sonuc while the verdict ignores it: -2.4 and 36 show -0.4 and are banded
// as 0.4.
void effect_size::es_wilks_2() {
    calculate(kWilcoxon);
}
void effect_size::es_mcnemar_2() {
    calculate(kMcNemar);
}
void effect_size::es_anova_2() {
    calculate(kAnova);
}
void effect_size::es_kruskal_2() {
    calculate(kKruskal);
}
// The typed value is itself the result, rounded to three places, labelled and banded.
void effect_size::es_ranova_1() {
    calculate(kRepeatedAnova);
}
void effect_size::es_friedman_1() {
    calculate(kFriedman);
}
void effect_size::es_cochran_3() {
    calculate(kCochran);
}
void effect_size::es_kikare_yeni_3() {
    calculate(kSumsOfSquares);
}

// A view of the static table, in its order; nothing is copied.
std::span<const Operation> operations() {
    return kOperations;
}

// Matches the whole name, case included, and gives null when none fits. The pointer leads into the
// static table, so the caller must not free it.
const Operation* find_operation(std::string_view name) {
    for (const Operation& operation : kOperations) {
        if (operation.name == name) return &operation;
    }
    return nullptr;
}

}  // namespace effectsize
