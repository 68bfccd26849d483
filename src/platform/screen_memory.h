#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// What a host keeps of its screens while it runs: a screen that leaves hands
// its state over, and the same screen takes it back when it opens again. The
// state dies with the host; only files and stored settings outlive it.
class ScreenMemory {
  public:
    void keep(std::string key, std::any state) { states_[std::move(key)] = std::move(state); }

    // The state kept under `key`, taken out; empty when nothing was kept.
    std::any take(std::string_view key) {
        auto it = states_.find(key);
        if (it == states_.end()) return {};
        std::any state = std::move(it->second);
        states_.erase(it);
        return state;
    }

  private:
    std::map<std::string, std::any, std::less<>> states_;
};

}  // namespace platform
