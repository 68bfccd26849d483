#include "workbench/workbench_tests.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "behaviour_registry.h"
#include "platform/memory_services.h"
#include "support/workbench_fixture.h"
#include "workbench/method_line.h"
#include "workbench/plot_data.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::Requirement;
using workbench::WorkbenchTest;

// Values every test takes: of numbers, or of 0/1 for the tests that read
// 0/1 values (four of them: McNemar reads a single set as its four counts).
const char* const* sample_values(const WorkbenchTest& test) {
    static const char* const numbers[] = {"1 2 3 4 5 6", "2 1 4 3 6 5", "3 5 4 7 6 9"};
    static const char* const binary[] = {"1 0 1 1", "0 1 1 0", "1 1 0 0"};
    // A logistic outcome of 0s and 1s, then its predictors.
    static const char* const outcome[] = {"0 1 0 0 1 1", "2 1 4 3 6 5", "3 5 4 7 6 9"};
    for (std::string_view runner : {"McNemarTest", "CochranQTest"})
        if (test.runner == runner) return binary;
    if (test.runner == "LogisticRegression") return outcome;
    return numbers;
}

// How many data sets a test takes at least.
int fewest_sets(const WorkbenchTest& test) {
    if (!test.data_sets) return 0;
    switch (*test.data_sets) {
        case Requirement::ExactlyOne:
        case Requirement::OneOrTwo:
        case Requirement::OneOrMore:
            return 1;
        case Requirement::ExactlyTwo:
        case Requirement::TwoOrMore:
            break;
    }
    return 2;
}

// Whether the runner wrote a report (a header rule) for `sets` selected data
// sets; the typed values given are ones every test reads.
// The tests of 0/1 values (and of counts) take the second list of values.
bool reports_with(const WorkbenchTest& test, int sets) {
    WorkbenchScreen screen;
    const char* const* values = sample_values(test);
    for (int i = 0; i < sets; ++i) screen.add_selected("g" + std::to_string(i), values[i]);
    for (const char* cell : {"zm", "zv", "singin", "at", "af", "bt", "bf"})
        workbench::find_input_field(screen.kod(), cell)->set_text("3");
    test.run(screen.kod());
    return screen.kod().sonuc.text().find("---------") != std::string::npos;
}

// Each test's row says how many data sets its runner takes: with that many
// it reports, with one fewer (or, for an exact count, one more) it does not.
TEST(WorkbenchTests, EachRowTellsHowManyDataSetsItsRunnerTakes) {
    for (const WorkbenchTest& test : workbench::workbench_tests()) {
        SCOPED_TRACE(std::string(test.runner));
        if (!test.data_sets) {
            EXPECT_TRUE(reports_with(test, 0));
            EXPECT_FALSE(test.inputs.empty()) << "a test of no data set reads typed values";
            continue;
        }
        const int needed = fewest_sets(test);
        EXPECT_TRUE(reports_with(test, needed));
        EXPECT_FALSE(reports_with(test, needed - 1));
        const bool one_or_two = *test.data_sets == Requirement::OneOrTwo;
        if (one_or_two) {
            EXPECT_TRUE(reports_with(test, 2));
            EXPECT_FALSE(reports_with(test, 3));
        } else {
            EXPECT_EQ(reports_with(test, needed + 1), *test.data_sets == Requirement::TwoOrMore ||
                                                          *test.data_sets == Requirement::OneOrMore);
        }
    }
}

// A completed run leaves its runner's name as the last run, so the plots
// beside the report and the method line find the definition it came from;
// no two definitions share a runner, a method or a run-all place.
TEST(WorkbenchTests, EachDefinitionIsFoundByItsRunnerItsMethodAndItsRunAllPlace) {
    std::set<std::string_view> runner_names;
    std::set<int> places;
    for (const WorkbenchTest& test : workbench::workbench_tests()) {
        SCOPED_TRACE(std::string(test.runner));
        EXPECT_TRUE(runner_names.insert(test.runner).second);
        WorkbenchScreen screen;
        // A test of one or two takes the two here: McNemar's single set is its
        // four counts.
        const bool one_or_two = test.data_sets == Requirement::OneOrTwo;
        const int sets = one_or_two ? 2 : fewest_sets(test);
        const char* const* values = sample_values(test);
        for (int i = 0; i < sets; ++i) screen.add_selected("g" + std::to_string(i), values[i]);
        for (const char* cell : {"zm", "zv", "singin", "at", "af", "bt", "bf"})
            workbench::find_input_field(screen.kod(), cell)->set_text("3");
        ASSERT_EQ(test.run(screen.kod()), workbench::RunStatus::Completed);
        EXPECT_EQ(screen.kod().last_run, test.runner);
        EXPECT_EQ(workbench::plot_kind_for(screen.kod().last_run), test.plot);
        // The record and the method line are kept under the test that ran.
        ASSERT_FALSE(screen.kod().run_records.empty());
        EXPECT_EQ(screen.kod().run_records.back().runner, test.runner);
        // A test with a p has a method line; the two-by-two table has its own.
        if (test.p_source) {
            EXPECT_FALSE(screen.kod().method_text.text().empty());
        }
        EXPECT_EQ(workbench::find_test(test.runner), &test);
        if (test.run_all_place > 0) {
            EXPECT_TRUE(places.insert(test.run_all_place).second);
        }
    }
    const auto order = workbench::run_all_tests();
    ASSERT_EQ(order.size(), places.size());
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->run_all_place, order[i]->run_all_place);
}

