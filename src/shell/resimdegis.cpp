#include "shell/resimdegis.h"

namespace shell {

void resimdegis::setup() {
    sira_ = 0;
    show_current();
    if (resimadedigir == 1) {
        gizlenecek_buton1.hide();
        gizlenecek_buton2.hide();
    }
}

void resimdegis::sonraki() {
    if (sira_ < static_cast<std::int32_t>(liste.size()) - 1) {
        ++sira_;
        show_current();
    }
}

void resimdegis::onceki() {
    if (sira_ > 0) {
        --sira_;
        show_current();
    }
}

// An empty list has nothing to show: the control keeps what the layout put
// there, and the log says why.
void resimdegis::show_current() {
    if (liste.empty()) {
        context_.log.write("slide viewer has no slides");
        return;
    }
    ekrandaki.set_image(liste[static_cast<std::size_t>(sira_)]);
}

}  // namespace shell
