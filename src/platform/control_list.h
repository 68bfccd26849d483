#pragma once

#include <cstddef>
#include <deque>

#include "platform/observable.h"

namespace platform {

// An ordered list of controls of one kind (a screen's text labels, in field
// order), sized by the layout. Controls keep their address while they stay in
// the list, so a UI may follow each one.
template <class Control>
class ControlList : public Observable {
  public:
    std::size_t size() const { return items_.size(); }
    Control& at(std::size_t index) { return items_.at(index); }
    const Control& at(std::size_t index) const { return items_.at(index); }

    void resize(std::size_t count) {
        if (count == items_.size()) return;
        while (items_.size() < count) items_.emplace_back();
        while (items_.size() > count) items_.pop_back();
        changed();
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::deque<Control> items_;
};

}  // namespace platform
