#include "teaching/running_sample.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>

namespace teaching {
namespace {

// The single-precision grid around a positive normal number: its last
// place (the unit), and how many units are left below the top of its
// binade [2^e, 2^(e+1)). Read off the bits, so every figure is exact.
struct Grid {
    std::int64_t exponent;  // as the bits hold it, biased by 127
    double unit;
    std::int64_t room;
};

Grid grid_of(float positive) {
    const auto bits = std::bit_cast<std::uint32_t>(positive);
    const auto exponent = std::int64_t(bits >> 23);  // biased by 127; the unit is 2^(e - 23)
    const std::uint32_t fraction = bits & 0x7fffffu;
    auto power_of_two = [](std::int64_t power) {
        return std::bit_cast<double>(std::uint64_t(power + 1023) << 52);
    };
    return {exponent, power_of_two(exponent - 150), std::int64_t(0x800000u - fraction)};
}

// What a square adds to a sum on the grid of `exponent`, rounded to the
// nearest unit: a whole number of units; or a tie, exactly half a unit over
// `whole`, which rounds to the even neighbour and so depends on the sum; or
// at least `room` units, which leave the binade. From the bits: the square
// is its 24-bit significand times 2^(e - 150) and the unit 2^(exponent -
// 150), so the units are the significand shifted right by the difference.
struct Units {
    std::int64_t whole = 0;
    bool tie = false;
    bool leaves = false;
};

inline Units units_of(std::int64_t significand, std::int64_t own, std::int64_t exponent,
                      std::int64_t room) {
    const std::int64_t shift = exponent - own;
    // A shift of 30 already leaves less than half a unit of any significand;
    // one of none leaves at least 2^23 units.
    const std::int64_t cut = std::clamp<std::int64_t>(shift, 1, 30);
    const std::int64_t half = std::int64_t{1} << (cut - 1);
    Units units;
    units.leaves = significand != 0 && (shift <= 0 || significand >= (room << cut));
    units.tie = (significand & (2 * half - 1)) == half;
    units.whole = (significand + half - units.tie) >> cut;
    return units;
}

}  // namespace

// The squared deviation of each slot, and its bits: a square is its
// significand times 2^(own - 150).
struct RunningSample::Squares {
    explicit Squares(const std::vector<float>& squares) : value(squares) {
        for (std::size_t slot = 0; slot < squares.size() && slot < kMostCountedValues; ++slot) {
            const auto bits = std::bit_cast<std::uint32_t>(squares[slot]);
            const std::int64_t biased = bits >> 23;
            const std::int64_t normal = biased != 0;  // below the normal numbers: no hidden bit
            significand[slot] = (bits & 0x7fffffu) | (normal << 23);
            own[slot] = biased + 1 - normal;
            wide[slot] = squares[slot];
        }
    }
    Units units(std::size_t slot, const Grid& grid) const {
        return units_of(significand[slot], own[slot], grid.exponent, grid.room);
    }
    float operator[](std::size_t slot) const { return value[slot]; }
    std::size_t size() const { return value.size(); }

