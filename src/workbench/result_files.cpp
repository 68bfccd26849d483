#include "workbench/result_files.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "platform/files.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::string result_file_name(std::int32_t number) {
    return std::string(texts::kResultFilePrefix) + std::to_string(number) +
           std::string(texts::kResultFileSuffix);
}

bool same_file(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool ends_with_file(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() &&
           same_file(name.substr(name.size() - suffix.size()), suffix);
}

// A counter that went wrong (a negative one, say) makes such names, and
// they are never a data set's.
bool is_result_file(std::string_view file) {
    const std::string_view prefix = texts::kResultFilePrefix, suffix = texts::kResultFileSuffix;
    if (file.size() <= prefix.size() + suffix.size() ||
        !same_file(file.substr(0, prefix.size()), prefix) || !ends_with_file(file, suffix))
        return false;
    std::string_view number =
        file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (number.front() == '-' || number.front() == '+') number.remove_prefix(1);
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

StorageStatus ResultFiles::save(std::string_view report, platform::TextLabel& shown,
                                std::int32_t& counter) {
    platform::FolderLock lock(context_.files);
    if (!lock.held()) return writes_.lock_refused(lock.status());
    return save_under_lock(report, shown, counter);
}

// The counter and the folder may disagree (another program saves reports
// too, or a counter was lost); the file is made only when its name is free,
// so no saved report is ever replaced, and a taken number passes to the next.
StorageStatus ResultFiles::save_under_lock(std::string_view report, platform::TextLabel& shown,
                                           std::int32_t& counter) {
    for (;;) {
        const std::int32_t stored =
            context_.settings.get_int(texts::kResultCounterKey).value_or(0);
        if (stored == kLargest)
            return writes_.refuse(StorageStatus::CounterAtEnd, std::string(texts::kCounterAtEnd));
        // No program stores a counter below 1 (absent reads as 0); one that
        // is there would number reports that no listing or save name knows.
        if (stored < 1 && context_.settings.has_int(texts::kResultCounterKey)) {
            return writes_.refuse(StorageStatus::CounterRefused,
                                  std::string(texts::kCounterBelowOneStart) +
                                      std::to_string(stored) +
                                      std::string(texts::kCounterBelowOneEnd));
        }
        std::int32_t number = take_number(counter);
        // A number the counter does not keep would be handed out again.
        if (!context_.settings.kept())
            return writes_.refuse(StorageStatus::CounterRefused,
                                  std::string(texts::kCounterNotKept));
        std::string name = result_file_name(number);
        platform::WriteFailure failure;
        switch (context_.files.create_text(name, report, &failure)) {
            case platform::CreateStatus::Created:
                shown.set_text(std::string(texts::kSavedPrefix) + name);
                return StorageStatus::Done;
            case platform::CreateStatus::Taken:
                if (number == kLargest)
                    return writes_.refuse(StorageStatus::CounterAtEnd,
                                          std::string(texts::kCounterAtEnd));
                break;
            case platform::CreateStatus::Failed:
                return writes_.write_refused(failure);
        }
    }
}

std::int32_t ResultFiles::take_number(std::int32_t& counter) {
    counter = context_.settings.get_int(texts::kResultCounterKey).value_or(0);
    // The counter stops at the largest number instead of overflowing.
    std::int32_t next = counter == kLargest ? counter : counter + 1;
    // The app and the command-line workbench share the data folder but keep
    // counters of their own: numbers that already have a report are passed
    // over at once.
    const std::vector<std::string> names = context_.files.list_names();
    const std::set<std::string> taken(names.begin(), names.end());
    while (next < kLargest && taken.contains(result_file_name(next))) ++next;
    context_.settings.set_int(texts::kResultCounterKey, next);
    return next;
}

}  // namespace workbench
