#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/object_directory.h"

namespace workbench {

class kod;

// A data-set row's selection toggle. It copies the row's texts into the
// workbench's selection lists when selected and takes them out again.
class sayvever {
  public:
    sayvever(platform::InputField& values, platform::InputField& name,
             const platform::ObjectDirectory& objects, std::string indicator);

    kod* beyin = nullptr;
    platform::TextLabel gosterge;
    platform::InputField* al;
    platform::InputField* ad;
    bool onay = false;

    void bul();
    void degis();
    void ekle();
    void sil();

  private:
    const platform::ObjectDirectory& objects_;
};

}  // namespace workbench