    const std::vector<float>& value;
    std::array<std::int64_t, kMostCountedValues> significand{};
    std::array<std::int64_t, kMostCountedValues> own{};
    std::array<double, kMostCountedValues> wide{};
};

void RunningSample::follow(const IntList& list) {
    if (list.size() < taken_ || (taken_ > 0 && list[taken_ - 1] != last_taken_)) clear();
    for (std::size_t i = taken_; i < list.size(); ++i) take(list[i]);
    taken_ = list.size();
    if (taken_ > 0) last_taken_ = list.back();
}

void RunningSample::clear() {
    *this = RunningSample();
}

void RunningSample::take(std::int32_t value) {
    auto [found, fresh] = slot_of_.try_emplace(value, std::uint32_t(slot_value_.size()));
    const std::uint32_t slot = found->second;
    if (fresh) {
        slot_value_.push_back(value);
        slot_count_.push_back(0);
        in_order_.push_back(ordered_.emplace(value, 0).first);
    }
    const std::int64_t count = ++slot_count_[slot];
    if (count > highest_count_) {
        highest_count_ = count;
        last_of_highest_ = slot;
        before_last_of_highest_.reset();
    } else if (count == highest_count_) {
        if (slot > last_of_highest_) {
            before_last_of_highest_ = last_of_highest_;
            last_of_highest_ = slot;
        } else if (!before_last_of_highest_ || slot > *before_last_of_highest_) {
            before_last_of_highest_ = slot;
        }
    }

    if (slot_at_.empty()) {
        smallest_ = largest_ = value;
        block_start_.push_back(0);  // nothing before the first block
    }
    smallest_ = std::min(smallest_, value);
    largest_ = std::max(largest_, value);
    slot_at_.push_back(slot);
    if (slot_at_.size() % kBlock == 0) keep_block_counts();

    double_sum_ += value;
    single_sum_ += static_cast<float>(value);
    sum_ += value;

    // The lower middle position moves by half a place an addition at most:
    // the pointer at its value moves a value at a time.
    ++in_order_[slot]->second;
    const std::size_t lower_middle = (slot_at_.size() - 1) / 2;
    if (slot_at_.size() == 1) {
        middle_ = in_order_[slot];
        below_middle_ = 0;
    } else if (value < middle_->first) {
        ++below_middle_;
    }
    while (lower_middle < below_middle_) {
        --middle_;
        below_middle_ -= std::size_t(middle_->second);
    }
    while (lower_middle >= below_middle_ + std::size_t(middle_->second)) {
        below_middle_ += std::size_t(middle_->second);
        ++middle_;
    }
}

void RunningSample::keep_block_counts() {
    if (!counting_blocks_) return;
    if (slot_count_.size() > kMostCountedValues) {
        counting_blocks_ = false;
        block_counts_ = {};
        block_start_ = {};
        return;
    }
    block_start_.push_back(block_counts_.size());
    for (std::int64_t count : slot_count_) block_counts_.push_back(std::uint32_t(count));
}

std::size_t RunningSample::block_slots(std::size_t block) const {
    const std::size_t end =
        block + 1 < block_start_.size() ? block_start_[block + 1] : block_counts_.size();
    return end - block_start_[block];
}

std::optional<float> RunningSample::standard_deviation() const {
    const std::size_t n = count();
    if (n < 2) return std::nullopt;
    const float mean = single_sum_ / static_cast<float>(n);
    std::vector<float> squares(slot_value_.size());
    for (std::size_t slot = 0; slot < squares.size(); ++slot) {
        const float deviation = static_cast<float>(slot_value_[slot]) - mean;
        squares[slot] = deviation * deviation;
    }
    return std::sqrt(sum_in_order(squares) / static_cast<float>(n - 1));
}

RunningSample::Counts RunningSample::counts_between(std::size_t start, std::size_t end) const {
    Counts counts{};
    auto count_one_by_one = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) ++counts[slot_at_[i]];
    };
    const std::size_t first_block = (start + kBlock - 1) / kBlock;
    const std::size_t last_block = end / kBlock;
    if (first_block >= last_block) {
        count_one_by_one(start, end);
        return counts;
    }
    const std::uint32_t* before = block_counts_.data() + block_start_[first_block];
    const std::uint32_t* after = block_counts_.data() + block_start_[last_block];
    const std::size_t before_slots = block_slots(first_block);
    for (std::size_t slot = 0; slot < block_slots(last_block); ++slot)
        counts[slot] = double(after[slot] - (slot < before_slots ? before[slot] : 0));
    count_one_by_one(start, first_block * kBlock);
    count_one_by_one(last_block * kBlock, end);
    return counts;
}

