#pragma once

#include <cstddef>
#include <functional>
#include <memory>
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
    // Expires when the object ends, so an observer that may outlive it (a
    // screen binding to a row that is removed) knows not to forget its
    // subscription on a dead object.
    std::weak_ptr<const void> lifetime() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }

  protected:
    ~Observable() = default;
    void changed() const {
        for (const auto& entry : observers_) entry.second();
    }

  private:
    std::vector<std::pair<std::size_t, Observer>> observers_;
    std::size_t last_id_ = 0;
    mutable std::shared_ptr<const void> alive_;
};

}  // namespace platform
