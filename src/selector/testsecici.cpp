/*
 * Picks a significance test from a group count, a dependency and a kind of data. The count and
 * dependency select one of five tables, and the kind selects the column. yenitestara runs that
 * lookup, stores the name and page and redraws the labels, and sahneyegit loads the stored page.
 * The step operations alone change neither labels nor answer.
 */
#include "selector/testsecici.h"

#include <array>

namespace selector {
namespace {

// By kind of data (1 to 3) within each group class.
constexpr std::array<Choice, 3> kOneGroup = {Choice{"One Samples t test", "1_par"},
                                             Choice{"Binomial Test", "1_nonpar"},
                                             Choice{"One Sample Chi-Square Test", "1_kat"}};
// The tables share one column order, parametric, non-parametric, categorical, because a single
// index serves them all.
constexpr std::array<Choice, 3> kTwoIndependent = {Choice{"Independet Samples t test", "2_par"},
                                                   Choice{"Mann Whitney U Test", "2_nonpar"},
                                                   Choice{"Chi-Square Test", "2_kat"}};
constexpr std::array<Choice, 3> kTwoDependent = {Choice{"Paired Samples t test", "2b_par"},
                                                 Choice{"Wilcoxon Test", "2b_nonpar"},
                                                 Choice{"McNemar Test", "2b_kat"}};
constexpr std::array<Choice, 3> kSeveralIndependent = {Choice{"One Way ANOVA", "3_par"},
                                                       Choice{"Kruskal Wallis Test", "3_nonpar"},
                                                       Choice{"Chi-Square Test", "3_kat"}};
// Cochran's Q page is "3b_kar", not "3b_kat": the go action must reach it.
constexpr std::array<Choice, 3> kSeveralDependent = {Choice{"Repeated ANOVA", "3b_par"},
                                                     Choice{"Friedman Test", "3b_nonpar"},
                                                     Choice{"Cochran's Q Test", "3b_kar"}};

}  // namespace

// Only values the operations never produce (set from outside) match no row.
std::optional<Choice> testsecici::choice(std::int32_t groups, std::int32_t dependency,
                                         std::int32_t kind) {
    // Guards the column index below, since the array access does no check of its own.
    if (kind < 1 || kind > 3 || groups < 1) return std::nullopt;
    auto column = static_cast<std::size_t>(kind - 1);
    if (groups == 1) return kOneGroup[column];
    // Tested after the single-group case, where dependency plays no part: (1, 9, 2) still gives
    // the binomial test.
    if (dependency != 1 && dependency != 2) return std::nullopt;
    bool dependent = dependency == 2;
    if (groups == 2) return (dependent ? kTwoDependent : kTwoIndependent)[column];
    // Three groups or more share these tables: (4, 2, 2) takes column 1 of the dependent one, the
    // Friedman test.
    return (dependent ? kSeveralDependent : kSeveralIndependent)[column];
}

void testsecici::grupartir() {
    step_count_up(grupsayisi);
}

void testsecici::grupazalt() {
    step_count_down(grupsayisi);
}

// A second name for the same step, acting on the same count as grupartir.
void testsecici::bag_artir() {
    grupartir();
}

void testsecici::bag_azalt() {
    grupazalt();
}

void testsecici::bagimsizlikdegis() {
    swap_one_two(bagimlilik);
}

void testsecici::parametriklikartir() {
    step_kind_up(parametriklik);
}

void testsecici::parametriklikazalt() {
    step_kind_down(parametriklik);
}

void testsecici::yaziguncelle() {
    grup.set_text(std::to_string(grupsayisi));
    show_word(bagimsiz, dependency_word(bagimlilik));
    show_word(para, kind_word(parametriklik));
    test.set_text(testadi);
}

void testsecici::yenitestara() {
    gotusu.show();
    // Exactly one of the two is shown, split at two groups. This follows the count even when the
    // lookup below finds nothing.
    cokgrup.set_shown(grupsayisi >= 2);
    tekmetin.set_shown(grupsayisi < 2);
    // On no match the previous name and page stay in place, so sahneyegit still has a page to
    // load.
    if (auto found = choice(grupsayisi, bagimlilik, parametriklik)) {
        testadi = found->test_name;
        gidilecekbolumadi = found->screen_name;
    }
    // Comes last so that the label gets the name just stored.
    yaziguncelle();
}

// Straight to the page: no banner to remove first, unlike a menu's screen change.
void testsecici::sahneyegit() {
    context_.screens.load(gidilecekbolumadi);
}

}  // namespace selector
