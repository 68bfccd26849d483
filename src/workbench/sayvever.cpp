#include "workbench/sayvever.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "workbench/data_set_row.h"
#include "workbench/input_notes.h"
#include "workbench/kod.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

std::string without_name(std::string_view selection, std::string_view name) {
    std::string rebuilt;
    for (std::string_view piece : platform::split_on_space(platform::trim_end(selection))) {
        if (piece.empty() || piece == name) continue;
        rebuilt += ' ';
        rebuilt += piece;
    }
    return rebuilt;
}

// The first position holding both texts; npos when none does.
std::size_t position_of_pair(const kod& workbench, std::string_view name, std::string_view values) {
    for (std::size_t i = 0; i < workbench.ad.size() && i < workbench.veriler.size(); ++i) {
        if (workbench.ad[i] == name && workbench.veriler[i] == values) return i;
    }
    return std::string::npos;
}

}  // namespace

sayvever::sayvever(platform::InputField& values, platform::InputField& name,
                   const platform::ObjectDirectory& objects, std::string indicator)
    : al(&values), ad(&name), objects_(objects) {
    gosterge.set_text(std::move(indicator));
    bul();
    values_watch_ = al->observe([this] { values_changed(); });
    name_watch_ = ad->observe([this] { name_changed(); });
}

// Looked up afresh: the workbench found when the row was made may be gone,
// and one that is going does not carry its marker any more.
sayvever::~sayvever() {
    al->forget(values_watch_);
    ad->forget(name_watch_);
    if (kod* workbench = objects_.find<kod>(kWorkbenchMarker))
        workbench->selection_owners.forget(this);
}

void sayvever::trim_field(platform::InputField& field) {
    const std::string_view trimmed = platform::trim(field.view());
    if (trimmed.size() != field.view().size()) field.share_text(field.shared_text().part(trimmed));
}

void sayvever::bul() {
    beyin = objects_.find<kod>(kWorkbenchMarker);
}

// A text with nothing to trim is left as it is: no copy, and nothing that
// follows the field reads it again.
void sayvever::degis() {
    trim_field(*al);
    trim_field(*ad);
    if (onay) {
        sil();
    } else {
        ekle();
    }
    picked = onay;
    declined = !onay;
}

void sayvever::ekle() {
    bul();
    gosterge.set_text(std::string(texts::kSelectedIndicator));
    gosterge.set_colour(platform::kGreen);
    if (!beyin) return;
    beyin->secim_kutusu.append(" " + ad->text());
    const bool owned = beyin->selection_owners.rows().size() == beyin->ad.size();
    beyin->veriler.push_back(al->shared_text());
    beyin->ad.push_back(ad->text());
    if (owned) beyin->selection_owners.added(this);
    chosen_name_ = ad->text();
    chosen_values_ = al->shared_text();
    onay = true;
    beyin->explain_selection();
}

void sayvever::sil() {
    bul();
    gosterge.set_text(std::string(texts::kDeselectedIndicator));
    gosterge.set_colour(platform::kBlack);
    if (!beyin) return;
    const std::string name = ad->text();
    beyin->secim_kutusu.set_text(without_name(beyin->secim_kutusu.text(), name));

    // Walks upward while removing; the entry that moves into an emptied
    // position is not looked at, so of two adjacent equal names only the
    // first leaves. The values entry that leaves is the one paired with the
    // name that leaves, so every remaining name keeps its own values.
    std::vector<std::string>& names = beyin->ad;
    std::vector<platform::SharedText>& values = beyin->veriler;
    SelectionOwners& owners = beyin->selection_owners;
    const bool owned = owners.rows().size() == names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        const auto first = std::find(names.begin(), names.end(), name);
        const auto position = std::size_t(first - names.begin());
        names.erase(first);
        if (position < values.size()) values.erase(values.begin() + std::ptrdiff_t(position));
        if (owned) owners.removed(position);
    }
    onay = false;
    beyin->explain_selection();
}

void sayvever::select_as_typed() {
    ekle();
    if (!beyin) return;
    const bool name_untidy = platform::trim(ad->view()).size() != ad->view().size();
    follow_edit(name_untidy);
}

void sayvever::restore_selected(std::string indicator, platform::Colour colour, bool selected) {
    gosterge.set_text(std::move(indicator));
    gosterge.set_colour(colour);
    onay = selected;
    // A selection that comes back is taken as the user's.
    picked = selected;
    chosen_name_ = std::string(platform::trim(ad->text()));
    chosen_values_ = trimmed_values();
}

// Pasted cells become a list; text put into the field any other way (a
// saved set reopened, a kept screen) stays exactly as it was stored.
void sayvever::type_values(std::string_view text) {
    std::optional<std::string> list = pasted_as_number_list(text);
    al->set_text(list ? std::move(*list) : std::string(text));
}

void sayvever::values_changed() {
    describe_values();
    follow_edit(false);
}

void sayvever::name_changed() {
    follow_edit(true);
}

// The entry holds the texts as a tap on the toggle would tidy them; the
// fields themselves stay as typed, blanks and all, while the user types.
void sayvever::follow_edit(bool name_changed) {
    if (!beyin) return;
    beyin->rows_edited();
    if (!onay) return;
    std::string name(platform::trim(ad->text()));
    if (name == chosen_name_ && platform::trim(al->view()) == chosen_values_.view()) return;
    std::size_t position = own_position();
    chosen_name_ = std::move(name);
    chosen_values_ = trimmed_values();
    // Another row of the same name took this row's entry with it when it
    // left: there is nothing left to follow.
    if (position == std::string::npos) return;
    beyin->ad[position] = chosen_name_;
    beyin->veriler[position] = chosen_values_;
    if (name_changed) beyin->rebuild_selection_text();
}

// The entry this row put into the lists: by its owner when the owners can
// be trusted and the entry still holds the texts, else the first entry that
// holds them. npos when there is none.
// The values as a tap would tidy them: the field's own buffer when there is
// nothing to trim.
platform::SharedText sayvever::trimmed_values() const {
    const std::string_view trimmed = platform::trim(al->view());
    if (trimmed.size() == al->view().size()) return al->shared_text();
    return al->shared_text().part(trimmed);
}

std::size_t sayvever::own_position() const {
    std::optional<std::size_t> owned = beyin->selection_owners.position_of(this, beyin->ad.size());
    if (owned && *owned < beyin->veriler.size() && beyin->ad[*owned] == chosen_name_ &&
        beyin->veriler[*owned] == chosen_values_)
        return *owned;
    return position_of_pair(*beyin, chosen_name_, chosen_values_.view());
}

// The workbench keeps what the summary reads of the text, so that a run of
// the same text reads it no more.
void sayvever::describe_values() {
    if (beyin && !platform::trim(al->view()).empty()) {
        summary.set_text(number_list_summary(beyin->parsed_sets.of(al->shared_text()).list()));
    } else {
        summary.set_text(number_list_summary(al->view()));
    }
    const platform::NumberCulture& culture =
        beyin ? beyin->context().culture : platform::NumberCulture::invariant();
    warning.set_text(decimal_comma_warning(al->view(), culture));
}

}  // namespace workbench
