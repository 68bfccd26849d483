#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/controls.h"
#include "workbench/input_notes.h"
#include "workbench/kod.h"
#include "workbench/method_line.h"
#include "workbench/plot_data.h"
#include "workbench/run_frame.h"

namespace workbench {

// A value the user types for a test, beside its name, with the line under it
// that says what it needs.
struct TypedInput {
    std::string_view field;  // the workbench's field, by its registered name
    std::string_view label;
    platform::InputField kod::*input;
    std::string_view note_field;  // the note's field, by its registered name
    platform::TextLabel kod::*note;
    TypedValue kind;
};

// One test of the workbench, in one place: its definition, in a file of its
// own under definitions/. The test list, the runner table, the panels, their
// registration, the layout's test section, the method line, the plots beside
// the report, the run-all sequence and the command line are all made from
// these definitions.
struct WorkbenchTest {
    std::string_view list_name;  // its entry in the test list
    std::string_view runner;     // the operation that runs it
    RunStatus (kod::*run)();
    std::string_view panel;  // the panel field, by its registered name
    platform::Panel kod::*panel_field;
    // How many selected data sets it takes; none for a test of typed values.
    std::optional<Requirement> data_sets;
    std::span<const TypedInput> inputs;
    // The guide page on the test; empty while there is none.
    std::string_view guide_page;
    // How the method line says where p came from; none for a test whose
    // report has no p (or whose line is its own).
    std::optional<Method> p_source;
    // What stands beside its report.
    PlotKind plot = PlotKind::DataSets;
    // Its place in the run-all sequence (1 runs first); 0 when run-all
    // leaves it out.
    int run_all_place = 0;
};

// In the order of the test list.
std::span<const WorkbenchTest> workbench_tests();
// Every test's typed values, in the order of the test list.
std::span<const TypedInput> typed_inputs();
const WorkbenchTest* find_test(std::string_view runner);
// The test that `run` runs.
const WorkbenchTest* find_test(RunStatus (kod::*run)());
// The test whose method line reads `method`.
const WorkbenchTest* find_test(Method method);
// The tests run-all runs, in its order.
std::span<const WorkbenchTest* const> run_all_tests();

}  // namespace workbench
