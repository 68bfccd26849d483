#pragma once

namespace platform {

// Uniform random integers; simulations take theirs from here so tests can
// fix the sequence.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A whole number in [low, high); low when the range is empty.
    virtual int uniform_int(int low, int high) = 0;
};

}  // namespace platform
