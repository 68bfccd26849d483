/*
 * Tells the user how saving, exporting and opening reports went, through the screen's labels and
 * panels. A save under a name already in use parks that name in pending_save_ and shows a
 * question; confirming takes the name up again, cancelling drops it. The direct save and the
 * confirmed one meet in save_confirmed, which stores the data through otokaydet2 and writes the
 * confirmation. Reports are listed and opened only if their file name passes report_number.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/text.h"
#include "workbench/kod.h"
#include "workbench/texts.h"

// What the storage controls tell the user: confirmations that say where a
// file went, the question before a save replaces saved data sets, the save
// control that waits for a name, and the saved reports.
namespace workbench {
namespace {

std::string count_of_sets(std::size_t rows) {
    if (rows == 1) return std::string(texts::kOneDataSet);
    return std::to_string(rows) + std::string(texts::kDataSetsSuffix);
}

// The number of a result file's name ("results_12.txt" is 12); nullopt for
// any other file.
std::optional<long long> report_number(std::string_view name) {
    if (!name.starts_with(texts::kResultFilePrefix) || !name.ends_with(texts::kResultFileSuffix))
        return std::nullopt;
    std::string_view digits =
        name.substr(texts::kResultFilePrefix.size(), name.size() - texts::kResultFilePrefix.size() -
                                                         texts::kResultFileSuffix.size());
    long long number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole middle part must be the number: "results_12a.txt" fails because reading stops
    // before the "a", and a number too large for long long sets error. The empty check has to come
    // before front(), which needs a character. Refusing a leading 0 keeps "results_012.txt" from
    // counting as a second 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        digits.front() == '0')
        return std::nullopt;
    return number;
}

}  // namespace

// The screen's save control: a name whose data sets are saved already is
// not replaced before the user says so.
StorageStatus kod::save_and_confirm(const std::string& name) {
    // With textler empty or a name that has a problem there is no question; the call goes on to
    // save_confirmed, which returns the status. Nothing is saved yet when this returns Asked.
    if (!textler.empty() && !save_name_problem(name) && saved_sets_.has_set(name)) {
        pending_save_ = name;
        ask_replace(name);
        return StorageStatus::Asked;
    }
    return save_confirmed(name);
}

void kod::ask_replace(const std::string& name) {
    if (replace_words.empty()) {
        replace_question.set_text(std::string(texts::kReplaceStart) + name +
                                  std::string(texts::kReplaceEnd));
    } else {
        const std::string_view values[] = {name};
        replace_question.set_text(platform::fill_in(replace_words, values));
    }
    replace_panel.show();
}

// A question already on screen is reworded at once. An empty draft text leaves the shown draft
// question as it is, whereas an empty replace text brings back the built-in wording.
void kod::give_question_words(std::string draft, std::string replace) {
    draft_words = std::move(draft);
    replace_words = std::move(replace);
    if (draft_panel.is_shown() && !draft_words.empty()) draft_question.set_text(draft_words);
    if (replace_panel.is_shown() && pending_save_) ask_replace(*pending_save_);
}

StorageStatus kod::save_confirmed(const std::string& name) {
    // Counted before the save, so nothing otokaydet2 does to deg_parent can change the number in
    // the confirmation.
    const std::size_t rows = deg_parent.size();
    const StorageStatus status = otokaydet2(name);
    // NotListed is confirmed too, only with a different ending.
    if (status != StorageStatus::Done && status != StorageStatus::NotListed) return status;
    kayitadi.set_text(std::string(texts::kSavedSetsStart) + count_of_sets(rows) +
                      std::string(texts::kSavedAs) + name + std::string(texts::kSavedAsEnd) +
                      std::string(status == StorageStatus::Done ? texts::kOpenFromTheList
                                                                : texts::kListedAfterAgreement));
    return status;
}

StorageStatus kod::replace_confirmed() {
    if (!pending_save_) return StorageStatus::NothingToSave;
    const std::string name = std::move(*pending_save_);
    // Moving the string out leaves the optional engaged. Without this reset a second confirmation
    // would save again under a moved-from name instead of returning NothingToSave.
    pending_save_.reset();
    replace_panel.hide();
    replace_question.set_text("");
    // Goes straight to save_confirmed, since save_and_confirm would find the name in use and ask
    // again.
    return save_confirmed(name);
}

void kod::replace_cancelled() {
    pending_save_.reset();
    replace_panel.hide();
    replace_question.set_text("");
}

StorageStatus kod::export_sheet() {
    const StorageStatus status = otokaydet2e(dad);
    if (status == StorageStatus::Done) {
        kayitadi.set_text(std::string(texts::kSheetSaved) + std::string(texts::kLineBreak) +
                          context_.data_folder.path());
    }
    return status;
}

void kod::open_data_folder() {
    context_.system.open_folder(context_.data_folder.path());
}

// Set only when it changes, so the control's observers hear of real changes.
void kod::follow_save_name() {
    // A name of nothing but white space counts as no name.
    const bool usable = !platform::trim(dad).empty();
    if (save_control.is_interactive() != usable) save_control.set_interactive(usable);
}

void kod::explain_saved_names() {
    // The key's presence alone counts as agreement; its number is not read.
    const bool agreed = context_.settings.has_int(texts::kAgreementKey);
    const std::string_view note = agreed ? "" : texts::kSavedNamesBeforeAgreement;
    if (saved_names_note.text() != note) saved_names_note.set_text(std::string(note));
}

void kod::list_reports() {
    std::vector<std::pair<long long, std::string>> reports;
    for (std::string& name : context_.files.list_names()) {
        if (auto number = report_number(name)) reports.emplace_back(*number, std::move(name));
    }
    // Highest number first, compared as numbers: 12 comes before 9, which descending text order
    // would reverse.
    std::sort(reports.begin(), reports.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> options;
    for (auto& report : reports) options.push_back(std::move(report.second));
    saved_reports.set_options(std::move(options));
}

bool kod::open_report() {
    const std::string chosen(saved_reports.selected_text());
    // A selected text that is not a report name ends here, before any file is read, and
    // opened_report keeps what it showed.
    if (!report_number(chosen)) return false;
    std::optional<std::string> text = context_.files.read_text(chosen);
    if (!text) {
        opened_report.set_text(std::string(texts::kReportMissingStart) + chosen +
                               std::string(texts::kReportMissingEnd));
        return false;
    }
    opened_report.set_text(std::move(*text));
    return true;
}

void kod::copy_report() {
    // An empty result leaves the clipboard as it was.
    if (!sonuc.text().empty()) context_.system.copy_text(sonuc.text());
}

}  // namespace workbench
