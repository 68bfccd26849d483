/*
 * Carries the user's work across two gaps. When the screen is destroyed, its whole state goes into
 * the host's memory, and restore_kept_state takes it back for the next screen. The rows alone also
 * go to a draft file, written at intervals from frame_end and once more on destruction, which a
 * later run can offer, restore or discard. The shown draft panel doubles as the flag that an offer
 * is open, and draft_stale_ says that the file lags behind the rows.
 */
#include <algorithm>
#include <any>
#include <array>
#include <exception>
#include <string>

#include "workbench/draft.h"
#include "workbench/kod.h"
#include "workbench/texts.h"
#include "workbench/workbench_state.h"
#include "workbench/workbench_tests.h"

// Keeping the user's work: the screen's state in the host's memory between
// visits, and the draft of the rows in the data folder between runs.
namespace workbench {
namespace {

// Only names, values and the row counter enter the draft; selection, toggles and results travel in
// the kept state alone.
Draft draft_of(const kod& workbench) {
    Draft draft;
    draft.next_row = workbench.dsira;
    for (std::size_t i = 0; i < workbench.deg_parent.size(); ++i) {
        const DataSetRow& row = workbench.deg_parent.at(i);
        draft.rows.push_back({row.fields.ad.text(), row.fields.veri.text()});
    }
    return draft;
}

}  // namespace

// A destructor must not throw: a failed hand-over only goes to the log.
kod::~kod() {
    // Without host memory nothing is kept: offer_draft and write_draft make the same test, so
    // drafts are off as well.
    if (!context_.memory) return;
    try {
        context_.memory->keep(std::string(texts::kStateKey), kept_state());
        if (draft_stale_ && !draft_panel.is_shown()) write_draft();
    } catch (const std::exception& error) {
        context_.log.write(std::string("workbench: could not keep the screen: ") + error.what());
    }
}

WorkbenchState kod::kept_state() {
    WorkbenchState state;
    std::vector<const sayvever*> toggles;
    for (std::size_t i = 0; i < deg_parent.size(); ++i) {
        const DataSetRow& row = deg_parent.at(i);
        state.rows.push_back({row.fields.ad.text(), row.fields.veri.text(),
                              row.toggle.gosterge.text(), row.toggle.gosterge.colour(),
                              row.toggle.onay, row.toggle.categorical.is_on()});
        toggles.push_back(&row.toggle);
    }
    state.veriler = veriler;
    state.ad = ad;
    // Owners are kept only while they run parallel to the names. They are stored as row positions
    // because the toggles' addresses end with this screen. With rows A and B and owners B and
    // null, the state holds 1 and nullopt.
    state.owners_known = selection_owners.rows().size() == ad.size();
    if (state.owners_known) {
        for (const sayvever* owner : selection_owners.rows()) {
            auto it = std::find(toggles.begin(), toggles.end(), owner);
            state.owners.push_back(it == toggles.end()
                                       ? std::nullopt
                                       : std::optional<std::size_t>(it - toggles.begin()));
        }
    }
    state.selection_text = secim_kutusu.text();
    state.next_row = dsira;
    state.test = testler.selected_index();
    const std::vector<platform::Panel*> panels = test_panels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Stays unset when no panel is shown; if several were, the last would be kept.
        if (panels[i]->is_shown()) state.shown_panel = i;
    }
    state.alpha = alfa.selected_index();
    for (std::size_t i = 0; i < typed_inputs().size(); ++i)
        state.typed.push_back(typed_field(i).text());
    state.result = sonuc.text();
    state.method_text = method_text.text();
    state.last_run = last_run;
    state.run_records = run_records;
    state.confirmation = kayitadi.text();
    state.save_name = dad;
    state.agreement_shown = soz_panel.is_shown();
    state.usage_shown = use_panel.is_shown();
    state.result_panel_shown = sonuc_paneli.is_shown();
    state.draft_offered = draft_panel.is_shown();
    state.import_note = import_note.text();
    return state;
}

