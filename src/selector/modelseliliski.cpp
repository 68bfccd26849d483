/*
 * Finds a regression model from a count and two kinds held as plain numbers. The operations that
 * change them leave the shown words alone; yenitestara runs the lookup, stores name and page, and
 * refreshes the labels. sahneyegit loads the stored page, so it follows the last find and not
 * later changes to the numbers.
 */
#include "selector/modelseliliski.h"

namespace selector {

std::optional<Choice> modelseliliski::choice(std::int32_t variables, std::int32_t kind,
                                             std::int32_t outcome) {
    auto coded = [](std::int32_t value) { return value == 1 || value == 2; };
    if (variables < 1 || !coded(outcome)) return std::nullopt;
    if (variables == 1) {
        if (outcome == 1) return Choice{"Simple Linear Regression", "il_bas_reg"};
        return Choice{"Logistic Regression", "il_loj"};
    }
    if (outcome == 1) return Choice{"Multiple Linear Regression", "il_mul_reg"};
    // Checked this late because kind matters only for several variables with outcome 2: (3, 7, 1)
    // still gives multiple linear regression, while (3, 7, 2) gives nullopt.
    if (!coded(kind)) return std::nullopt;
    // The space in "il_loj 1" is part of the screen's name.
    if (kind == 2) return Choice{"Logistic Regression", "il_loj 1"};
    return Choice{"Logistic Regression", "il_loj"};
}

void modelseliliski::grupartir() {
    step_count_up(grupsayisi);
}

void modelseliliski::grupazalt() {
    step_count_down(grupsayisi);
}

void modelseliliski::parametriklikdegis() {
    swap_one_two(parametriklik);
}

void modelseliliski::parametriklik2degis() {
    swap_one_two(parametriklik2);
}

void modelseliliski::yaziguncelle() {
    grup.set_text(std::to_string(grupsayisi));
    show_word(para, variable_kind_word(parametriklik));
    show_word(para2, variable_kind_word(parametriklik2));
    test.set_text(testadi);
}

void modelseliliski::yenitestara() {
    gotusu.show();
    // With no match the former name and page stay, and are shown again.
    if (auto found = choice(grupsayisi, parametriklik, parametriklik2)) {
        testadi = found->test_name;
        gidilecekbolumadi = found->screen_name;
    }
    yaziguncelle();
}

void modelseliliski::sahneyegit() {
    context_.screens.load(gidilecekbolumadi);
}

}  // namespace selector
