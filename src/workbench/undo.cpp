#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "workbench/kod.h"
#include "workbench/texts.h"

// Taking back a deleted row or a cleared report: the row comes back where it
// stood, with its texts and its place in the selection; the report comes
// back with everything beside it.
namespace workbench {

DeletedRow kod::row_as_it_stands(std::size_t position) const {
    const DataSetRow& row = deg_parent.at(position);
    DeletedRow step;
    step.position = position;
    step.name = row.fields.ad.text();
    step.values = row.fields.veri.shared_text();
    step.indicator = row.toggle.gosterge.text();
    step.colour = row.toggle.gosterge.colour();
    step.selected = row.toggle.onay;
    step.selection_before = secim_kutusu.text();
    if (!row.toggle.onay) return step;
    if (const std::optional<std::size_t> entry = own_entry(row.toggle)) {
        step.entry = DeletedRow::Entry{*entry, ad[*entry], veriler[*entry],
                                       selection_owners.rows().size() == ad.size()};
    }
    return step;
}

DataSetRow& kod::insert_row(std::size_t position, std::string name,
                            const platform::SharedText& values) {
    auto row = std::make_unique<DataSetRow>(deg_go, context_.objects);
    row->fields.ad.set_text(std::move(name));
    row->fields.veri.share_text(values);
    DataSetRow& made = deg_parent.insert(position, std::move(row), kRowMarker);
    const auto at = std::ptrdiff_t(std::min(2 * position, textler.size()));
    textler.insert(textler.begin() + at, {&made.fields.ad, &made.fields.veri});
    return made;
}

// Rows added or deleted since stand where they are: the row takes its old
// place among them as far as there are rows before it, and so does its entry
// in the selection lists.
void kod::restore_row(DeletedRow step) {
    const std::size_t position = std::min(step.position, deg_parent.size());
    DataSetRow& row = insert_row(position, std::move(step.name), step.values);
    if (step.entry) {
        const bool owned = step.entry->owned && selection_owners.rows().size() == ad.size();
        const std::size_t at = std::min({step.entry->position, ad.size(), veriler.size()});
        ad.insert(ad.begin() + std::ptrdiff_t(at), std::move(step.entry->name));
        veriler.insert(veriler.begin() + std::ptrdiff_t(at), std::move(step.entry->values));
        if (owned) selection_owners.inserted(at, &row.toggle);
    }
    row.toggle.restore_selected(std::move(step.indicator), step.colour, step.selected);
    if (secim_kutusu.text() == step.selection_after)
        secim_kutusu.set_text(std::move(step.selection_before));
    else if (step.entry)
        rebuild_selection_text();
    explain_selection();
}

// Reports run since the clearing stay after the one that comes back, as if
// it had never been cleared; the notes are about the newest run and stay.
void kod::restore_report(ClearedReport step) {
    const bool nothing_since =
        sonuc.text().empty() && method_text.text().empty() && run_records.empty();
    if (nothing_since) {
        sonuc.set_text(std::move(step.report));
        method_text.set_text(std::move(step.method));
        run_note.set_text(std::move(step.run_note));
        run_all_note.set_text(std::move(step.run_all_note));
        kayitadi.set_text(std::move(step.confirmation));
        last_run = std::move(step.last_run);
        run_records = std::move(step.records);
        return;
    }
    sonuc.set_text(step.report + sonuc.text());
    if (!step.method.empty()) {
        std::string method = std::move(step.method);
        if (!method_text.text().empty())
            method += std::string(texts::kLineBreak) + method_text.text();
        method_text.set_text(std::move(method));
    }
    if (last_run.empty()) last_run = std::move(step.last_run);
    if (kayitadi.text().empty()) kayitadi.set_text(std::move(step.confirmation));
    step.records.insert(step.records.end(), std::make_move_iterator(run_records.begin()),
                        std::make_move_iterator(run_records.end()));
    run_records = std::move(step.records);
}

void kod::clear_report() {
    const bool empty = sonuc.text().empty() && method_text.text().empty() && run_records.empty() &&
                       kayitadi.text().empty() && run_note.text().empty() &&
                       run_all_note.text().empty();
    if (!empty) {
        undo_steps.push(ClearedReport{sonuc.text(), method_text.text(), run_note.text(),
                                      run_all_note.text(), kayitadi.text(), last_run, run_records});
        offer_undo(std::string(texts::kReportCleared));
    }
    sonucsil();
}

void kod::undo() {
    std::optional<UndoStep> step = undo_steps.pop();
    undo_panel.hide();
    if (!step) return;
    if (auto* row = std::get_if<DeletedRow>(&*step)) {
        restore_row(std::move(*row));
    } else {
        restore_report(std::get<ClearedReport>(std::move(*step)));
    }
}

void kod::hide_undo() {
    undo_panel.hide();
}

void kod::offer_undo(std::string message) {
    undo_message.set_text(std::move(message));
    undo_panel.show();
    ++undo_offers;
}

}  // namespace workbench
