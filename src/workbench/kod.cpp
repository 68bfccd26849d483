/*
 * Builds the workbench from the table of tests and looks after its rows, its test panels and the
 * emptying of the report. The constructor creates panels and typed fields first, then the test
 * entries that point at them. setup runs later and either keeps a restored screen or starts with
 * one row and a filled test list. Tests, panels and entries share one order, so a test's position
 * in the table is enough to find its panel.
 */
#include "workbench/kod.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/number_culture.h"
#include "workbench/number_list.h"
#include "workbench/selection_fit.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// The count goes on past the largest 32-bit number as two's complement
// does: 2147483647 is followed by -2147483648. Unsigned arithmetic wraps by
// definition, and the conversion back is modular.
std::int32_t next_row_number(std::int32_t number) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + 1u);
}

}  // namespace

// Both pointers are null in a default-made entry; kod's constructor sets them, and an entry
// without them must not be run.
RunStatus TestEntry::run() {
    return runs(*workbench);
}

kod::kod(platform::ScreenContext& context) : context_(context) {
    // A change the container reports marks the draft as stale through rows_edited.
    deg_parent.observe([this] { rows_edited(); });
    for (std::size_t i = 0; i < workbench_tests().size(); ++i)
        test_panel_table_.emplace_back(false);
    for (const TypedInput& typed : typed_inputs()) {
        // An input with a member pointer uses that field of kod; the others get a field of their
        // own in the table. The table is a deque, so adding more at its end leaves the addresses
        // stored here valid.
        typed_fields_.push_back(typed.input ? &(this->*typed.input)
                                            : &typed_field_table_.emplace_back());
        typed_notes_.emplace_back();
    }
    watch_typed_values();
    if (context_.culture.decimal_separator() == ",") csv_culture_choice.show();
    for (const WorkbenchTest& test : workbench_tests()) {
        TestEntry entry;
        entry.name = std::string(test.list_name);
        entry.runner = std::string(test.runner);
        entry.panel_name = std::string(test.panel);
        entry.guide_page = std::string(test.guide_page);
        if (test.data_sets) entry.needs = std::string(needs_of(*test.data_sets));
        if (test.data_sets) entry.needs_word = needs_word_of(*test.data_sets);
        entry.panel = &test_panel_at(position_of(test));
        // The entry points back at this object, which works because kod can be neither copied nor
        // moved.
        entry.workbench = this;
        entry.runs = test.run;
        // The inputs are found by field name among the typed values of all tests, so typed_fields_
        // has to be complete before this loop.
        for (const TypedInput& input : test.inputs)
            entry.inputs.push_back(TypedInputEntry{
                std::string(input.field), std::string(input.label), std::string(input.note_field),
                &typed_field(typed_position(input.field))});
        tests.push_back(std::move(entry));
    }
}

// A screen the host kept comes back as it was left; a first visit starts
// with one row and offers the draft of an earlier run, if there is one.
void kod::setup() {
    // Only the presence of the key counts here, not its value.
    if (context_.settings.has_int(texts::kAgreementKey)) {
        soz_panel.hide();
        use_panel.hide();
    }
    const bool kept = restore_kept_state();
    if (!kept) {
        dekle();
        listelea();
    }
    u1.set_text(std::string(texts::kDataFolderPrefix) + std::string(texts::kLineBreak) +
                context_.data_folder.path());
    u2.set_text(u1.text());
    if (!kept) offer_draft();
    explain_typed_values();
    explain_saved_names();
    follow_save_name();
}

// The row takes the current number before it advances, so a fresh workbench names its first row
// with 1 and leaves dsira at 2.
void kod::dekle() {
    make_row(std::string(texts::kRowNamePrefix) + std::to_string(dsira), deg_go.values_text);
    dsira = next_row_number(dsira);
}

// The values field keeps the template's text unless the row is given one.
DataSetRow& kod::make_row(std::string name, std::string values) {
    auto row = std::make_unique<DataSetRow>(deg_go, context_.objects);
    row->fields.ad.set_text(std::move(name));
    if (values != row->fields.veri.text()) row->fields.veri.set_text(std::move(values));
    // The container takes ownership and row is null afterwards, so the code below goes through the
    // returned reference.
    DataSetRow& made = deg_parent.add(std::move(row), kRowMarker);
    // Name first, then values: while rows are only appended, row k has its fields at 2k and 2k+1,
    // the third row at 4 and 5.
    textler.push_back(&made.fields.ad);
    textler.push_back(&made.fields.veri);
    return made;
}

// test_sec finds the chosen test by comparing this same list_name, so the option text must stay
// identical to it.
void kod::listelea() {
    std::vector<std::string> entries;
    for (const WorkbenchTest& test : workbench_tests()) entries.emplace_back(test.list_name);
    testler.set_options(std::move(entries));
}

// A choice that matches no test changes nothing: the panel shown and its note stay.
void kod::test_sec() {
    std::string_view chosen = testler.selected_text();
    for (const WorkbenchTest& test : workbench_tests()) {
        if (test.list_name == chosen) {
            // Hiding comes first, since pgizle would also hide the panel shown on the next line.
            pgizle();
            test_panel_at(position_of(test)).show();
            // The note was about the test shown before.
            run_note.set_text("");
            explain_selection();
            return;
        }
    }
}

void kod::pgizle() {
    for (platform::Panel* panel : test_panels()) panel->hide();
}

// The pointers lead to the workbench's own panels, so they must not be deleted or outlive it.
std::vector<platform::Panel*> kod::test_panels() {
    std::vector<platform::Panel*> panels;
    for (platform::Panel& panel : test_panel_table_) panels.push_back(&panel);
    return panels;
}

platform::Panel* kod::test_panel(std::string_view name) {
    const std::span<const WorkbenchTest> all = workbench_tests();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].panel == name) return &test_panel_at(i);
    }
    return nullptr;
}

// The method text, last runner and run records describe the runs in the report, so they are
// emptied with it. The rows, the selection and the result number sira stay.
void kod::sonucsil() {
    sonuc.set_text("");
    run_note.set_text("");
    run_all_note.set_text("");
    method_text.set_text("");
    last_run.clear();
    run_records.clear();
    kayitadi.set_text("");
}

void kod::ilkyaz() {
    // Index 1 is the second selected set, so both lists need two entries; with fewer, deneme keeps
    // its old text.
    if (veriler.size() < 2 || ad.size() < 2) return;
    deneme.set_text(veriler[1].str() + "  " + ad[1]);
}

// The value is rounded before it is formatted, so 0.123456 becomes 0.1235, written with the
// culture's decimal separator.
std::string kod::yuvarlayaz(std::string_view on, double degerim) const {
    std::string line(texts::kLineBreak);
    line += on;
    line += ' ';
    line += context_.culture.format_general(platform::round_to_four_places(degerim));
    return line;
}

std::vector<double> kod::veri_hizli(std::string_view metin) {
    return read_number_list(metin);
}

std::vector<std::string> kod::missing_hizli(std::string_view metin) {
    return missing_tokens(metin);
}

}  // namespace workbench
