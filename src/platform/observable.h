#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A control model tells its observers when it changes, so a UI can follow it
// without the core knowing about the UI. Not copyable: observers hold on to
// the object they subscribed to.
class Observable {
  public:
    using Observer = std::function<void()>;

    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    std::size_t observe(Observer observer) {
        observers_.emplace_back(++last_id_, std::move(observer));
        return last_id_;
    }
    void forget(std::size_t id) {
        std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
    }

  protected:
    ~Observable() = default;
    void changed() const {
        for (const auto& entry : observers_) entry.second();
    }

  private:
    std::vector<std::pair<std::size_t, Observer>> observers_;
    std::size_t last_id_ = 0;
};

}  // namespace platform
