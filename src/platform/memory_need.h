#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace platform {

// What refusing a file for want of memory says: "'data.csv' (1.9 GiB) would
// need about 33 GiB of memory, more than the 7.6 GiB free".
inline constexpr std::string_view kNeedsMemoryOpen = "'";
inline constexpr std::string_view kNeedsMemorySize = "' (";
inline constexpr std::string_view kNeedsMemoryNeed = ") would need about ";
inline constexpr std::string_view kNeedsMemoryFree = " of memory, more than the ";
inline constexpr std::string_view kNeedsMemoryEnd = " free";

// Set to a number of bytes, this stands for the memory the device has free
// (tests, and anyone who wants a program to keep within less).
inline constexpr const char* kAvailableMemoryVariable = "HYPOTEST_AVAILABLE_MEMORY";

// The memory this device could give now without taking it from others: the
// kernel's MemAvailable figure, or the variable above when it is set;
// nullopt when neither says.
std::optional<std::uint64_t> device_available_memory();

// A count of bytes as a reader reads it: "812 bytes", "40 KiB", "1.9 GiB".
std::string byte_count_text(std::uint64_t bytes);

// The message that refuses `file` of `file_bytes`, which would need
// `needed_bytes` to read, when that is more than the system has free;
// nullopt when it has that much, or does not say.
std::optional<std::string> memory_refusal(const System& system, std::string_view file,
                                          std::uint64_t file_bytes, std::uint64_t needed_bytes);
// The same against a figure of free memory (nullopt: none known).
std::optional<std::string> memory_refusal(std::optional<std::uint64_t> available,
                                          std::string_view file, std::uint64_t file_bytes,
                                          std::uint64_t needed_bytes);

}  // namespace platform