// The squared deviations added one by one in list order, each sum rounded
// to single precision, without a rounded addition for every position.
// While a sum stays within one binade [2^e, 2^(e+1)), its last place (the
// unit) is fixed, and adding a square t that keeps it there adds exactly t
// / unit rounded to a whole number of units, whatever the sum was; only a
// tie (t / unit ending in exactly one half) depends on the sum, and a sum
// that leaves the binade is rounded on the coarser grid of the next. So
// within a binade the squares add whole units, counted in integers, and
// whole blocks of positions at once from the counts of each value in them;
// the square that leaves the binade is added as the plain loop adds it.
//
// The mean moves little from one addition to the next, and the positions
// where the sum leaves each binade move less: the stretches of the last
// sum are kept, and each is only checked against the new squares, from the
// counts of each value in it; from the first that no longer holds, the sum
// is walked afresh.
float RunningSample::sum_in_order(const std::vector<float>& squares) const {
    const std::size_t n = slot_at_.size();
    Walk walk;
    // Values new since the last block's counts may pass the most counted.
    if (!counting_blocks_ || squares.size() > kMostCountedValues) {
        for (; walk.at < n; ++walk.at) walk.sum += squares[slot_at_[walk.at]];
        return walk.sum;
    }
    // Positions appended since the last sum belong to its last stretch.
    if (!segments_.empty() && segments_.back().kind != Stretch::OneByOne &&
        segments_.back().end == segments_cover_) {
        Segment& last = segments_.back();
        for (std::size_t i = segments_cover_; i < n; ++i) ++last.counts[slot_at_[i]];
        last.end = n;
    }
    const Squares decoded(squares);
    std::size_t kept = 0;
    while (kept < segments_.size() && walk.at < n) {
        const Replayed replayed = replay(kept, decoded, walk);
        if (replayed == Replayed::Failed) break;
        ++kept;
        if (replayed == Replayed::HeldThenAfresh) break;
    }
    segments_.resize(kept);
    if (walk.at < n) walk_afresh(decoded, walk);
    segments_cover_ = n;
    return walk.sum;
}

