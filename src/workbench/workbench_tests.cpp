#include "workbench/workbench_tests.h"

#include <algorithm>
#include <array>
#include <vector>

#include "workbench/repeated_measures_tests.h"
#include "workbench/check_runners.h"
#include "workbench/count_table_tests.h"

namespace workbench {

// The regressions report from their own runner file.
namespace definitions {
extern const WorkbenchTest kMultipleRegression, kLogisticRegression;
}  // namespace definitions

namespace {

// The test list, in its order. Each definition is in its own file under
// definitions/; one that no runner file reports under is declared here,
// beside its entry, rather than in the header.
constexpr std::array kList = {
    &definitions::kDescriptiveStatistics,
    &definitions::kKolmogorovSmirnov,
    &definitions::kZTest,
    &definitions::kSignTest,
    &definitions::kStudentT,
    &definitions::kPairedStudentT,
    &definitions::kOneWayAnova,
    &definitions::kChiSquare,
    &definitions::kMannWhitney,
    &definitions::kWilcoxonSignedRank,
    &definitions::kKruskalWallis,
    &definitions::kPearson,
    &definitions::kSpearman,
    &definitions::kKendall,
    &definitions::kLinearRegression,
    // The analyses of counts.
    &definitions::kGoodnessOfFit,
    &definitions::kMcNemar,
    &definitions::kIndependence,
    &definitions::kCochranQ,
    &definitions::kRepeatedMeasuresAnova,
    &definitions::kFriedman,
    &definitions::kShapiroWilk,
    &definitions::kLevene,
    &definitions::kWelchT,
    &definitions::kWelchAnova,
    &definitions::kTukeyHsd,
    &definitions::kPairwiseWilcoxon,
    &definitions::kPairwiseSignedRank,
    &definitions::kPairwisePairedT,
    &definitions::kMultipleRegression,
    &definitions::kLogisticRegression,
};

}  // namespace

std::span<const WorkbenchTest> workbench_tests() {
    // The definitions themselves, in list order, for callers that go over
    // them as one range.
    static const std::vector<WorkbenchTest> all([] {
        std::vector<WorkbenchTest> made;
        made.reserve(kList.size());
        for (const WorkbenchTest* test : kList) made.push_back(*test);
        return made;
    }());
    return all;
}

std::span<const TypedInput> typed_inputs() {
    static const std::vector<TypedInput> all = [] {
        std::vector<TypedInput> made;
        for (const WorkbenchTest& test : workbench_tests())
            made.insert(made.end(), test.inputs.begin(), test.inputs.end());
        return made;
    }();
    return all;
}

std::size_t position_of(const WorkbenchTest& test) {
    const std::span<const WorkbenchTest> all = workbench_tests();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].runner == test.runner) return i;
    }
    return all.size();
}

std::size_t typed_position(std::string_view field) {
    const std::span<const TypedInput> all = typed_inputs();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].field == field) return i;
    }
    return all.size();
}

const WorkbenchTest* find_test(std::string_view runner) {
    for (const WorkbenchTest& test : workbench_tests()) {
        if (test.runner == runner) return &test;
    }
    return nullptr;
}

std::span<const WorkbenchTest* const> run_all_tests() {
    static const std::vector<const WorkbenchTest*> order = [] {
        std::vector<const WorkbenchTest*> made;
        for (const WorkbenchTest& test : workbench_tests())
            if (test.run_all_place > 0) made.push_back(&test);
        std::ranges::stable_sort(made, {}, &WorkbenchTest::run_all_place);
        return made;
    }();
    return order;
}

}  // namespace workbench
