/*
 * Makes the page filler and the grid reader known to the platform registry under text names, each
 * with its set-up method, fields and operations. The names are plain strings beside member
 * pointers, so renaming a member in C++ leaves its registered name as it was.
 */
#include "guide/guide_registration.h"

#include "guide/csv.h"
#include "guide/dil_kontrol.h"

namespace guide {

void register_classes(platform::Registry& registry) {
    // A member takes part only if it is listed here: a label added to the class also needs its own
    // field line. The helpers page_labels and has_table are not registered.
    registry.add<dil_kontrol>("dil_kontrol")
        .setup(&dil_kontrol::setup)
        .field("test_ekrani", &dil_kontrol::test_ekrani)
        .field("b1_tanim", &dil_kontrol::b1_tanim)
        .field("b1", &dil_kontrol::b1)
        .field("b2_varsayim", &dil_kontrol::b2_varsayim)
        .field("b2", &dil_kontrol::b2)
        .field("b3_ornek", &dil_kontrol::b3_ornek)
        .field("b3", &dil_kontrol::b3)
        .field("b4_hip", &dil_kontrol::b4_hip)
        .field("b4", &dil_kontrol::b4)
        .field("bkvol", &dil_kontrol::bkvol)
        .field("b5_bulgu", &dil_kontrol::b5_bulgu)
        .field("b5", &dil_kontrol::b5)
        .field("b6_rapor", &dil_kontrol::b6_rapor)
        .field("b6", &dil_kontrol::b6)
        .field("b7_eft", &dil_kontrol::b7_eft)
        .field("b7_critic", &dil_kontrol::b7_critic)
        .field("b7_alt", &dil_kontrol::b7_alt)
        .field("b7_ort", &dil_kontrol::b7_ort)
        .field("b7_ust", &dil_kontrol::b7_ust)
        .field("b7_orn", &dil_kontrol::b7_orn)
        .field("b8", &dil_kontrol::b8)
        .field("textler", &dil_kontrol::textler)
        .field("text_index", &dil_kontrol::text_index)
        .field("diller", &dil_kontrol::diller)
        .field("bayraklar", &dil_kontrol::bayraklar)
        .field("bayrak", &dil_kontrol::bayrak)
        .field("has_bayrak", &dil_kontrol::has_bayrak)
        .field("metin", &dil_kontrol::metin)
        .field("language_buttons", &dil_kontrol::language_buttons)
        .op("Test_getir", &dil_kontrol::Test_getir)
        .op("kodla_getir", &dil_kontrol::kodla_getir)
        .op("numarali_kaydet", &dil_kontrol::numarali_kaydet)
        .op("font_set", &dil_kontrol::font_set)
        .op("dil_set", &dil_kontrol::dil_set)
        .op("dilsec", &dil_kontrol::dilsec)
        .op("oto_dil_degis", &dil_kontrol::oto_dil_degis)
        .op("font_buy", &dil_kontrol::font_buy)
        .op("font_kuc", &dil_kontrol::font_kuc)
        .op("rate_app", &dil_kontrol::rate_app);
    // The grid itself is not registered; its contents are reached through cell and grid_text. The
    // two counts include the absent last column and line, so a text three fields wide reports 4
    // columns. DisplayGrid and grid_text are bound to the versions that use the object's own grid,
    // since the static functions of those names expect a grid as argument.
    registry.add<csv>("csv")
        .setup(&csv::setup)
        .field("csvFile", &csv::csvFile)
        .value("columns", &csv::column_count)
        .value("lines", &csv::line_count)
        .op("cell", &csv::cell)
        .op("DisplayGrid", &csv::display_own_grid)
        .op("grid_text", &csv::grid_text_of_own);
}

}  // namespace guide
