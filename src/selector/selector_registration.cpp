/*
 * Lists three wizard classes in the registry, tying a text name to each listed member by a member
 * pointer. Fields cover the numbers, the stored answer and the controls; ops cover the steps, the
 * find, the label refresh and the page change. The strings are separate from the C++ identifiers,
 * so renaming a member leaves its registered name as it was.
 */
#include "selector/selector_registration.h"

#include "selector/iliskisecici.h"
#include "selector/modelseliliski.h"
#include "selector/testsecici.h"

namespace selector {

void register_classes(platform::Registry& registry) {
    // The number fields are registered with no range attached, which is why the steps and the
    // choice functions deal with values outside their codings themselves. bag_artir and bag_azalt
    // are names of their own here, though they do the same work as grupartir and grupazalt.
    registry.add<testsecici>("testsecici")
        .field("grupsayisi", &testsecici::grupsayisi)
        .field("bagimlilik", &testsecici::bagimlilik)
        .field("parametriklik", &testsecici::parametriklik)
        .field("testadi", &testsecici::testadi)
        .field("gidilecekbolumadi", &testsecici::gidilecekbolumadi)
        .field("grup", &testsecici::grup)
        .field("bagimsiz", &testsecici::bagimsiz)
        .field("para", &testsecici::para)
        .field("test", &testsecici::test)
        .field("gotusu", &testsecici::gotusu)
        .field("cokgrup", &testsecici::cokgrup)
        .field("tekmetin", &testsecici::tekmetin)
        .op("grupartir", &testsecici::grupartir)
        .op("grupazalt", &testsecici::grupazalt)
        .op("bag_artir", &testsecici::bag_artir)
        .op("bag_azalt", &testsecici::bag_azalt)
        .op("bagimsizlikdegis", &testsecici::bagimsizlikdegis)
        .op("parametriklikartir", &testsecici::parametriklikartir)
        .op("parametriklikazalt", &testsecici::parametriklikazalt)
        .op("yenitestara", &testsecici::yenitestara)
        .op("yaziguncelle", &testsecici::yaziguncelle)
        .op("sahneyegit", &testsecici::sahneyegit);
    // Both kinds run from 1 to 3 here and step in either direction, hence an up and a down op for
    // each. The static choice function is not registered; it is reached through yenitestara.
    registry.add<iliskisecici>("iliskisecici")
        .field("parametriklik", &iliskisecici::parametriklik)
        .field("parametriklik2", &iliskisecici::parametriklik2)
        .field("testadi", &iliskisecici::testadi)
        .field("gidilecekbolumadi", &iliskisecici::gidilecekbolumadi)
        .field("para", &iliskisecici::para)
        .field("para2", &iliskisecici::para2)
        .field("test", &iliskisecici::test)
        .field("gotusu", &iliskisecici::gotusu)
        .op("parametriklikartir", &iliskisecici::parametriklikartir)
        .op("parametriklikazalt", &iliskisecici::parametriklikazalt)
        .op("parametriklik2artir", &iliskisecici::parametriklik2artir)
        .op("parametriklik2azalt", &iliskisecici::parametriklik2azalt)
        .op("yenitestara", &iliskisecici::yenitestara)
        .op("yaziguncelle", &iliskisecici::yaziguncelle)
        .op("sahneyegit", &iliskisecici::sahneyegit);
    // parametriklik has the same name as in the other two classes but another coding, 1 or 2, so a
    // single op that swaps the values serves for both directions.
    registry.add<modelseliliski>("modelseliliski")
        .field("grupsayisi", &modelseliliski::grupsayisi)
        .field("parametriklik", &modelseliliski::parametriklik)
        .field("parametriklik2", &modelseliliski::parametriklik2)
        .field("testadi", &modelseliliski::testadi)
        .field("gidilecekbolumadi", &modelseliliski::gidilecekbolumadi)
        .field("grup", &modelseliliski::grup)
        .field("para", &modelseliliski::para)
        .field("para2", &modelseliliski::para2)
        .field("test", &modelseliliski::test)
        .field("gotusu", &modelseliliski::gotusu)
        .op("grupartir", &modelseliliski::grupartir)
        .op("grupazalt", &modelseliliski::grupazalt)
        .op("parametriklikdegis", &modelseliliski::parametriklikdegis)
        .op("parametriklik2degis", &modelseliliski::parametriklik2degis)
        .op("yenitestara", &modelseliliski::yenitestara)
        .op("yaziguncelle", &modelseliliski::yaziguncelle)
        .op("sahneyegit", &modelseliliski::sahneyegit);
}

}  // namespace selector