// Adds the stretch's squares to the walk when it still holds for them:
// zeros that are still zero, squares that still keep the sum in its binade
// and the one that ends it still leaving it. A binade's end that moved by a
// few positions is moved with it, the next stretch given or relieved of
// the positions between. Otherwise leaves the walk as it was.
RunningSample::Replayed RunningSample::replay(std::size_t index, const Squares& squares,
                                              Walk& walk) const {
    Segment& segment = segments_[index];
    const std::size_t n = slot_at_.size();
    const std::size_t slots = squares.size();
    if (segment.start != walk.at) return Replayed::Failed;
    switch (segment.kind) {
        case Stretch::OneByOne:
            if (segment.end > n) return Replayed::Failed;
            for (; walk.at < segment.end; ++walk.at) walk.sum += squares[slot_at_[walk.at]];
            return Replayed::Held;
        case Stretch::Zeros: {
            if (walk.sum != 0) return Replayed::Failed;
            for (std::size_t slot = 0; slot < slots; ++slot) {
                if (segment.counts[slot] != 0 && squares[slot] != 0) return Replayed::Failed;
            }
            if (segment.end == n) {
                walk.at = n;
                return Replayed::Held;
            }
            const float first = squares[slot_at_[segment.end]];
            if (first == 0) return Replayed::Failed;
            walk = {first, segment.end + 1};
            return Replayed::Held;
        }
        case Stretch::Binade:
            break;
    }
    if (!std::isnormal(walk.sum)) return Replayed::Failed;
    const Grid grid = grid_of(walk.sum);
    // The units of each square present, in doubles: a square scaled by a
    // power of two is exact, so is its nearest whole number below 2^52
    // (adding 2^52 leaves no fraction), and so are sums below 2^53; a larger
    // one passes the room all the same.
    // Two sums side by side: each holds whole numbers, exact in any order.
    bool ties = false;
    bool leaves = false;
    double even_slots = 0;
    double odd_slots = 0;
    const double per_unit = 1 / grid.unit;
    const double room = double(grid.room);
    auto add_slot = [&](std::size_t slot, double& into) {
        const double units = squares.wide[slot] * per_unit;
        const double nearest = (units + 0x1p52) - 0x1p52;
        const double count = segment.counts[slot];
        leaves |= (count != 0) & (units >= room);
        ties |= (count != 0) & (std::fabs(units - nearest) == 0.5);
        into += count * nearest;
    };
    std::size_t slot = 0;
    for (; slot + 1 < slots; slot += 2) {
        add_slot(slot, even_slots);
        add_slot(slot + 1, odd_slots);
    }
    if (slot < slots) add_slot(slot, even_slots);
    if (leaves) return Replayed::Failed;
    const double units_taken = even_slots + odd_slots;
    // (Past the room the count is only known to pass it.)
    std::int64_t taken = units_taken < room ? std::int64_t(units_taken) : grid.room;
    // Each slot's units one position at a time, a tie as the complement of
    // its whole units: for a stretch with ties, or whose end moved.
    Steps steps;
    auto fill_steps = [&] {
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const Units units = squares.units(slot, grid);
            steps[slot] = units.leaves ? grid.room : units.tie ? ~units.whole : units.whole;
        }
    };
    const std::int64_t start_units = (std::int64_t{1} << 24) - grid.room;
    // A tie rounds to even against the sum where it stands: such a stretch
    // is added position by position, and walked afresh when its end moved.
    if (ties) {
        fill_steps();
        taken = 0;
        for (std::size_t i = segment.start; i < segment.end && taken < grid.room; ++i) {
            std::int64_t step = steps[slot_at_[i]];
            if (step < 0) step = ~step + ((start_units + taken + ~step) & 1);
            taken += step;
        }
        if (taken >= grid.room) return Replayed::Failed;
    }
    Segment* next = index + 1 < segments_.size() ? &segments_[index + 1] : nullptr;
    const bool next_counted = next && next->kind == Stretch::Binade;
    std::size_t end = segment.end;
    if (taken >= grid.room) {
        // It leaves sooner: the positions from the new end on go to the next
        // stretch, the one that now leaves included.
        fill_steps();
        taken = 0;
        for (std::size_t slot = 0; slot < slots; ++slot)
            taken += std::int64_t(segment.counts[slot]) * steps[slot];
        while (taken >= grid.room) {
            --end;
            --segment.counts[slot_at_[end]];
            taken -= steps[slot_at_[end]];
        }
        if (segment.end < n && !next_counted) return Replayed::Failed;
        for (std::size_t i = end + 1; next_counted && i <= segment.end; ++i)
            ++next->counts[slot_at_[i]];
        if (next_counted) next->start = end + 1;
        const bool tail = segment.end == n;
        segment.end = end;
        walk.sum = static_cast<float>(double(walk.sum) + double(taken) * grid.unit);
        walk.sum += squares[slot_at_[end]];
        walk.at = end + 1;
        return tail ? Replayed::HeldThenAfresh : Replayed::Held;
    }
    const float within = static_cast<float>(double(walk.sum) + double(taken) * grid.unit);
    const float top = float(grid.unit * 0x1p24);
    if (end == n) {
        walk = {within, n};
        return Replayed::Held;
    }
    const float left = within + squares[slot_at_[end]];
    if (left >= top) {
        walk = {left, end + 1};
        return Replayed::Held;
    }
    // It leaves later: the positions up to the new end come from the next
    // stretch, the one that used to leave first.
    if (ties) return Replayed::Failed;
    fill_steps();
    if (steps[slot_at_[end]] < 0) return Replayed::Failed;
    const std::size_t limit = next_counted ? next->end : n;
    const std::size_t segment_end = segment.end;
    for (; end < limit; ++end) {
        const std::int64_t step = steps[slot_at_[end]];
        if (step < 0) return Replayed::Failed;
        if (taken + step >= grid.room) break;
        taken += step;
        ++segment.counts[slot_at_[end]];
        if (next_counted && end > segment_end) --next->counts[slot_at_[end]];
    }
    const float moved = static_cast<float>(double(walk.sum) + double(taken) * grid.unit);
    segment.end = end;
    if (end == limit) {
        walk = {moved, end};
        return Replayed::HeldThenAfresh;
    }
    if (next_counted) {
        if (end > segment_end) --next->counts[slot_at_[end]];
        next->start = end + 1;
    }
    walk = {moved + squares[slot_at_[end]], end + 1};
    return next_counted || index + 1 == segments_.size() ? Replayed::Held
                                                          : Replayed::HeldThenAfresh;
}

