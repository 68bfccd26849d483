/*
 * Puts a p value into words at the level chosen in alfa. Each kod method looks the option up by
 * its exact text, compares p with the level found and lets verdict() join words and option.
 */
#include <cmath>
#include <optional>
#include <string>

#include "workbench/kod.h"
#include "workbench/texts.h"

namespace workbench {

std::optional<double> alpha_level(std::string_view option) {
    for (const texts::AlphaLevel& level : texts::kAlphaLevels) {
        if (level.option == option) return level.level;
    }
    return std::nullopt;
}

namespace {

// `met` is the verdict when the level is met; NaN never meets it.
std::string verdict(std::string_view option, bool met, std::string_view yes, std::string_view no) {
    std::string text;
    // An option that names no known level gets no words, only itself in brackets.
    if (alpha_level(option)) text = met ? yes : no;
    text += '(';
    text += option;
    text += ')';
    return text;
}

}  // namespace

std::string kod::testyorumk(double p) const {
    std::string_view option = alfa.selected_text();
    auto alpha = alpha_level(option);
    return verdict(option, alpha && p <= *alpha, texts::kSignificantDifference,
                   texts::kNoSignificantDifference);
}

std::string kod::testyorumi(double p) const {
    std::string_view option = alfa.selected_text();
    auto alpha = alpha_level(option);
    return verdict(option, alpha && p <= *alpha, texts::kSignificantRelation,
                   texts::kNoSignificantRelation);
}

std::string kod::testyorumn(double p) const {
    std::string_view option = alfa.selected_text();
    auto alpha = alpha_level(option);
    // Here a p above the level is the good outcome: at 0.05, p = 0.05 gives kNotNormal, yet
    // kSignificantDifference in testyorumk.
    return verdict(option, alpha && p > *alpha, texts::kNormal, texts::kNotNormal);
}

}  // namespace workbench
