#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/observable.h"

namespace platform {

// A list container holding copies made from a template. Items keep their
// address for as long as they stay in the container, so other objects may
// point at their controls.
template <class Item>
class Container : public Observable {
  public:
    Item& add(std::unique_ptr<Item> item, std::string marker) {
        Item& added = *item;
        items_.push_back(Entry{std::move(marker), std::move(item)});
        changed();
        return added;
    }

    // Put in at `index` (at the end when beyond it), the items from there on
    // moving one place down.
    Item& insert(std::size_t index, std::unique_ptr<Item> item, std::string marker) {
        Item& added = *item;
        const auto at = items_.begin() + std::ptrdiff_t(std::min(index, items_.size()));
        items_.insert(at, Entry{std::move(marker), std::move(item)});
        changed();
        return added;
    }

    std::vector<Item*> find_by_marker(std::string_view marker) const {
        std::vector<Item*> found;
        for (const Entry& entry : items_) {
            if (entry.marker == marker) found.push_back(entry.item.get());
        }
        return found;
    }

    void remove(const Item& item) {
        std::erase_if(items_, [&item](const Entry& entry) { return entry.item.get() == &item; });
        changed();
    }

    // Removes every item given in one pass, however many there are, and
    // tells its observers once.
    void remove_all(const std::vector<Item*>& items) {
        const std::unordered_set<const Item*> gone(items.begin(), items.end());
        std::erase_if(items_, [&gone](const Entry& entry) { return gone.contains(entry.item.get()); });
        changed();
    }

    std::size_t size() const { return items_.size(); }
    Item& at(std::size_t index) const { return *items_.at(index).item; }

  private:
    struct Entry {
        std::string marker;
        std::unique_ptr<Item> item;
    };
    std::vector<Entry> items_;
};

}  // namespace platform
