#pragma once

#include <cstddef>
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
// that says what it needs. The workbench keeps the field, as its own member
// where `input` names one, else in its table of typed values, and the note
// (see kod::typed_field), so a new test needs no member there.
struct TypedInput {
    std::string_view field;  // the workbench's field, by its registered name
    std::string_view label;
    platform::InputField kod::*input;
    std::string_view note_field;  // the note's field, by its registered name
    TypedValue kind;
};

// One test of the workbench, in one place: its definition, in a file of its
// own under definitions/, with the texts that are its own. The test list,
// the runner table, the panels, their registration, the layout's test
// section, the method line, the plots beside the report, the run-all
// sequence and the command line are all made from these definitions. The
// workbench keeps a panel for each (see kod::test_panel) and registers its
// runner under its name, so a test needs no member of its own there.
struct WorkbenchTest {
    std::string_view list_name;  // its entry in the test list
    std::string_view runner;     // the operation that runs it
    RunStatus (*run)(kod& workbench);
    std::string_view panel;  // its panel, by its registered name
    // How many selected data sets it takes; none for a test of typed values.
    std::optional<Requirement> data_sets;
    std::span<const TypedInput> inputs;
    // The guide page on the test; empty while there is none.
    std::string_view guide_page;
    // How the method line says where p came from; null for a test whose
    // report has no p (or whose line is its own).
    const Method* p_source = nullptr;
    // What stands beside its report.
    PlotKind plot = PlotKind::DataSets;
    // Its place in the run-all sequence (1 runs first); 0 when run-all
    // leaves it out.
    int run_all_place = 0;
    // A further guide page whose link opens its panel (the page on a variant
    // of the test); empty while there is none.
    std::string_view further_guide_page = {};
};

namespace definitions {

// The definitions whose runners report under them from the runner files.
extern const WorkbenchTest kDescriptiveStatistics, kKolmogorovSmirnov, kZTest, kSignTest, kStudentT,
    kPairedStudentT, kOneWayAnova, kChiSquare, kMannWhitney, kWilcoxonSignedRank, kKruskalWallis,
    kPearson, kSpearman, kKendall, kLinearRegression;

}  // namespace definitions

// In the order of the test list.
std::span<const WorkbenchTest> workbench_tests();
// Its place in the test list.
std::size_t position_of(const WorkbenchTest& test);
// Every test's typed values, in the order of the test list.
std::span<const TypedInput> typed_inputs();
// The place of a typed value among them, by its field's name.
std::size_t typed_position(std::string_view field);
const WorkbenchTest* find_test(std::string_view runner);
// The tests run-all runs, in its order.
std::span<const WorkbenchTest* const> run_all_tests();

}  // namespace workbench
