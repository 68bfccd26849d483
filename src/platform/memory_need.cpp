/*
 * Finds out how much memory is free and words the refusal of a file that needs more. The free
 * figure comes from the environment variable if that holds a plain number, otherwise from the
 * kernel; when both fail it is nullopt, and nothing is refused. Both memory_refusal overloads end
 * in the second, which puts three byte_count_text amounts between the fixed phrases.
 */
#include "platform/memory_need.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

std::optional<std::uint64_t> whole_number(std::string_view text) {
    std::uint64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A sign, a space or a unit makes the text fail: "4096" reads, while "-1" and "4 GiB" do not.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// "MemAvailable:   7968544 kB" in /proc/meminfo, in bytes.
std::optional<std::uint64_t> kernel_available_memory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    while (meminfo >> key >> kilobytes >> unit) {
        if (key == "MemAvailable:") return kilobytes * 1024;
    }
    // Also reached when the file cannot be opened, since the first extraction then fails.
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> device_available_memory() {
    if (const char* given = std::getenv(kAvailableMemoryVariable)) {
        if (std::optional<std::uint64_t> bytes = whole_number(given)) return bytes;
    }
    return kernel_available_memory();
}

std::string byte_count_text(std::uint64_t bytes) {
    constexpr const char* kUnits[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    // The unit in which the rounded amount stays below 1024.
    double amount = double(bytes);
    int unit = -1;
    // From 1023.5 the amount would print as 1024, so it moves up a unit: 1048100 bytes are 1023.54
    // KiB and become "1.0 MiB". Counts of 1024 and above pass here at least once, which makes
    // `unit` a valid index.
    while (amount >= 1023.5 && unit + 1 < int(std::size(kUnits))) {
        amount /= 1024;
        ++unit;
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(amount < 9.95 ? 1 : 0) << amount << ' '
         << kUnits[unit];
    return text.str();
}

std::optional<std::string> memory_refusal(const System& system, std::string_view file,
                                          std::uint64_t file_bytes, std::uint64_t needed_bytes) {
    return memory_refusal(system.available_memory(), file, file_bytes, needed_bytes);
}

std::optional<std::string> memory_refusal(std::optional<std::uint64_t> available,
                                          std::string_view file, std::uint64_t file_bytes,
                                          std::uint64_t needed_bytes) {
    // Needing exactly what is free is still allowed.
    if (!available || needed_bytes <= *available) return std::nullopt;
    std::string message(kNeedsMemoryOpen);
    message += file;
    message += kNeedsMemorySize;
    message += byte_count_text(file_bytes);
    message += kNeedsMemoryNeed;
    message += byte_count_text(needed_bytes);
    message += kNeedsMemoryFree;
    message += byte_count_text(*available);
    message += kNeedsMemoryEnd;
    return message;
}

}  // namespace platform
