#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace teaching {

// The figures the cube and bar screen shows of one list of whole numbers,
// kept up to date as the list grows, so that an addition costs about the
// same however many values came before. Every figure is the one the screen's
// routines work out from the whole list: the same sums taken in list order,
// the same single-precision rounding, to the last bit.
class RunningSample {
  public:
    using IntList = std::vector<std::int32_t>;

    RunningSample() = default;
    // It points into its own ordered values: moved, never copied.
    RunningSample(const RunningSample&) = delete;
    RunningSample& operator=(const RunningSample&) = delete;
    RunningSample(RunningSample&&) = default;
    RunningSample& operator=(RunningSample&&) = default;

    // Takes in what was appended to `list` since the last call. A list that
    // is shorter than what was taken in, or whose last value taken in has
    // changed, was emptied or replaced: it is taken in again from its start.
    void follow(const IntList& list);

    std::size_t count() const { return slot_at_.size(); }
    // The sum in double precision, added in list order (the mean's).
    double double_sum() const { return double_sum_; }
    std::int64_t sum() const { return sum_; }
    // Of a list that is not empty.
    std::int32_t smallest() const { return smallest_; }
    std::int32_t largest() const { return largest_; }

    // The sample standard deviation (divisor n - 1) in single precision: the
    // values' sum, the mean, each squared deviation and their sum in list
    // order all rounded to single precision. nullopt below two values.
    std::optional<float> standard_deviation() const;

    // The middle value of a list that is not empty; of an even count, the
    // two middle values in order.
    struct Middle {
        std::int32_t low = 0;
        std::int32_t high = 0;
        bool two = false;
    };
    Middle middle() const;

    // What the mode text names, of a list that is not empty: the highest
    // count of a value; the last value, in order of first appearance, that
    // has it; and the one before it that has it, when there is one.
    struct Mode {
        std::int64_t count = 0;
        std::int32_t last = 0;
        std::optional<std::int32_t> before_last;
    };
    Mode mode() const;

  private:
    // Positions are grouped in blocks; the counts of every value before each
    // block are kept, so that the squared deviations of whole blocks can be
    // added at once (see sum_in_order).
    static constexpr std::size_t kBlock = 32;
    // Past this many distinct values the counts would cost more than they
    // save, and the squares are added one by one.
    static constexpr std::size_t kMostCountedValues = 64;
    // A binade that fewer blocks than this fill, on average, is added square
    // by square; the sum starts with a few of them.
    static constexpr double kFewBlocks = 2;

    // Whole numbers, held as the doubles that a stretch is checked in.
    using Counts = std::array<double, kMostCountedValues>;
    // The whole units of a binade that each slot's square adds.
    using Steps = std::array<std::int64_t, kMostCountedValues>;

    // A stretch of positions of the last sum in order, kept to be checked
    // against the next mean instead of walked again: one that adds only
    // squares of zero to a sum of zero, then one whose squares are added one
    // by one, then one per binade whose squares each add whole units. Each
    // but the one-by-one stretch ends at the position whose square ends it
    // (the first not zero, the one that leaves the binade), or at the list's
    // end.
    enum class Stretch { Zeros, OneByOne, Binade };
    struct Segment {
        Stretch kind = Stretch::OneByOne;
        std::size_t start = 0;
        std::size_t end = 0;
        Counts counts{};  // of each slot over [start, end); not for OneByOne
    };
    // Where a sum has got to: its value after the squares before `at`.
    struct Walk {
        float sum = 0;
        std::size_t at = 0;
    };
    struct Squares;
    struct Jump {
        std::size_t blocks = 0;
        std::int64_t steps = 0;  // in units of the binade
    };

    void clear();
    void take(std::int32_t value);
    void keep_block_counts();
    // How many slots block b has counts for.
    std::size_t block_slots(std::size_t block) const;
    Counts counts_between(std::size_t start, std::size_t end) const;

    float sum_in_order(const std::vector<float>& squares) const;
    // What checking a stretch against new squares came to: it held, and
    // the walk is past it; it held with a new end, and what follows is to
    // be walked afresh; or it no longer holds.
    enum class Replayed { Held, HeldThenAfresh, Failed };
    Replayed replay(std::size_t index, const Squares& squares, Walk& walk) const;
    void walk_afresh(const Squares& squares, Walk& walk) const;
    bool walk_binade(const Squares& squares, const Steps& over_blocks,
                     const Steps& one_by_one, std::int64_t room, double unit, double rate,
                     Walk& walk) const;
    std::int64_t steps_over(const Steps& steps, std::size_t slots, std::size_t block,
                            std::size_t blocks) const;
    Jump blocks_that_fit(const Steps& steps, std::size_t slots, std::size_t block,
                         std::size_t last_block, std::int64_t room, double rate) const;

    std::size_t taken_ = 0;
    std::int32_t last_taken_ = 0;

    // Each distinct value has a slot, in order of first appearance.
    std::unordered_map<std::int32_t, std::uint32_t> slot_of_;
    std::vector<std::int32_t> slot_value_;
    std::vector<std::int64_t> slot_count_;
    // The slot of the value at each position of the list.
    std::vector<std::uint32_t> slot_at_;
    // For block b, the count of each slot before position b * kBlock
    // (slots made later count nothing), from block_start_[b] on.
    bool counting_blocks_ = true;
    std::vector<std::uint32_t> block_counts_;
    std::vector<std::size_t> block_start_;
    // The stretches of the last sum, and how many positions it covered.
    mutable std::vector<Segment> segments_;
    mutable std::size_t segments_cover_ = 0;

    double double_sum_ = 0;
    float single_sum_ = 0;
    std::int64_t sum_ = 0;
    std::int32_t smallest_ = 0;
    std::int32_t largest_ = 0;

    // The distinct values in order with their counts, each slot's place
    // among them, and the value at the lower middle position with how many
    // values lie below it.
    std::map<std::int32_t, std::int64_t> ordered_;
    std::vector<std::map<std::int32_t, std::int64_t>::iterator> in_order_;
    std::map<std::int32_t, std::int64_t>::iterator middle_;
    std::size_t below_middle_ = 0;

    // The highest count and the last two slots that have it.
    std::int64_t highest_count_ = 0;
    std::uint32_t last_of_highest_ = 0;
    std::optional<std::uint32_t> before_last_of_highest_;
};

}  // namespace teaching
