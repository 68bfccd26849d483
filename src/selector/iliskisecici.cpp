/*
 * Turns the kinds of two variables into a test name and a page. The step operations change only
 * the numbers; the labels and the answer stay as they were until yenitestara looks the pair up and
 * calls yaziguncelle. sahneyegit then loads whatever page the last successful find left.
 */
#include "selector/iliskisecici.h"

namespace selector {

std::optional<Choice> iliskisecici::choice(std::int32_t first, std::int32_t second) {
    auto coded = [](std::int32_t kind) { return kind >= 1 && kind <= 3; };
    if (!coded(first) || !coded(second)) return std::nullopt;
    // Must come before the next test, which is also true when both are 3.
    if (first == 3 && second == 3)
        return Choice{"Phi, Cramer's V or Contingency Coefficient", "3_kat"};
    if (first == 3 || second == 3) return Choice{"Eta Squared", "3_kat"};
    if (first == 1 && second == 1) return Choice{"Pearson Correlation", "il_par"};
    // Left for here are the pairs 1 and 2, 2 and 1, and 2 and 2.
    return Choice{"Spearman's correlation", "il_nonpar"};
}

void iliskisecici::parametriklikartir() {
    step_kind_up(parametriklik);
}

void iliskisecici::parametriklikazalt() {
    step_kind_down(parametriklik);
}

void iliskisecici::parametriklik2artir() {
    step_kind_up(parametriklik2);
}

void iliskisecici::parametriklik2azalt() {
    step_kind_down(parametriklik2);
}

void iliskisecici::yaziguncelle() {
    show_word(para, kind_word(parametriklik));
    show_word(para2, kind_word(parametriklik2));
    test.set_text(testadi);
}

void iliskisecici::yenitestara() {
    gotusu.show();
    if (auto found = choice(parametriklik, parametriklik2)) {
        testadi = found->test_name;
        gidilecekbolumadi = found->screen_name;
    }
    yaziguncelle();
}

void iliskisecici::sahneyegit() {
    context_.screens.load(gidilecekbolumadi);
}

}  // namespace selector
