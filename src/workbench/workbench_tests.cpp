/*
 * Holds the table that describes the workbench's tests, and the lookups over it. A row ties the
 * texts and registered names of a test to the members of `kod` that run it, show its panel and
 * hold its typed values. Callers get views into static data, either the rows themselves or the
 * typed values of all rows in one list, so nothing has to be freed or copied.
 */
#include "workbench/workbench_tests.h"

#include <vector>

#include "workbench/texts.h"

namespace workbench {
namespace {

using enum TypedValue;

// Rows of `kTests` keep spans over this array and the two after it, so these must stay at
// namespace scope, where they live as long as the table.
constexpr TypedInput kZInputs[] = {
    {"zm", texts::kPopulationMeanLabel, &kod::zm, "zm_note", &kod::zm_note, Number},
    {"zv", texts::kPopulationDeviationLabel, &kod::zv, "zv_note", &kod::zv_note, Number},
};
constexpr TypedInput kSignInputs[] = {
    {"singin", texts::kReferenceMedianLabel, &kod::singin, "singin_note", &kod::singin_note,
     Median},
};
constexpr TypedInput kChiSquareInputs[] = {
    {"at", texts::kATrueLabel, &kod::at, "at_note", &kod::at_note, Count},
    {"af", texts::kAFalseLabel, &kod::af, "af_note", &kod::af_note, Count},
    {"bt", texts::kBTrueLabel, &kod::bt, "bt_note", &kod::bt_note, Count},
    {"bf", texts::kBFalseLabel, &kod::bf, "bf_note", &kod::bf_note, Count},
};

using enum Requirement;

// The order here is the order of the test list, and it also sets the order of the typed values.
// Empty braces near the end of a row mean no typed values or no guide page. The chi-square row has
// `nullopt` for its data sets because it works on four typed counts.
constexpr WorkbenchTest kTests[] = {
    {texts::kDescriptiveStatisticsEntry,
     "Descriptivestatistics",
     &kod::Descriptivestatistics,
     "DescriptiveStatistics_panel",
     &kod::DescriptiveStatistics_panel,
     ExactlyOne,
     {},
     {}},
    {texts::kKolmogorovSmirnovEntry,
     "KolmogorovSmirnovTest",
     &kod::KolmogorovSmirnovTest,
     "KolmogorovSmirnovTest_panel",
     &kod::KolmogorovSmirnovTest_panel,
     ExactlyOne,
     {},
     {}},
    {texts::kZTestEntry,
     "ZTest",
     &kod::ZTest,
     "ZTest_panel",
     &kod::ZTest_panel,
     ExactlyOne,
     kZInputs,
     {}},
    {texts::kSignTestEntry, "SignTest", &kod::SignTest, "sign_panel", &kod::sign_panel, ExactlyOne,
     kSignInputs, "1_nonpar"},
    {texts::kStudentTEntry,
     "StudentTTest",
     &kod::StudentTTest,
     "StudentTTest_panel",
     &kod::StudentTTest_panel,
     ExactlyTwo,
     {},
     "2_par"},
    {texts::kPairedStudentTEntry,
     "PairedStudentTTest",
     &kod::PairedStudentTTest,
     "PairedStudentTTest_panel",
     &kod::PairedStudentTTest_panel,
     ExactlyTwo,
     {},
     "2b_par"},
    {texts::kOneWayAnovaEntry,
     "OneWayAnovaTest",
     &kod::OneWayAnovaTest,
     "OneWayAnovaTest_panel",
     &kod::OneWayAnovaTest_panel,
     TwoOrMore,
     {},
     "3_par"},
    {texts::kChiSquareEntry, "Ki_kare", &kod::Ki_kare, "ki_kare_panel", &kod::ki_kare_panel,
     std::nullopt, kChiSquareInputs, "2_kat"},
    {texts::kMannWhitneyEntry,
     "MannWhitneyTest",
     &kod::MannWhitneyTest,
     "MannWhitneyTest_panel",
     &kod::MannWhitneyTest_panel,
     ExactlyTwo,
     {},
     "2_nonpar"},
    {texts::kWilcoxonSignedRankEntry,
     "WilcoxonSignedRankTest",
     &kod::WilcoxonSignedRankTest,
     "WilcoxonSignedRankTest_panel",
     &kod::WilcoxonSignedRankTest_panel,
     ExactlyTwo,
     {},
     "2b_nonpar"},
    {texts::kKruskalWallisEntry,
     "KruskalWallisTest",
     &kod::KruskalWallisTest,
     "KruskalWallisTest_panel",
     &kod::KruskalWallisTest_panel,
     TwoOrMore,
     {},
     "3_nonpar"},
    {texts::kPearsonEntry,
     "PearsonRTest",
     &kod::PearsonRTest,
     "PearsonRTest_panel",
     &kod::PearsonRTest_panel,
     ExactlyTwo,
     {},
     "il_par"},
    {texts::kSpearmanEntry,
     "SpearmanRhoTest",
     &kod::SpearmanRhoTest,
     "SpearmanRhoTest_panel",
     &kod::SpearmanRhoTest_panel,
     ExactlyTwo,
     {},
     "il_nonpar"},
    {texts::kKendallEntry,
     "KendallTauTest",
     &kod::KendallTauTest,
     "KendallTauTest_panel",
     &kod::KendallTauTest_panel,
     ExactlyTwo,
     {},
     {}},
    {texts::kRegressionEntry,
     "LinearRegression",
     &kod::LinearRegression,
     "LinearRegression_panel",
     &kod::LinearRegression_panel,
     ExactlyTwo,
     {},
     "il_bas_reg"},
};

}  // namespace

std::span<const WorkbenchTest> workbench_tests() {
    return kTests;
}

// Positions follow the table: zm 0, zv 1, singin 2, then at, af, bt and bf from 3 to 6. A new
// input in an earlier row shifts the later ones, which matters to whoever stores values by
// position.
std::span<const TypedInput> typed_inputs() {
    // Built once, on the first call, and not changed afterwards, so spans given out earlier stay
    // valid.
    static const std::vector<TypedInput> all = [] {
        std::vector<TypedInput> made;
        for (const WorkbenchTest& test : kTests)
            made.insert(made.end(), test.inputs.begin(), test.inputs.end());
        return made;
    }();
    return all;
}

// Matches the operation's name exactly, case included: "ZTest" finds the third row. A name without
// a row gives null, so callers have to check; a found pointer stays valid throughout the program.
const WorkbenchTest* find_test(std::string_view runner) {
    for (const WorkbenchTest& test : kTests) {
        if (test.runner == runner) return &test;
    }
    return nullptr;
}

}  // namespace workbench