// The test list, the panels a choice shows, the runner table and the
// registered fields and operations all come from the rows, in their order.
TEST(WorkbenchTests, TheListPanelsRunnersAndRegistrationFollowTheRows) {
    WorkbenchScreen screen;
    workbench::kod& wb = screen.kod();
    const auto tests = workbench::workbench_tests();
    ASSERT_EQ(wb.testler.options().size(), tests.size());
    const platform::Registry& registry = hypotest::behaviour_registry();
    const platform::ClassInfo* info = registry.find("kod");
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const WorkbenchTest& test = tests[i];
        SCOPED_TRACE(std::string(test.runner));
        EXPECT_EQ(wb.testler.options()[i], test.list_name);
        EXPECT_EQ(workbench::runners()[i].name, test.runner);
        wb.testler.select(i);
        wb.test_sec();
        for (platform::Panel* panel : wb.test_panels())
            EXPECT_EQ(panel->is_shown(), panel == wb.test_panel(test.panel));
        EXPECT_NE(info->operation(test.runner), nullptr);
        const platform::FieldInfo* panel = info->field(test.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->kind, platform::FieldKind::Panel);
        EXPECT_EQ(panel->locate(&wb).target, wb.test_panel(test.panel));
        for (const workbench::TypedInput& input : test.inputs) {
            EXPECT_EQ(workbench::find_input_field(wb, input.field),
                      &wb.typed_field(workbench::typed_position(input.field)));
            ASSERT_NE(info->field(input.field), nullptr) << input.field;
            ASSERT_NE(info->field(input.note_field), nullptr) << input.note_field;
        }
    }
}

// The layout's test section reads each test through the workbench's entries:
// its texts, its panel, its typed values, and its run.
TEST(WorkbenchTests, TheLayoutsEntriesReachEachTestsControlsAndRunner) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    const platform::ClassInfo* info = registry.find("kod");
    platform::MemoryPlatform memory;
    platform::ObjectHandle object = info->make(memory.context());
    auto* wb = static_cast<workbench::kod*>(object.get());
    info->setup(object.get());
    platform::ObjectRef root{info, object.get()};
    auto show = [&](const std::string& path) {
        return platform::show_field(platform::resolve_field(registry, root, path), memory.culture);
    };
    const auto tests = workbench::workbench_tests();
    ASSERT_EQ(show("tests"), std::to_string(tests.size()));
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const WorkbenchTest& test = tests[i];
        const std::string at = "tests." + std::to_string(i) + ".";
        EXPECT_EQ(show(at + "name"), test.list_name);
        EXPECT_EQ(show(at + "runner"), test.runner);
        EXPECT_EQ(show(at + "panel_name"), test.panel);
        EXPECT_EQ(show(at + "guide_page"), test.guide_page);
        EXPECT_EQ(platform::resolve_field(registry, root, at + "panel").ref.target,
                  wb->test_panel(test.panel));
        ASSERT_EQ(show(at + "inputs"), std::to_string(test.inputs.size()));
        for (std::size_t k = 0; k < test.inputs.size(); ++k) {
            const std::string input = at + "inputs." + std::to_string(k) + ".";
            EXPECT_EQ(show(input + "field"), test.inputs[k].field);
            EXPECT_EQ(show(input + "label"), test.inputs[k].label);
            platform::set_field(platform::resolve_field(registry, root, input + "value"), "4.5");
            EXPECT_EQ(wb->typed_field(workbench::typed_position(test.inputs[k].field)).text(),
                      "4.5");
        }
    }
    // A test's run is its runner: the descriptive statistics with nothing
    // selected gives its one-data-set message.
    auto run = [&](const std::string& path) {
        auto resolved = platform::resolve_operation(registry, root, path);
        resolved.operation->run(resolved.owner.object, {}, memory.culture);
    };
    run("tests.0.run");
    EXPECT_EQ(wb->sonuc.text(), "\n#you must select 1 data set for this test!");
}

}  // namespace
