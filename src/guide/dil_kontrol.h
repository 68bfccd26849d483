#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/control_list.h"
#include "platform/controls.h"
#include "platform/screen_context.h"

namespace guide {

// Fills a screen's labels from one record of the current language's text
// table, keeps the language and the font size as stored settings, and opens
// the app's store page. A test guide page has twenty named section labels;
// any other screen has a plain list of labels.
class dil_kontrol {
  public:
    explicit dil_kontrol(platform::ScreenContext& context);
    dil_kontrol(const dil_kontrol&) = delete;
    dil_kontrol& operator=(const dil_kontrol&) = delete;

    bool test_ekrani = false;
    platform::TextLabel b1_tanim, b1, b2_varsayim, b2, b3_ornek, b3, b4_hip, b4, bkvol, b5_bulgu,
        b5, b6_rapor, b6, b7_eft, b7_critic, b7_alt, b7_ort, b7_ust, b7_orn, b8;
    // Label 0 keeps the layout's text; labels 1 on show fields 1 on.
    platform::ControlList<platform::TextLabel> textler;
    std::int32_t text_index = 0;
    // Text tables and flag pictures by language number (resource names).
    std::vector<std::string> diller;
    std::vector<std::string> bayraklar;
    platform::ImageControl bayrak;
    bool has_bayrak = true;  // false on a screen without a flag control
    // The current language's table (a resource name); empty until a language
    // is selected.
    std::string metin;
    // One per entry of diller: shown when that language's table is shipped,
    // so a layout hides the buttons of languages without one.
    platform::ControlList<platform::Panel> language_buttons;

    // Screen set-up: font size, stored language (the device's on a fresh
    // installation), page filling.
    void setup();
    void Test_getir();
    void kodla_getir();
    void numarali_kaydet();
    void font_set();
    void dil_set();
    void dilsec(std::int32_t language);
    void oto_dil_degis();
    void font_buy();
    void font_kuc();
    void rate_app();

    // The labels whose font size the page sets, in the section order.
    std::vector<platform::TextLabel*> page_labels();
    bool has_table(std::int32_t language) const;

  private:
    std::optional<std::string> current_table() const;
    void fill_page();
    void step_font_size(int step);
    // The stored language, or the default one when its table is not shipped.
    std::int32_t usable_language(std::int32_t language) const;
    // The language a fresh installation starts in, from the device's.
    std::int32_t first_start_language() const;

    platform::ScreenContext& context_;
};

}  // namespace guide