// Walks the sum on from where it is to the list's end, keeping its
// stretches.
void RunningSample::walk_afresh(const Squares& squares, Walk& walk) const {
    const std::size_t n = slot_at_.size();
    const std::size_t slots = squares.size();
    double mean_square = 0;  // over the positions: how fast the sum grows
    for (std::size_t slot = 0; slot < slots; ++slot)
        mean_square += double(squares[slot]) * double(slot_count_[slot]);
    mean_square /= double(n);

    // For each slot, the units its square adds: over whole blocks, where a
    // tie or a square that leaves stops the blocks that hold it; and one
    // position at a time, where a tie is kept as the complement of its
    // whole units and rounded to even against the sum.
    Steps over_blocks{};
    Steps one_by_one{};
    auto keep = [&](Stretch kind, std::size_t start, std::size_t end) {
        if (kind == Stretch::OneByOne && !segments_.empty() &&
            segments_.back().kind == Stretch::OneByOne && segments_.back().end == start) {
            segments_.back().end = end;
            return;
        }
        Segment segment{kind, start, end, {}};
        if (kind != Stretch::OneByOne) segment.counts = counts_between(start, end);
        segments_.push_back(segment);
    };

    if (walk.sum == 0) {
        // Squares of zero leave the sum zero: a unit each for the others,
        // and no room for one.
        for (std::size_t slot = 0; slot < slots; ++slot)
            over_blocks[slot] = one_by_one[slot] = squares[slot] != 0;
        double not_zero = 0;  // the share of positions whose square is not zero
        for (std::size_t slot = 0; slot < slots; ++slot)
            not_zero += squares[slot] != 0 ? double(slot_count_[slot]) : 0;
        const std::size_t start = walk.at;
        const bool left =
            walk_binade(squares, over_blocks, one_by_one, 1, 0, not_zero / double(n), walk);
        keep(Stretch::Zeros, start, left ? walk.at - 1 : walk.at);
    }
    bool counting = false;
    while (walk.at < n) {
        const std::size_t start = walk.at;
        // Squares are zero or far above the smallest normal number; a sum
        // off the normal grid is left to the plain loop all the same.
        if (!std::isnormal(walk.sum)) {
            for (; walk.at < n; ++walk.at) walk.sum += squares[slot_at_[walk.at]];
            keep(Stretch::OneByOne, start, n);
            return;
        }
        const Grid grid = grid_of(walk.sum);
        // A binade that a few squares fill is quicker added one by one.
        if (!counting && double(grid.room) * grid.unit < kFewBlocks * kBlock * mean_square) {
            const float top = float(grid.unit * 0x1p24);
            while (walk.at < n && walk.sum < top) walk.sum += squares[slot_at_[walk.at++]];
            keep(Stretch::OneByOne, start, walk.at);
            continue;
        }
        counting = true;
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const Units units = squares.units(slot, grid);
            over_blocks[slot] = units.leaves || units.tie ? grid.room : units.whole;
            one_by_one[slot] = units.leaves ? grid.room : units.tie ? ~units.whole : units.whole;
        }
        const bool left = walk_binade(squares, over_blocks, one_by_one, grid.room, grid.unit,
                                      mean_square / grid.unit, walk);
        keep(Stretch::Binade, start, left ? walk.at - 1 : walk.at);
    }
}

