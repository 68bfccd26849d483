#include "guide/dil_kontrol.h"

#include <fstream>

#include "guide/languages.h"
#include "guide/text_table.h"
#include "guide/texts.h"

namespace guide {
namespace {

// The guide page's labels by field number: field k fills entry k - 1.
constexpr std::array<platform::TextLabel dil_kontrol::*, 19> kSectionLabels = {
    &dil_kontrol::b1_tanim, &dil_kontrol::b1,       &dil_kontrol::b2_varsayim,
    &dil_kontrol::b2,       &dil_kontrol::b3_ornek, &dil_kontrol::b3,
    &dil_kontrol::b4_hip,   &dil_kontrol::b4,       &dil_kontrol::bkvol,
    &dil_kontrol::b5_bulgu, &dil_kontrol::b5,       &dil_kontrol::b6_rapor,
    &dil_kontrol::b6,       &dil_kontrol::b7_eft,   &dil_kontrol::b7_critic,
    &dil_kontrol::b7_alt,   &dil_kontrol::b7_ort,   &dil_kontrol::b7_ust,
    &dil_kontrol::b7_orn};

// The flags up to the last one shipped: none at all while no flag is drawn,
// so no flag control points at a missing picture.
std::vector<std::string> shipped_flags(const platform::Resources& resources) {
    std::vector<std::string> flags;
    for (const LanguageRow& language : kLanguages) flags.emplace_back(language.flag);
    while (!flags.empty() && !resources.exists(flags.back())) flags.pop_back();
    return flags;
}

std::vector<std::string> language_tables() {
    std::vector<std::string> tables;
    for (const LanguageRow& language : kLanguages) tables.emplace_back(language.table);
    return tables;
}

}  // namespace

dil_kontrol::dil_kontrol(platform::ScreenContext& context)
    : diller(language_tables()),
      bayraklar(shipped_flags(context.resources)),
      context_(context) {}

void dil_kontrol::setup() {
    language_buttons.resize(diller.size());
    for (std::size_t k = 0; k < diller.size(); ++k)
        language_buttons.at(k).set_shown(has_table(static_cast<std::int32_t>(k)));
    font_set();
    dil_set();
    // dil_set has filled the page already if it could select a language. If it could not, this
    // call still shows a table that metin named beforehand.
    fill_page();
}

std::optional<std::string> dil_kontrol::current_table() const {
    if (metin.empty()) return std::nullopt;
    return context_.resources.read(metin);
}

void dil_kontrol::fill_page() {
    if (test_ekrani)
        Test_getir();
    else
        kodla_getir();
}

void dil_kontrol::Test_getir() {
    std::optional<std::string> table = current_table();
    if (!table) return;
    auto fields = fields_of_record(*table, text_index);
    // Field 0 is not shown, so a record needs a second field. When that one is empty the labels
    // keep their present texts.
    if (!fields || fields->size() < 2 || (*fields)[1].empty()) return;
    // The shorter side ends the loop: a record of 10 fields fills entries 0 to 8 and leaves the
    // other ten labels as they were.
    for (std::size_t k = 1; k <= kSectionLabels.size() && k < fields->size(); ++k)
        (this->*kSectionLabels[k - 1]).set_text(std::string(shown_field((*fields)[k])));
    // b8 is not among kSectionLabels, so no field reaches it; it is emptied instead.
    b8.set_text("");
}

void dil_kontrol::kodla_getir() {
    std::optional<std::string> table = current_table();
    if (!table) return;
    auto fields = fields_of_record(*table, text_index);
    if (!fields) return;
    for (std::size_t k = 1; k < textler.size(); ++k) {
        // Labels beyond the record's last field keep the text they had.
        if (k >= fields->size()) return;
        textler.at(k).set_text(std::string(shown_field((*fields)[k])));
    }
}

// An authoring aid: which number each field of each record has. The listing
// goes beside the tables in the authoring tree, not into the data folder.
void dil_kontrol::numarali_kaydet() {
    std::optional<std::string> table = current_table();
    if (!table) return;
    std::string listing;
    std::vector<std::string_view> records = table_records(*table);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<std::string_view> fields = record_fields(records[i]);
        listing += texts::kListingRecordPrefix;
        listing += std::to_string(i) + " ";
        listing += fields[0];
        listing += '\n';
        // Counting starts at 0, so field 0 appears on the record's own line and again here. Number
        // and text are joined directly: field 3 holding "abc" is listed as "3abc".
        for (std::size_t j = 0; j < fields.size(); ++j) {
            listing += std::to_string(j);
            listing += fields[j];
            listing += '\n';
        }
    }
    listing += '\n';
    // Append mode adds a new listing after earlier ones, and binary mode keeps the line feeds
    // unchanged.
    std::ofstream out(std::string(texts::kListingPath), std::ios::binary | std::ios::app);
    if (out) out << listing;
    // A stream that failed to open is in a failed state too, so this one test reports both an
    // unopened file and a failed write.
    if (!out) context_.log.write(texts::kListingNotWritten);
}

