/*
 * Describes the teaching screens' classes to the platform's registry, so that their fields and
 * routines can be reached by name. Each screen class has one table pairing label names with member
 * pointers: registration walks it to expose the labels as fields, and the named operations search
 * the same table when called. The C++ routines take lists and labels by reference, so thin
 * wrappers turn the name strings into references and pass control on. A name that matches nothing
 * ends in a RegistryError before the routine starts.
 */
#include "teaching/teaching_registration.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "teaching/kupuret.h"
#include "teaching/toplamakodu.h"

namespace teaching {
namespace {

using platform::TextLabel;

// Entries keep the order written, which is also the order of the fields and of the names in an
// error. A member pointer holds no object, so one table serves every instance of T.
template <class T>
using LabelTable = std::vector<std::pair<std::string_view, TextLabel T::*>>;

// The labels of each class, by the names the layouts and routines use: they
// are registered as fields and looked up when a routine is called with the
// name of the label it writes.
const LabelTable<kupuret>& kupuret_labels() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid; the names are views of string literals, which last as long. An entry here both
    // registers the label as a field and lets an operation name it as its target.
    static const LabelTable<kupuret> labels = {
        {"kirmizi", &kupuret::kirmizi},
        {"kirmizi2", &kupuret::kirmizi2},
        {"mavi", &kupuret::mavi},
        {"mavi2", &kupuret::mavi2},
        {"toplam", &kupuret::toplam},
        {"toplam2", &kupuret::toplam2},
        {"mod", &kupuret::mod},
        {"yuzde_k", &kupuret::yuzde_k},
        {"yuzde_m", &kupuret::yuzde_m},
        {"yuzde_top", &kupuret::yuzde_top},
        {"kn", &kupuret::kn},
        {"mn", &kupuret::mn},
        {"tn", &kupuret::tn},
        {"kort", &kupuret::kort},
        {"mort", &kupuret::mort},
        {"toport", &kupuret::toport},
        {"kstn", &kupuret::kstn},
        {"mst", &kupuret::mst},
        {"topstn", &kupuret::topstn},
        {"kirmedian", &kupuret::kirmedian},
        {"mavimedian", &kupuret::mavimedian},
        {"topmed", &kupuret::topmed},
        {"kirmod", &kupuret::kirmod},
        {"mavimod", &kupuret::mavimod},
        {"toplammod", &kupuret::toplammod},
        {"kmax", &kupuret::kmax},
        {"mmax", &kupuret::mmax},
        {"topmax", &kupuret::topmax},
        {"kmin", &kupuret::kmin},
        {"mmin", &kupuret::mmin},
        {"topmin", &kupuret::topmin},
        {"rk", &kupuret::rk},
        {"rm", &kupuret::rm},
        {"rt", &kupuret::rt},
        {"toplamkirmizi", &kupuret::toplamkirmizi},
        {"toplammavi", &kupuret::toplammavi},
        {"toplamtoplam", &kupuret::toplamtoplam},
        {"uzunlukyazi", &kupuret::uzunlukyazi},
        {"tumdata", &kupuret::tumdata},
        {"kirmizidata", &kupuret::kirmizidata},
        {"mavidata", &kupuret::mavidata},
        {"adimsayar", &kupuret::adimsayar},
    };
    return labels;
}

const LabelTable<toplamakodu>& toplamakodu_labels() {
    // Names are matched by exact case, and here that matters: XN is a label in this table while xn
    // is the list's count, a plain field, and the operations xort and xvar sit beside the labels
    // XORT and XVAR.
    static const LabelTable<toplamakodu> labels = {
        {"gelenverilerx", &toplamakodu::gelenverilerx},
        {"gelenverilery", &toplamakodu::gelenverilery},
        {"XTOP", &toplamakodu::XTOP},
        {"YTOP", &toplamakodu::YTOP},
        {"XKARE", &toplamakodu::XKARE},
        {"YKARE", &toplamakodu::YKARE},
        {"XORT", &toplamakodu::XORT},
        {"YORT", &toplamakodu::YORT},
        {"XN", &toplamakodu::XN},
        {"YN", &toplamakodu::YN},
        {"XVAR", &toplamakodu::XVAR},
        {"YVAR", &toplamakodu::YVAR},
        {"ktx_sonuc", &toplamakodu::ktx_sonuc},
        {"kty_sonuc", &toplamakodu::kty_sonuc},
        {"ktx_detay", &toplamakodu::ktx_detay},
        {"kty_detay", &toplamakodu::kty_detay},
        {"ct", &toplamakodu::ct},
        {"ct_detay", &toplamakodu::ct_detay},
        {"kor", &toplamakodu::kor},
        {"tumx", &toplamakodu::tumx},
        {"tumy", &toplamakodu::tumy},
    };
    return labels;
}

// Searches in table order and returns a reference into self, valid as long as the object is. Both
// arguments must agree on T, so a table cannot be used with an object of the other class.
template <class T>
TextLabel& label_named(T& self, const LabelTable<T>& labels, const std::string& name) {
    std::string known;
    for (const auto& [label_name, member] : labels) {
        if (label_name == name) return self.*member;
        // The names passed over are collected during the search, with a space before each but the
        // first: after two misses in the kupuret table it holds "kirmizi kirmizi2".
        if (!known.empty()) known += ' ';
        known += label_name;
    }
    // Reached after the whole table has been passed over, so the message lists each name in it.
    throw platform::RegistryError("no label '" + name + "'; the labels: " + known);
}

// One overload per class: the wrappers below write label(self, name) and the type of self picks
// the table.
TextLabel& label(kupuret& self, const std::string& name) {
    return label_named(self, kupuret_labels(), name);
}

TextLabel& label(toplamakodu& self, const std::string& name) {
    return label_named(self, toplamakodu_labels(), name);
}

// Returns the member itself, not a copy, and as const, so an operation cannot alter the list
// through it. A new list needs its own test here and its name in the message.
const kupuret::IntList& list(const kupuret& self, const std::string& name) {
    if (name == "data") return self.data;
    if (name == "kirdata") return self.kirdata;
    if (name == "mavdata") return self.mavdata;
    throw platform::RegistryError("no list '" + name + "'; the lists: data kirdata mavdata");
}

// The routines called with the names of their lists and labels.
void ortalamahesapla(kupuret& self, std::string values, std::string target) {
    // Both names are looked up before the routine runs, so a wrong one stops the call before it
    // writes anything. C++ does not fix the order of the two lookups: when both names are wrong,
    // either error may be the one thrown.
    self.ortalamahesapla(list(self, values), label(self, target));
}
void stndhesapla(kupuret& self, std::string values, std::string target) {
    self.stndhesapla(list(self, values), label(self, target));
}
void modbul(kupuret& self, std::string values, std::string target) {
    self.modbul(list(self, values), label(self, target));
}
void medianhesapla(kupuret& self, std::string values, std::string target) {
    self.medianhesapla(list(self, values), label(self, target));
}
// The four label names share one type, so swapping two of them raises no error and puts figures in
// the wrong labels. The order to keep is count, largest, smallest, range.
void gozlemvemaxmin(kupuret& self, std::string values, std::string count, std::string largest,
                    std::string smallest, std::string range) {
    self.gozlemvemaxmin(list(self, values), label(self, count), label(self, largest),
                        label(self, smallest), label(self, range));
}
void toplamhesapla(kupuret& self, std::string values, std::string target) {
    self.toplamhesapla(list(self, values), label(self, target));
}
void tumtoplamhesapla(kupuret& self, std::string first, std::string second, std::string target) {
    self.tumtoplamhesapla(list(self, first), list(self, second), label(self, target));
}
// Takes blue, red, total, in that order. The wrapper's name is plain ASCII, but the operation is
// registered with the ü of the member function, and callers have to use that spelling.
void yuzde_hesapla(kupuret& self, std::string blue, std::string red, std::string total) {
    self.yüzde_hesapla(label(self, blue), label(self, red), label(self, total));
}
void totalmodbul(kupuret& self, std::string target) {
    self.totalmodbul(label(self, target));
}

// Makes an ordinary function out of each routine that takes a label, with the member pointer fixed
// at compile time. The lookup comes first, so the name must be a known label even for xvar and
// xsonucyaz, which ignore the label they are given.
template <void (toplamakodu::*Read)(TextLabel&)>
void by_label(toplamakodu& self, std::string name) {
    (self.*Read)(label(self, name));
}

// A placed copy (or a template) as a screen draws it.
void register_scene_object(platform::Registry& registry) {
    using platform::SceneObject;
    // The string given to add is the one by which kupuret's placed list refers to this class; the
    // two must stay equal.
    registry.add<SceneObject>("SceneObject")
        .field("name", &SceneObject::name)
        .field("tag", &SceneObject::tag)
        .field("position", &SceneObject::position)
        .field("scale", &SceneObject::scale);
}

// Gives the address of the element where it stands. A void pointer carries no type, so the class
// name beside this function in the objects call has to describe what it points to.
void* itself(platform::SceneObject& copy) {
    return &copy;
}

// Where a copy stands in the drawing.
void register_piled_bar(platform::Registry& registry) {
    registry.add<PiledBar>("PiledBar")
        .field("upright", &PiledBar::upright)
        .field("x", &PiledBar::x)
        .field("y", &PiledBar::y)
        .field("width", &PiledBar::width)
        .field("height", &PiledBar::height);
}

// Does for the piled list what itself does for the placed one; here the class name to match is
// PiledBar.
void* piled_bar(PiledBar& bar) {
    return &bar;
}

void register_kupuret(platform::Registry& registry) {
    // Kept in a variable because the registration is a chain, then a loop, then a second chain,
    // and the later parts add to what the first one started.
    auto builder = registry.add<kupuret>("kupuret");
    // A field with two member pointers reaches through the first into a part of it:
    // uretilecekkonum gives that scene object's position, not the whole object. The four fields
    // taken from piles appear in the same way as fields of kupuret, though BarPiles stores them.
    builder.setup(&kupuret::setup)
        .field("data", &kupuret::data)
        .field("kirdata", &kupuret::kirdata)
        .field("mavdata", &kupuret::mavdata)
        .field("k", &kupuret::k)
        .field("m", &kupuret::m)
        .field("anlikdeger", &kupuret::anlikdeger)
        .field("sira", &kupuret::sira)
        // What the layout places: the spawn points, the object's own scale;
        // the templates show the scale last given to them.
        .field("uretilecekkonum", &kupuret::uretilecekkonum, &platform::SceneObject::position)
        .field("uretilecekkonum2", &kupuret::uretilecekkonum2, &platform::SceneObject::position)
        .field("kirimizicubuk", &kupuret::kirimizicubuk, &platform::SceneObject::scale)
        .field("mavicubuk", &kupuret::mavicubuk, &platform::SceneObject::scale)
        .field("scale", &kupuret::scale)
        .objects("placed", &kupuret::placed, "SceneObject", &itself)
        .objects("piled", &kupuret::piles, &BarPiles::bars, "PiledBar", &piled_bar)
        .field("red_right", &kupuret::piles, &BarPiles::red_right)
        .field("red_top", &kupuret::piles, &BarPiles::red_top)
        .field("blue_right", &kupuret::piles, &BarPiles::blue_right)
        .field("blue_top", &kupuret::piles, &BarPiles::blue_top);
    // The labels join the fields above under the same class, so a new label must not reuse a name
    // such as data or scale.
    for (const auto& [name, member] : kupuret_labels()) builder.field(std::string(name), member);
    // Routines that take lists or labels go through the wrappers above; the others are bound to
    // their member functions directly. Callers depend on the strings, so a C++ function can be
    // renamed as long as its string stays.
    builder.op("ortalamahesapla", &ortalamahesapla)
        .op("stndhesapla", &stndhesapla)
        .op("modbul", &modbul)
        .op("medianhesapla", &medianhesapla)
        .op("gozlemvemaxmin", &gozlemvemaxmin)
        .op("toplamhesapla", &toplamhesapla)
        .op("tumtoplamhesapla", &tumtoplamhesapla)
        .op("kat_modhesapla", &kupuret::kat_modhesapla)
        .op("kat_toplamhesapla", &kupuret::kat_toplamhesapla)
        .op("yüzde_hesapla", &yuzde_hesapla)
        .op("totalmodbul", &totalmodbul)
        .op("kirmizicubukuret", &kupuret::kirmizicubukuret)
        .op("mavicubukuret", &kupuret::mavicubukuret)
        .op("rastgele_nicel_uret", &kupuret::rastgele_nicel_uret)
        .op("kirmiziekle", &kupuret::kirmiziekle)
        .op("maviekle", &kupuret::maviekle)
        .op("kirmizikupuret", &kupuret::kirmizikupuret)
        .op("mavikupuret", &kupuret::mavikupuret)
        .op("rastgele_nitel_uret", &kupuret::rastgele_nitel_uret)
        .op("mavicubukuret_sirali", &kupuret::mavicubukuret_sirali)
        .op("veriuret_ornek1", &kupuret::veriuret_ornek1)
        .op("veriuret_ornek2", &kupuret::veriuret_ornek2)
        .op("veriuret_ornek3", &kupuret::veriuret_ornek3)
        .op("veriuret_ornek4", &kupuret::veriuret_ornek4)
        .op("veriuret_ornek5", &kupuret::veriuret_ornek5)
        .op("veriuret_ornek6", &kupuret::veriuret_ornek6)
        .op("veriuret_ornek7", &kupuret::veriuret_ornek7)
        .op("veriuret_ornek8", &kupuret::veriuret_ornek8)
        .op("veriuret_al_1", &kupuret::veriuret_al_1)
        .op("veriuret_al_2", &kupuret::veriuret_al_2)
        .op("veritemizle", &kupuret::veritemizle);
}

void register_toplamakodu(platform::Registry& registry) {
    auto builder = registry.add<toplamakodu>("toplamakodu");
    // The fields ending in _words are the note texts: the constructor gives them their first
    // values and a layout can replace them. x_note and y_note stand here and not in the label
    // table, so an operation cannot be given them as its target.
    builder.field("xsayilar", &toplamakodu::xsayilar)
        .field("ysayilar", &toplamakodu::ysayilar)
        .field("xn", &toplamakodu::xn)
        .field("yn", &toplamakodu::yn)
        .field("xtoplam", &toplamakodu::xtoplam)
        .field("ytoplam", &toplamakodu::ytoplam)
        .field("xsadecekareler", &toplamakodu::xsadecekareler)
        .field("ysadecekareler", &toplamakodu::ysadecekareler)
        .field("xkarelertoplamifark", &toplamakodu::xkarelertoplamifark)
        .field("ykarelertoplamifark", &toplamakodu::ykarelertoplamifark)
        .field("sadececarpimlartoplami", &toplamakodu::sadececarpimlartoplami)
        .field("carpimlartoplamifark", &toplamakodu::carpimlartoplamifark)
        .field("carpimlartoplamisonuc", &toplamakodu::carpimlartoplamisonuc)
        .field("x_note", &toplamakodu::x_note)
        .field("y_note", &toplamakodu::y_note)
        .field("empty_list_words", &toplamakodu::empty_list_words)
        .field("leading_space_words", &toplamakodu::leading_space_words)
        .field("double_space_words", &toplamakodu::double_space_words)
        .field("not_a_number_words", &toplamakodu::not_a_number_words)
        .field("read_before_words", &toplamakodu::read_before_words);
    for (const auto& [name, member] : toplamakodu_labels())
        builder.field(std::string(name), member);
    // The routines bound without by_label take their input from the object's own labels or from
    // what earlier calls left: xkthesapla, for one, needs the sum, the squares and the count to be
    // there already.
    builder.op("xverileri_cek", &by_label<&toplamakodu::xverileri_cek>)
        .op("xtoplamhesapla", &by_label<&toplamakodu::xtoplamhesapla>)
        .op("xkareleritopla", &by_label<&toplamakodu::xkareleritopla>)
        .op("xort", &by_label<&toplamakodu::xort>)
        .op("xkthesapla", &toplamakodu::xkthesapla)
        .op("xvar", &by_label<&toplamakodu::xvar>)
        .op("xsonucyaz", &by_label<&toplamakodu::xsonucyaz>)
        .op("xdetaylisonucyaz", &toplamakodu::xdetaylisonucyaz)
        .op("xkthesaplaveyaz", &toplamakodu::xkthesaplaveyaz)
        .op("yverileri_cek", &by_label<&toplamakodu::yverileri_cek>)
        .op("ytoplamhesapla", &by_label<&toplamakodu::ytoplamhesapla>)
        .op("ykareleritopla", &by_label<&toplamakodu::ykareleritopla>)
        .op("yort", &by_label<&toplamakodu::yort>)
        .op("ykthesapla", &toplamakodu::ykthesapla)
        .op("yvar", &by_label<&toplamakodu::yvar>)
        .op("ysonucyaz", &by_label<&toplamakodu::ysonucyaz>)
        .op("ydetaylisonucyaz", &toplamakodu::ydetaylisonucyaz)
        .op("ykthesaplaveyaz", &toplamakodu::ykthesaplaveyaz)
        .op("carpimlartop", &toplamakodu::carpimlartop)
        .op("ctyaz", &toplamakodu::ctyaz)
        .op("hesapla_x", &toplamakodu::hesapla_x)
        .op("hesapla_y", &toplamakodu::hesapla_y);
}

}  // namespace

// SceneObject and PiledBar are added before kupuret, whose object lists refer to them by name.
void register_classes(platform::Registry& registry) {
    register_scene_object(registry);
    register_piled_bar(registry);
    register_kupuret(registry);
    register_toplamakodu(registry);
}

}  // namespace teaching
