/*
 * Registers the workbench's classes with the platform's registry, tying names to members and
 * member functions. register_classes runs the six helpers, with classes used as elements or link
 * targets ahead of those that name them: "typed_input" before "test_entry", both before "kod", and
 * "kod" before the three classes that link to it. Many names are written out, while the panels,
 * typed values and runners come from loops over the test and runner tables. make_workbench, handed
 * over as the maker of "kod", builds the object with its level choices and enters it in the
 * screen's directory.
 */
#include "workbench/workbench_registration.h"

#include <memory>

#include "workbench/follow_ups.h"
#include "workbench/guide_link.h"
#include "workbench/import_preview.h"
#include "workbench/kod.h"
#include "workbench/runners.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {
namespace {

// The workbench as its screen makes it: found by the rows through its marker
// while it lives, with the significance levels the layout offers.
platform::ObjectHandle make_workbench(platform::ScreenContext& context) {
    // The pointer passes to the ObjectHandle returned below, whose deleter frees it; nothing else
    // here deletes it.
    auto* made = new kod(context);
    made->deg_go.indicator_text = std::string(texts::kDeselectedIndicator);
    std::vector<std::string> levels;
    std::size_t chosen = 0;
    for (const auto& level : texts::kAlphaLevels) {
        // Taken before the level is appended, the size is the index that level is about to get: if
        // the third level is the default, two are in the list and chosen becomes 2. With no match
        // it stays 0, the first level.
        if (level.option == texts::kDefaultAlpha) chosen = levels.size();
        levels.emplace_back(level.option);
    }
    // The options go in before the choice, since chosen is an index into them.
    made->alfa.set_options(std::move(levels));
    made->alfa.select(chosen);
    context.objects.put(kWorkbenchMarker, *made);
    // The deleter keeps a plain pointer to the directory, so the directory must outlive each
    // handle made from it.
    platform::ObjectDirectory* objects = &context.objects;
    return platform::ObjectHandle(made, [objects](void* object) {
        // The entry is removed only while the marker still leads to this object. If it has come to
        // lead to another workbench by then, that one must stay findable, so it is left alone.
        if (objects->find<kod>(kWorkbenchMarker) == object) objects->remove(kWorkbenchMarker);
        // The handle carries a void pointer; the cast has to name the type made above, or the
        // wrong destructor would run.
        delete static_cast<kod*>(object);
    });
}

// The class name "sayvever" is given again for the elements of deg_parent and degs in
// register_workbench, so the spellings must stay alike.
void register_row_toggle(platform::Registry& registry) {
    registry.add<sayvever>("sayvever")
        .field("gosterge", &sayvever::gosterge)
        .field("al", &sayvever::al)
        .field("ad", &sayvever::ad)
        .field("onay", &sayvever::onay)
        .field("summary", &sayvever::summary)
        .field("warning", &sayvever::warning)
        .field("categorical", &sayvever::categorical)
        .op("bul", &sayvever::bul)
        .op("degis", &sayvever::degis)
        .op("ekle", &sayvever::ekle)
        .op("sil", &sayvever::sil)
        .op("type_values", &sayvever::type_values);
}

// The tests as the layout's test section shows them.
void register_test_entries(platform::Registry& registry) {
    // "inputs" below names this class for its elements; a change of the name has to be made in
    // both places.
    registry.add<TypedInputEntry>("typed_input")
        .constant("field", &TypedInputEntry::field)
        .constant("label", &TypedInputEntry::label)
        .constant("note", &TypedInputEntry::note)
        .field("value", &TypedInputEntry::value);
    // Hands out the element's own address as a void pointer. The type is lost on the way, so the
    // compiler cannot check that the class name passed beside it is the right one.
    auto itself = [](TypedInputEntry& input) -> void* { return &input; };
    registry.add<TestEntry>("test_entry")
        .constant("name", &TestEntry::name)
        .constant("runner", &TestEntry::runner)
        .constant("panel_name", &TestEntry::panel_name)
        .constant("guide_page", &TestEntry::guide_page)
        .field("needs", &TestEntry::needs)
        .field("panel", &TestEntry::panel)
        .fixed_objects("inputs", &TestEntry::inputs, "typed_input", itself)
        .op("run", &TestEntry::run);
}

// Fills one builder in stages: members with written-out names, then the panels and typed values of
// the tests, then the runners. The string is the registered name and the pointer beside it what it
// reaches, so a member can be renamed without changing the name.
void register_workbench(platform::Registry& registry) {
    // The lists hold DataSetRow, but the class named beside this accessor is that of the toggle
    // inside, so it must give the address of row.toggle. The row's own address would be taken for
    // a toggle.
    auto toggle_of = [](DataSetRow& row) -> void* { return &row.toggle; };
    auto builder = registry.add<kod>("kod");
    // The builder stays in a variable because the loops further down go on adding to it.
    builder.make(make_workbench)
        .setup(&kod::setup)
        .frame_end(&kod::frame_end)
        .field("sonuc", &kod::sonuc)
        .field("method_text", &kod::method_text)
        .field("last_run", &kod::last_run)
        .field("deneme", &kod::deneme)
        .field("secim_kutusu", &kod::secim_kutusu)
        .field("u1", &kod::u1)
        .field("u2", &kod::u2)
        .field("veriler", &kod::veriler)
        .field("ad", &kod::ad)
        .field("soz_panel", &kod::soz_panel)
        .field("use_panel", &kod::use_panel)
        .field("testler", &kod::testler)
        .objects("deg_parent", &kod::deg_parent, "sayvever", toggle_of)
        .field("textler", &kod::textler)
        .objects("degs", &kod::degs, "sayvever", toggle_of)
        .field("dsira", &kod::dsira)
        .field("sira", &kod::sira)
        .field("kayitadi", &kod::kayitadi)
        .field("Maindropdown", &kod::Maindropdown)
        .field("dad", &kod::dad)
        .field("alfa", &kod::alfa)
        .field("sonuc_paneli", &kod::sonuc_paneli)
        .field("draft_panel", &kod::draft_panel)
        .field("draft_question", &kod::draft_question)
        .field("replace_panel", &kod::replace_panel)
        .field("replace_question", &kod::replace_question)
        .field("save_control", &kod::save_control)
        .field("saved_names_note", &kod::saved_names_note)
        .field("import_note", &kod::import_note)
        .field("saved_reports", &kod::saved_reports)
        .field("opened_report", &kod::opened_report)
        .field("run_note", &kod::run_note)
        .field("results_line", &kod::results_line)
        .field("results_warning", &kod::results_warning)
        .field("results_note", &kod::results_note)
        .field("run_all_note", &kod::run_all_note)
        .field("selection_needs", &kod::selection_needs)
        .field("undo_panel", &kod::undo_panel)
        .field("undo_message", &kod::undo_message)
        .field("undo_offers", &kod::undo_offers)
        .op("dekle", &kod::dekle)
        .op("listelea", &kod::listelea)
        .op("test_sec", &kod::test_sec)
        .op("select_fitting_rows", &kod::select_fitting_rows)
        .op("give_needs_words", &kod::give_needs_words)
        .op("give_question_words", &kod::give_question_words)
        .op("pgizle", &kod::pgizle)
        .op("sonucsil", &kod::sonucsil)
        .op("ilkyaz", &kod::ilkyaz)
        .op("yuvarlayaz", &kod::yuvarlayaz)
        .op("veri_hizli", &kod::veri_hizli)
        .op("missing_hizli", &kod::missing_hizli)
        .op("testyorumk", &kod::testyorumk)
        .op("testyorumi", &kod::testyorumi)
        .op("testyorumn", &kod::testyorumn)
        .op("yazilankaydet", &kod::yazilankaydet)
        .op("otokaydet2", &kod::otokaydet2)
        .op("listele", &kod::listele)
        .op("secileniac", &kod::secileniac)
        .op("otoac2", &kod::otoac2)
        .op("otoac2e", &kod::otoac2e)
        .op("otoac2dialog", &kod::otoac2dialog)
        .op("sonuckaydet", &kod::sonuckaydet)
        .op("siraal", &kod::siraal)
        .op("sozlesme_kayit", &kod::sozlesme_kayit)
        .op("otokaydet2e", &kod::otokaydet2e)
        .op("excelicerik", &kod::excelicerik)
        .op("kaydet", &kod::kaydet)
        .op("ac", &kod::ac)
        .op("restore_draft", &kod::restore_draft)
        .op("discard_draft", &kod::discard_draft)
        .op("replace_confirmed", &kod::replace_confirmed)
        .op("replace_cancelled", &kod::replace_cancelled)
        .op("export_sheet", &kod::export_sheet)
        .op("open_data_folder", &kod::open_data_folder)
        .op("delete_row", &kod::delete_row)
        .op("import_sheet", &kod::import_sheet)
        .op("import_unreadable", &kod::import_unreadable)
        .op("paste_sets", &kod::paste_sets)
        .op("list_reports", &kod::list_reports)
        .op("open_report", &kod::open_report)
        .op("copy_report", &kod::copy_report)
        .op("give_results_style", &kod::give_results_style)
        .op("copy_results_line", &kod::copy_results_line)
        .op("clear_report", &kod::clear_report)
        .op("undo", &kod::undo)
        .op("hide_undo", &kod::hide_undo);
    // The data sets exported as a workbook or as comma-separated text.
    builder.field("csv_in_culture", &kod::csv_in_culture)
        .field("csv_culture_choice", &kod::csv_culture_choice)
        .op("export_sets_xlsx", &kod::export_sets_xlsx)
        .op("export_sets_csv", &kod::export_sets_csv);
    // Each test's panel, typed values and runner, and the run-all sequence,
    // from the tests' rows: a test added there is reachable from the screen
    // and the command line at once.
    for (const WorkbenchTest& test : workbench_tests()) {
        // A panel has no member of its own in kod that a pointer could name, so it is registered
        // through an accessor that finds it by its test's place in the list.
        builder.field_through<platform::Panel>(
            std::string(test.panel),
            [position = position_of(test)](kod& workbench) -> platform::Panel& {
                // The accessor keeps only the number, worked out once during registration:
                // kDescriptiveStatistics opens the list, so its panel is at 0. position_of
                // compares runner names and takes the first match, so two tests with one runner
                // name would share a panel.
                return workbench.test_panel_at(position);
            });
        // A test without typed values passes over this loop and registers its panel alone.
        for (const TypedInput& input : test.inputs) {
            // The place counts across the tests, not within this one: if the first two tests took
            // 2 and 3 values, the third test's first value would be at 5. The first match by field
            // name wins, so field names have to differ.
            const std::size_t position = typed_position(input.field);
            builder.field_through<platform::InputField>(
                std::string(input.field), [position](kod& workbench) -> platform::InputField& {
                    return workbench.typed_field(position);
                });
            builder.field_through<platform::TextLabel>(
                std::string(input.note_field), [position](kod& workbench) -> platform::TextLabel& {
                    // The note has the same place as its input, so one number serves both
                    // accessors.
                    return workbench.typed_note(position);
                });
        }
    }
    // Stands outside the test loop: the operation names come from the runner table's own entries,
    // not from WorkbenchTest::runner.
    for (const RunnerEntry& runner : runners()) builder.op(std::string(runner.name), runner.run);
    auto itself = [](TestEntry& entry) -> void* { return &entry; };
    // Each element is itself a TestEntry, so its own address is the right one here, unlike the
    // data-set rows above.
    builder.fixed_objects("tests", &kod::tests, "test_entry", itself);
}

// Two names here are close: "workbench" is a link to an object of the class "kod", while
// "workbench_link" is an ordinary field of GuideLink.
void register_guide_link(platform::Registry& registry) {
    registry.add<GuideLink>("GuideLink")
        .setup(&GuideLink::setup)
        .frame_end(&GuideLink::frame_end)
        .field("page", &GuideLink::page)
        .link("workbench", &GuideLink::workbench, "kod")
        .field("workbench_link", &GuideLink::workbench_link)
        .field("back_screen", &GuideLink::back_screen)
        .field("handed_report", &GuideLink::handed_report)
        .field("open_at_calculator", &GuideLink::open_at_calculator)
        .field("target", &GuideLink::target)
        .field("page_link", &GuideLink::page_link)
        .op("open_workbench", &GuideLink::open_workbench)
        .op("open_guide_page", &GuideLink::open_guide_page);
}

// Registers a frame_end step but, unlike GuideLink, no setup, so FollowUps cannot count on a
// registered setup call.
void register_follow_ups(platform::Registry& registry) {
    registry.add<FollowUps>("follow_ups")
        .frame_end(&FollowUps::frame_end)
        .link("workbench", &FollowUps::workbench, "kod")
        .field("phrases", &FollowUps::phrases)
        .field("check_offer", &FollowUps::check_offer)
        .field("compare_offer", &FollowUps::compare_offer)
        .field("findings", &FollowUps::findings)
        .op("check_assumptions", &FollowUps::check_assumptions)
        .op("compare_groups", &FollowUps::compare_groups);
}

// Registers the column class and the preview that lists such columns; "import_column" must read
// the same in both calls.
void register_import_preview(platform::Registry& registry) {
    registry.add<ImportColumnEntry>("import_column")
        .field("heading", &ImportColumnEntry::heading)
        .field("label", &ImportColumnEntry::label)
        .field("value_labels", &ImportColumnEntry::value_labels)
        .field("first_rows", &ImportColumnEntry::first_rows)
        .field("counts", &ImportColumnEntry::counts)
        .field("picked", &ImportColumnEntry::picked);
    auto itself = [](ImportColumnEntry& column) -> void* { return &column; };
    registry.add<ImportPreview>("import_preview")
        .frame_end(&ImportPreview::frame_end)
        .link("workbench", &ImportPreview::workbench, "kod")
        .field("panel", &ImportPreview::panel)
        .field("file_name", &ImportPreview::file_name)
        .field("note", &ImportPreview::note)
        .field("sheet_choice", &ImportPreview::sheet_choice)
        .field("sheets", &ImportPreview::sheets)
        .objects("columns", &ImportPreview::columns, "import_column", itself)
        .op("choose_sheet", &ImportPreview::choose_sheet)
        .op("take", &ImportPreview::take)
        .op("cancel", &ImportPreview::cancel)
        .op("give_words", &ImportPreview::give_words)
        .op("unreadable", &ImportPreview::unreadable);
}

}  // namespace

// A new class needs its helper called here; without the call its names do not reach the registry.
void register_classes(platform::Registry& registry) {
    register_row_toggle(registry);
    register_test_entries(registry);
    register_workbench(registry);
    register_guide_link(registry);
    register_follow_ups(registry);
    register_import_preview(registry);
}

}  // namespace workbench