std::vector<platform::TextLabel*> dil_kontrol::page_labels() {
    std::vector<platform::TextLabel*> labels;
    if (test_ekrani) {
        for (auto member : kSectionLabels) labels.push_back(&(this->*member));
        // b8 gets the page's font size although it takes no field.
        labels.push_back(&b8);
    } else {
        for (std::size_t k = 1; k < textler.size(); ++k) labels.push_back(&textler.at(k));
    }
    return labels;
}

void dil_kontrol::font_set() {
    int size = context_.settings.get_int(texts::kFontSizeKey).value_or(texts::kDefaultFontSize);
    for (platform::TextLabel* label : page_labels()) label->set_font_size(size);
}

void dil_kontrol::font_buy() {
    step_font_size(texts::kFontStep);
}

void dil_kontrol::font_kuc() {
    step_font_size(-texts::kFontStep);
}

// No bound on either side: each press moves the size by exactly one step.
// Sizes of 0 and below are the renderer's to show readably. Past either end
// of the 32-bit range the size goes on as two's complement does (2147483646
// and a step of 3 give -2147483647): unsigned arithmetic wraps by
// definition, and the conversion back is modular.
void dil_kontrol::step_font_size(int step) {
    std::vector<platform::TextLabel*> labels = page_labels();
    if (labels.empty()) return;
    for (platform::TextLabel* label : labels) {
        label->set_font_size(static_cast<int>(static_cast<unsigned>(label->font_size()) +
                                              static_cast<unsigned>(step)));
    }
    context_.settings.set_int(texts::kFontSizeKey, labels.front()->font_size());
}

bool dil_kontrol::has_table(std::int32_t language) const {
    if (language < 0 || static_cast<std::size_t>(language) >= diller.size()) return false;
    return context_.resources.exists(diller[static_cast<std::size_t>(language)]);
}

// A language whose table is not shipped would leave every page with the
// layout's placeholder texts; such a language selects nothing.
void dil_kontrol::dilsec(std::int32_t language) {
    // A number outside the list is ignored silently; one inside it whose table is absent is
    // logged.
    if (language < 0 || static_cast<std::size_t>(language) >= diller.size()) return;
    if (!has_table(language)) {
        context_.log.write(std::string(texts::kNoTableForLanguage) + std::to_string(language));
        return;
    }
    auto k = static_cast<std::size_t>(language);
    // metin has to change before fill_page, which reads the table through it.
    metin = diller[k];
    fill_page();
    context_.settings.set_int(texts::kLanguageKey, language);
    // bayraklar can be shorter than diller because its tail was cut, so the index is checked
    // again.
    if (has_bayrak && k < bayraklar.size()) bayrak.set_image(bayraklar[k]);
}

std::int32_t dil_kontrol::usable_language(std::int32_t language) const {
    // The default is returned without a check of its own; dilsec tests it and selects nothing if
    // its table is absent.
    return has_table(language) ? language : texts::kDefaultLanguage;
}

// Until a language is stored, the device's language chooses; a stored one
// always wins over it. A stored number without a table (an older or damaged
// setting) opens in the default language, which then replaces it.
void dil_kontrol::dil_set() {
    std::optional<int> stored = context_.settings.get_int(texts::kLanguageKey);
    if (!stored) {
        dilsec(usable_language(first_start_language()));
        return;
    }
    if (!has_table(*stored))
        context_.log.write(std::string(texts::kStoredLanguageReplaced) + std::to_string(*stored));
    dilsec(usable_language(*stored));
}

// Unlike the automatic choice, which knows only German and Chinese, a fresh
// installation takes every device language whose table the app has.
std::int32_t dil_kontrol::first_start_language() const {
    std::string device = context_.system.system_language();
    for (const LanguageRow& language : kLanguages)
        if (!language.device.empty() && device == language.device) return language.number;
    return texts::kDefaultLanguage;
}

void dil_kontrol::oto_dil_degis() {
    std::int32_t language = texts::kDefaultLanguage;
    if (!context_.settings.has_int(texts::kLanguageKey)) {
        std::string device = context_.system.system_language();
        if (device == texts::kGermanSystemLanguage)
            language = texts::kGermanLanguage;
        else if (device == texts::kChineseSystemLanguage)
            language = texts::kChineseLanguage;
    }
    // A device language whose table is not shipped falls back to the default here, before dilsec
    // could refuse it.
    dilsec(usable_language(language));
}

void dil_kontrol::rate_app() {
    context_.system.open_link(context_.settings.get_text(texts::kStoreLinkKey)
                                  .value_or(std::string(texts::kPlaceholderStoreLink)));
}

}  // namespace guide
