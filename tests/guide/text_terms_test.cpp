// Each translated table names the basic ideas of hypothesis testing with the
// terms its language's textbooks use (resources/text/README.md lists them),
// so a table that slipped back into another language, or a term that drifted
// to a calque, shows here. Stems where the language inflects the term.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct Terms {
    int language;
    // sample, null hypothesis, degrees of freedom, significance level,
    // effect size, confidence interval
    std::array<std::string_view, 6> terms;
};

constexpr Terms kTerms[] = {
    {0,
     {"Stichprobe", "Nullhypothese", "Freiheitsgrade", "Signifikanzniveau", "Effektstärke",
      "Konfidenzintervall"}},
    {1,
     {"örneklem", "ıfır hipotez", "serbestlik derece", "anlamlılık düzey", "etki büyüklüğü",
      "güven aralığı"}},
    {2,
     {"muestra", "hipótesis nula", "grados de libertad", "de significación", "tamaño del efecto",
      "intervalo de confianza"}},
    {3, {"样本", "原假设", "自由度", "显著性水平", "效应量", "置信区间"}},
    {4,
     {"échantillon", "hypothèse nulle", "degrés de liberté", "de signification", "taille d'effet",
      "intervalle de confiance"}},
    {5,
     {"выборк", "нулевой гипотез", "степеней свободы", "значимости", "размер эффекта",
      "доверительн"}},
    {6, {"العينة", "الفرضية الصفرية", "حرية", "الدلالة", "حجم الأثر", "فترة الثقة"}},
    {7,
     {"sample", "null hypothesis", "degrees of freedom", "significance level", "effect size",
      "confidence interval"}},
};

std::string table_text(int language) {
    std::ifstream in(std::filesystem::path(HYPOTEST_TEXT_DIR) / (std::to_string(language) + ".txt"),
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextTableTerms, EachTableUsesItsTextbooksTerms) {
    for (const Terms& entry : kTerms) {
        const std::string text = table_text(entry.language);
        ASSERT_FALSE(text.empty()) << "no table for language " << entry.language;
        for (std::string_view term : entry.terms)
            EXPECT_NE(text.find(term), std::string::npos)
                << "table " << entry.language << " never says \"" << term << "\"";
    }
}

}  // namespace
