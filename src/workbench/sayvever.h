#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/object_directory.h"

namespace workbench {

class kod;

// A data-set row's selection toggle. It copies the row's texts into the
// workbench's selection lists when selected and takes them out again; while
// the row is selected, edits of its fields reach its entry in the lists.
class sayvever {
  public:
    sayvever(platform::InputField& values, platform::InputField& name,
             const platform::ObjectDirectory& objects, std::string indicator);
    ~sayvever();
    sayvever(const sayvever&) = delete;
    sayvever& operator=(const sayvever&) = delete;

    kod* beyin = nullptr;
    platform::TextLabel gosterge;
    platform::InputField* al;
    platform::InputField* ad;
    bool onay = false;
    // What the values field reads as, and, on a device that writes decimal
    // commas, a warning once the values hold a comma.
    platform::TextLabel summary;
    platform::TextLabel warning;
    // On when the row holds whole-number codes of a category rather than
    // measurements: the regressions then give each code but the lowest an
    // indicator of its own.
    platform::Toggle categorical;
    // Whether the user's own tap (rather than the automatic selection, see
    // kod::select_fitting_rows) put the row into the selection or took it
    // out: a selection the user made stays as it is, and a row the user took
    // out stays out until the user's tap puts it back.
    bool picked = false;
    bool declined = false;

    void bul();
    void degis();
    void ekle();
    void sil();

    // Selects the row as ekle does, for a test that takes exactly the rows
    // holding values; the fields stay as the user is typing them, and the
    // entry holds their texts tidied.
    void select_as_typed();

    // The values field as the user types or pastes it: a pasted column or
    // row of cells arrives as a number list.
    void type_values(std::string_view text);

    // Marks the row selected with the texts its entry holds, as a kept
    // screen comes back.
    void restore_selected(std::string indicator, platform::Colour colour, bool selected);

  private:
    void values_changed();
    void name_changed();
    void follow_edit(bool name_changed);
    static void trim_field(platform::InputField& field);
    platform::SharedText trimmed_values() const;
    void describe_values();
    std::size_t own_position() const;

    const platform::ObjectDirectory& objects_;
    std::size_t values_watch_ = 0;
    std::size_t name_watch_ = 0;
    // The texts as the selection lists hold them for this row.
    std::string chosen_name_;
    platform::SharedText chosen_values_;
};

}  // namespace workbench
