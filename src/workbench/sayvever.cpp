#include "workbench/sayvever.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "workbench/data_set_row.h"
#include "workbench/kod.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

template <class List, class Value>
void erase_first(List& list, const Value& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

std::string without_name(std::string_view selection, std::string_view name) {
    std::string rebuilt;
    for (std::string_view piece : platform::split_on_space(platform::trim_end(selection))) {
        if (piece.empty() || piece == name) continue;
        rebuilt += ' ';
        rebuilt += piece;
    }
    return rebuilt;
}

}  // namespace

sayvever::sayvever(platform::InputField& values, platform::InputField& name,
                   const platform::ObjectDirectory& objects, std::string indicator)
    : al(&values), ad(&name), objects_(objects) {
    gosterge.set_text(std::move(indicator));
    bul();
}

void sayvever::bul() {
    beyin = objects_.find<kod>(kWorkbenchMarker);
}

void sayvever::degis() {
    al->set_text(std::string(platform::trim(al->text())));
    ad->set_text(std::string(platform::trim(ad->text())));
    if (onay) {
        sil();
    } else {
        ekle();
    }
}

void sayvever::ekle() {
    bul();
    gosterge.set_text(std::string(texts::kSelectedIndicator));
    gosterge.set_colour(platform::kGreen);
    if (!beyin) return;
    beyin->secim_kutusu.append(" " + ad->text());
    beyin->veriler.push_back(al->text());
    beyin->ad.push_back(ad->text());
    onay = true;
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
    // first leaves.
    std::vector<std::string>& names = beyin->ad;
    std::vector<std::string>& values = beyin->veriler;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        erase_first(names, name);
        if (i < values.size()) {
            const std::string held = values[i];
            erase_first(values, held);
        }
    }
    onay = false;
}

}  // namespace workbench
