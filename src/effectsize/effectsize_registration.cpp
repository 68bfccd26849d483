/*
 * Publishes two classes to the platform's registry under string names: the calculator effect_size
 * and ResultsBand, which presents the latest run's effect. The calculator's fields are bound one
 * by one, while its operations come from operations(), so an operation added to that list needs no
 * line here. The band also gets a frame callback and links to two objects that its frame code
 * reads.
 */
#include "effectsize/effectsize_registration.h"

#include <string>

#include "effectsize/effect_size.h"
#include "effectsize/results_band.h"
#include "workbench/guide_link.h"
#include "workbench/kod.h"

namespace effectsize {

void register_classes(platform::Registry& registry) {
    // Held in a variable because the loop below goes on adding operations to the same class entry.
    auto builder = registry.add<effect_size>("effect_size");
    builder.field("girdi1", &effect_size::girdi1)
        .field("girdi2", &effect_size::girdi2)
        .field("girdi3", &effect_size::girdi3)
        .field("girdi4", &effect_size::girdi4)
        .field("sonuc", &effect_size::sonuc)
        .field("yorum", &effect_size::yorum)
        .field("sinir_alt", &effect_size::sinir_alt)
        .field("sinir_ort", &effect_size::sinir_ort)
        .field("sinir_ust", &effect_size::sinir_ust)
        .field("hesap", &effect_size::hesap)
        .field("input_names", &effect_size::input_names)
        .field("empty_input_words", &effect_size::empty_input_words)
        .field("unread_input_words", &effect_size::unread_input_words)
        .field("input_note", &effect_size::input_note)
        .field("girdi1_marked", &effect_size::girdi1_marked)
        .field("girdi2_marked", &effect_size::girdi2_marked)
        .field("girdi3_marked", &effect_size::girdi3_marked)
        .field("girdi4_marked", &effect_size::girdi4_marked);
    // Every operation of the operation list, so the layouts and the command
    // line reach the same ones.
    for (const Operation& operation : operations())
        builder.op(std::string(operation.name), operation.run);

    // Of these fields the band's code only reads characters_across; the others are results it
    // rewrites when something changes. give_words has to be called first: until the words have
    // come, frame_end returns at once and the band stays as it was.
    registry.add<ResultsBand>("results_band")
        .frame_end(&ResultsBand::frame_end)
        .link("workbench", &ResultsBand::workbench, "kod")
        .link("guide_link", &ResultsBand::guide_link, "GuideLink")
        .field("characters_across", &ResultsBand::characters_across)
        .field("shown", &ResultsBand::shown)
        .field("summary", &ResultsBand::summary)
        .field("description", &ResultsBand::description)
        .field("value_at", &ResultsBand::value_at)
        .field("interval_at", &ResultsBand::interval_at)
        .field("zones_at", &ResultsBand::zones_at)
        .field("zone_names", &ResultsBand::zone_names)
        .field("zone_sizes", &ResultsBand::zone_sizes)
        .field("size_names", &ResultsBand::size_names)
        .field("ticks_at", &ResultsBand::ticks_at)
        .field("tick_texts", &ResultsBand::tick_texts)
        .field("guide_caption", &ResultsBand::guide_caption)
        .op("give_words", &ResultsBand::give_words);
}

}  // namespace effectsize
