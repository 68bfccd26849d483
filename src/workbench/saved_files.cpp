#include "workbench/saved_files.h"

#include <algorithm>

#include "platform/text.h"
#include "workbench/texts.h"

namespace workbench {
namespace {

// Sized once: a names file of nothing but separators makes as many pieces
// as it has bytes, and growing the list by doubling would hold it twice.
std::vector<std::string> cut_at_separator(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t count = 1;
    for (std::size_t at = text.find(texts::kFieldSeparator); at != std::string_view::npos;
         at = text.find(texts::kFieldSeparator, at + texts::kFieldSeparator.size()))
        ++count;
    pieces.reserve(count);
    for (;;) {
        std::size_t at = text.find(texts::kFieldSeparator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + texts::kFieldSeparator.size());
    }
}

}  // namespace

std::string data_set_text(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += texts::kFieldSeparator;
        text += fields[i];
    }
    return text;
}

// Cut straight into rows, sized once: the text is never held twice over
// as pieces and then as rows.
std::vector<SavedRow> data_set_rows(std::string_view file_text) {
    std::string_view text = platform::trim(file_text);
    const std::string_view separator = texts::kFieldSeparator;
    std::size_t pieces = 1;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size()))
        ++pieces;
    std::vector<SavedRow> rows;
    rows.reserve(pieces / 2);
    for (std::size_t row = 0; row < pieces / 2; ++row) {
        const std::size_t name_end = text.find(separator);
        const std::size_t values_start = name_end + separator.size();
        const std::size_t values_end = text.find(separator, values_start);
        rows.push_back({std::string(text.substr(0, name_end)),
                        std::string(text.substr(values_start, values_end - values_start))});
        if (values_end != std::string_view::npos) text.remove_prefix(values_end + separator.size());
    }
    return rows;
}

// A row with its fields, its toggle's labels and observers and the reading
// of its values measured about 1.2 KB with a few numbers; its texts and
// their numbers (at most 4 bytes of values a byte of text) are counted with
// the text.
std::uintmax_t data_set_memory_need(std::string_view file_text) {
    constexpr std::uintmax_t kRowBytes = 1536;
    constexpr std::uintmax_t kBytesPerTextByte = 6;
    const std::uintmax_t pieces =
        std::uintmax_t(std::count(file_text.begin(), file_text.end(), texts::kFieldSeparator[0])) +
        1;
    return kBytesPerTextByte * file_text.size() + pieces / 2 * kRowBytes;
}

std::vector<std::string> saved_names(std::string_view names_file_text) {
    return cut_at_separator(platform::trim_end(names_file_text));
}

}  // namespace workbench