// Adds whole units from the walk's position on while the sum stays in the
// binade, then the square that leaves it, if one does, as the plain loop;
// true when one did. `rate` is how many units a position adds, over the
// whole list at first, then as far as the blocks jumped showed.
bool RunningSample::walk_binade(const Squares& squares, const Steps& over_blocks,
                                const Steps& one_by_one, std::int64_t room, double unit,
                                double rate, Walk& walk) const {
    const std::size_t n = slot_at_.size();
    const std::size_t slots = squares.size();
    const std::size_t last_block = n / kBlock;
    const std::int64_t start_units = (std::int64_t{1} << 24) - room;
    std::int64_t taken = 0;
    std::size_t i = walk.at;
    bool leaves = false;
    while (i < n && !leaves) {
        if (i % kBlock == 0) {
            const Jump jump =
                blocks_that_fit(over_blocks, slots, i / kBlock, last_block, room - taken, rate);
            if (jump.steps > 0) rate = double(jump.steps) / double(jump.blocks * kBlock);
            taken += jump.steps;
            i += jump.blocks * kBlock;
        }
        for (const std::size_t end = std::min(n, (i / kBlock + 1) * kBlock); i < end; ++i) {
            std::int64_t step = one_by_one[slot_at_[i]];
            if (step < 0) step = ~step + ((start_units + taken + ~step) & 1);
            if (taken + step >= room) {
                leaves = true;
                break;
            }
            taken += step;
        }
    }
    walk.sum = static_cast<float>(double(walk.sum) + double(taken) * unit);
    walk.at = i;
    if (leaves) walk.sum += squares[slot_at_[walk.at++]];
    return leaves;
}

std::int64_t RunningSample::steps_over(const Steps& steps, std::size_t slots, std::size_t block,
                                       std::size_t blocks) const {
    const std::uint32_t* before = block_counts_.data() + block_start_[block];
    const std::uint32_t* after = block_counts_.data() + block_start_[block + blocks];
    const std::size_t before_slots = std::min(slots, block_slots(block));
    const std::size_t after_slots = std::min(slots, block_slots(block + blocks));
    std::int64_t total = 0;
    for (std::size_t slot = 0; slot < before_slots; ++slot)
        total += steps[slot] * (std::int64_t(after[slot]) - before[slot]);
    for (std::size_t slot = before_slots; slot < after_slots; ++slot)
        total += steps[slot] * after[slot];
    return total;
}

// Whole blocks from `block` on whose steps add up to less than `room`, and
// their steps: as many as `rate` (units a position adds) says fit, or
// fewer when they do not. Not always the most that fit; the walk goes on
// from there one position at a time and tries again at the next block.
RunningSample::Jump RunningSample::blocks_that_fit(const Steps& steps, std::size_t slots,
                                                   std::size_t block, std::size_t last_block,
                                                   std::int64_t room, double rate) const {
    const std::size_t most = last_block - block;
    // Not even one block at that rate: no look at the counts.
    if (most == 0 || double(room) < rate * double(kBlock)) return {};
    const double even = rate > 0 ? double(room) / (rate * double(kBlock)) : double(most);
    std::size_t blocks = std::size_t(std::min(even, double(most)));
    std::size_t fewer = 1;
    while (blocks > 0) {
        const std::int64_t total = steps_over(steps, slots, block, blocks);
        if (total < room) return {blocks, total};
        blocks -= std::min(blocks, fewer);
        fewer *= 2;
    }
    return {};
}

RunningSample::Middle RunningSample::middle() const {
    const std::int32_t low = middle_->first;
    if (count() % 2 == 1) return {low, low, false};
    const std::size_t upper_middle = count() / 2;
    if (upper_middle < below_middle_ + std::size_t(middle_->second)) return {low, low, true};
    return {low, std::next(middle_)->first, true};
}

RunningSample::Mode RunningSample::mode() const {
    Mode mode;
    mode.count = highest_count_;
    mode.last = slot_value_[last_of_highest_];
    if (before_last_of_highest_) mode.before_last = slot_value_[*before_last_of_highest_];
    return mode;
}

}  // namespace teaching
