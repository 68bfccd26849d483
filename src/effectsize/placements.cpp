#include "effectsize/placements.h"

#include <algorithm>
#include <array>

#include "effectsize/texts.h"

namespace effectsize {
namespace {

using namespace texts;

// Medium and large cuts (Cohen, 1988): d 0.5 and 0.8; g 0.15 and 0.25;
// w, phi and r 0.3 and 0.5; eta squared .06 and .14. Kendall's W (and the
// eta squared of Cochran's Q, read like it) borrows 0.3 and 0.5 from r.
constexpr double kDMedium = 0.5, kDLarge = 0.8;
constexpr double kGMedium = 0.15, kGLarge = 0.25;
constexpr double kRMedium = 0.3, kRLarge = 0.5;
constexpr double kEtaMedium = 0.06, kEtaLarge = 0.14;

// Pages with two calculators list them next to each other.
const std::array<Placement, 18> kPlacements = {{
    {"1_par", "es_one_sample_2", {kT, kSmallN}, kDMedium, kDLarge, kDLarge, "d"},
    {"1_nonpar",
     "es_binom_2",
     {kObservedProportion, kHypothesisedProportion},
     kGMedium,
     kGLarge,
     kGLarge,
     "g"},
    // The page's measure is Cohen's w = sqrt(chi2 / N).
    {"1_kat", "es_ki_kare_coklu2", {kChiSquare, kN}, kRMedium, kRLarge, kRLarge, "w"},
    {"2_par", "es_stundet_3", {kT, kN1, kN2}, kDMedium, kDLarge, kDLarge, "d"},
    // The page's measure is r = Z / sqrt(N).
    {"2_nonpar", "es_wilks_2", {kZ, kN}, kRMedium, kRLarge, kRLarge, "r"},
    {"2_kat", "es_ki_kare2", {kChiSquare, kN}, kRMedium, kRLarge, kRLarge, "φ"},
    {"2b_par", "es_paired_2", {kT, kN}, kDMedium, kDLarge, kDLarge, "d"},
    // Its label writes r=Z/sqrt(N); the N it reads is the number of pairs.
    {"2b_nonpar", "es_wilks_2", {kZ, kPairs}, kRMedium, kRLarge, kRLarge, "r"},
    {"2b_kat",
     "es_mcnemar_2",
     {kObservedProportion, kHypothesisedProportion},
     kGMedium,
     kGLarge,
     kGLarge,
     "g"},
    {"3_par",
     "es_anova_2",
     {kBetweenSquares, kTotalSquares},
     kEtaMedium,
     kEtaLarge,
     kEtaLarge,
     "η²"},
    {"3_nonpar", "es_kruskal_2", {kH, kN}, kEtaMedium, kEtaLarge, kEtaLarge, "ε²"},
    {"3_kat", "es_ki_kare_coklu2", {kChiSquare, kSmallN}, kRMedium, kRLarge, kRLarge, "w"},
    {"3b_par", "es_ranova_1", {kPartialEtaSquared}, kEtaMedium, kEtaLarge, kEtaLarge, "ηp²"},
    {"3b_par",
     "es_kikare_yeni_3",
     {kConditionSquares, kAllSquares, kSubjectSquares},
     kEtaMedium,
     kEtaLarge,
     kEtaLarge,
     "ηp²"},
    {"3b_nonpar", "es_friedman_1", {kKendallW}, kRMedium, kRLarge, kRLarge, "W"},
    // Its third input is k - 1, used as entered.
    {"3b_kar", "es_cochran_3", {kQ, kN, kConditionsLessOne}, kRMedium, kRLarge, kRLarge, "η²_Q"},
    // A correlation is its own effect size: the sum of it alone.
    {"il_par", "hesapla", {kR}, kRMedium, kRLarge, kRLarge, "r"},
    {"il_nonpar", "hesapla", {kRho}, kRMedium, kRLarge, kRLarge, "r_s"},
}};

}  // namespace

std::size_t Placement::shown_inputs() const {
    return static_cast<std::size_t>(
        std::count_if(inputs.begin(), inputs.end(), [](std::string_view q) { return !q.empty(); }));
}

std::span<const Placement> placements() {
    return kPlacements;
}

std::span<const Placement> placements_of(std::string_view page) {
    auto same_page = [page](const Placement& p) { return p.page == page; };
    auto first = std::find_if(kPlacements.begin(), kPlacements.end(), same_page);
    auto last = std::find_if_not(first, kPlacements.end(), same_page);
    return {first, last};
}

}  // namespace effectsize
