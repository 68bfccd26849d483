#pragma once

#include <atomic>
#include <cstddef>

namespace workbench {

// How far a run on another thread has got, and the request to stop it: the
// thread that runs writes `done`, the screen reads it and may ask to stop.
// A stopped run-all ends before its next runner.
struct RunProgress {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{1};
    std::atomic<bool> stop{false};
};

}  // namespace workbench