bool kod::restore_kept_state() {
    if (!context_.memory) return false;
    std::any kept = context_.memory->take(texts::kStateKey);
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so the screen is still untouched when this returns false.
    const auto* state = std::any_cast<WorkbenchState>(&kept);
    if (!state) return false;

    std::vector<const sayvever*> toggles;
    for (const WorkbenchState::Row& kept_row : state->rows) {
        DataSetRow& row = make_row(kept_row.name, kept_row.values);
        // These pointers are used after all the rows are made, so making a row must not move the
        // toggles of earlier ones.
        toggles.push_back(&row.toggle);
    }
    veriler = state->veriler;
    ad = state->ad;
    for (std::size_t i = 0; i < state->rows.size(); ++i) {
        const WorkbenchState::Row& kept_row = state->rows[i];
        // Sets the toggle's state directly rather than through ekle, which would append a second
        // entry to the lists restored above.
        deg_parent.at(i).toggle.restore_selected(kept_row.indicator, kept_row.colour,
                                                 kept_row.selected);
        deg_parent.at(i).toggle.categorical.set_on(kept_row.categorical);
    }
    if (state->owners_known) {
        std::vector<const sayvever*> owners;
        for (const std::optional<std::size_t>& owner : state->owners)
            owners.push_back(owner ? toggles[*owner] : nullptr);
        selection_owners.assign(std::move(owners));
    }
    secim_kutusu.set_text(state->selection_text);
    dsira = state->next_row;

    listelea();
    // A kept index is used only if the list still has that many options; otherwise the present
    // choice stands.
    if (state->test < testler.options().size()) testler.select(state->test);
    pgizle();
    if (state->shown_panel) test_panels()[*state->shown_panel]->show();
    if (state->alpha < alfa.options().size()) alfa.select(state->alpha);
    const auto typed = typed_inputs();
    for (std::size_t i = 0; i < typed.size() && i < state->typed.size(); ++i)
        typed_field(i).set_text(state->typed[i]);
    sonuc.set_text(state->result);
    method_text.set_text(state->method_text);
    last_run = state->last_run;
    run_records = std::move(state->run_records);
    kayitadi.set_text(state->confirmation);
    dad = state->save_name;
    // An agreement accepted meanwhile keeps its panels hidden.
    if (!state->agreement_shown) soz_panel.hide();
    if (!state->usage_shown) use_panel.hide();
    sonuc_paneli.set_shown(state->result_panel_shown);
    import_note.set_text(state->import_note);
    // Reads the file again, so the question returns only if the draft there can still be offered.
    if (state->draft_offered) offer_draft();
    return true;
}

// Shows the question only for a draft that parses and is worth keeping. One that does not parse is
// logged and left in the file.
void kod::offer_draft() {
    if (!context_.memory) return;
    std::optional<std::string> text = context_.files.read_text(texts::kDraftFile);
    if (!text || text->empty()) return;
    std::optional<Draft> draft = read_draft(*text);
    if (!draft) {
        context_.log.write("workbench: the draft does not read; not offered");
        return;
    }
    if (!worth_keeping(*draft)) return;
    draft_question.set_text(draft_words.empty() ? std::string(texts::kDraftQuestion) : draft_words);
    draft_panel.show();
}

// Reads the file afresh and ends the offer first. The current rows are removed only once the draft
// has parsed, so a failed read leaves them as they are. The draft's rows replace them rather than
// join them.
void kod::restore_draft() {
    if (!draft_panel.is_shown()) return;
    draft_panel.hide();
    std::optional<std::string> text = context_.files.read_text(texts::kDraftFile);
    std::optional<Draft> draft = text ? read_draft(*text) : std::nullopt;
    if (!draft) return;
    remove_all_rows();
    for (SavedRow& row : draft->rows) make_row(std::move(row.name), std::move(row.values));
    // New rows go on from the draft's count, so no name made by the add-row
    // control comes twice.
    dsira = std::max(dsira, draft->next_row);
}

void kod::discard_draft() {
    if (!draft_panel.is_shown()) return;
    draft_panel.hide();
    if (!context_.files.write_text(texts::kDraftFile, ""))
        context_.log.write("workbench: could not empty the draft");
    // The emptied file no longer matches the rows on screen, so this has a later frame_end write
    // them.
    draft_stale_ = true;
}

// Rows without values are no work to lose: their draft is the empty text,
// which is never offered.
void kod::write_draft() {
    if (!context_.memory) return;
    const Draft draft = draft_of(*this);
    const std::string text = worth_keeping(draft) ? draft_text(draft) : std::string();
    // Reset before the outcome is known: after a failed write draft_stale_ stays on, and the next
    // try waits another kDraftEveryFrames frames instead of coming every frame.
    frames_since_draft_ = 0;
    if (text.empty()) {
        std::optional<std::string> old = context_.files.read_text(texts::kDraftFile);
        // With nothing to store and no old text to clear, the write is skipped and the draft
        // counts as up to date.
        if (!old || old->empty()) {
            draft_stale_ = false;
            return;
        }
    }
    if (context_.files.write_text(texts::kDraftFile, text)) {
        draft_stale_ = false;
    } else {
        context_.log.write("workbench: could not write the draft");
    }
}

// While the draft of an earlier run is still offered, it is not overwritten:
// the user has not said yet whether it is wanted.
void kod::frame_end() {
    follow_save_name();
    follow_results_line();
    explain_saved_names();
    explain_selection();
    // Counts on even while nothing is stale. After a long quiet stretch a change is therefore
    // written at the end of its own frame, while steady changes are written once every
    // kDraftEveryFrames frames.
    ++frames_since_draft_;
    if (draft_stale_ && !draft_panel.is_shown() && frames_since_draft_ >= texts::kDraftEveryFrames)
        write_draft();
}

}  // namespace workbench
