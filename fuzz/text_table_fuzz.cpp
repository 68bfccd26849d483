#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "guide/text_table.h"

// Records and fields cut the text without losing or adding a byte, and a
// shown field is a prefix of its field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string rebuilt;
    auto records = guide::table_records(text);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i) rebuilt += '#';
        auto fields = guide::record_fields(records[i]);
        for (std::size_t j = 0; j < fields.size(); ++j) {
            if (j) rebuilt += '@';
            rebuilt += fields[j];
            if (!fields[j].starts_with(guide::shown_field(fields[j]))) std::abort();
        }
    }
    if (rebuilt != text) std::abort();
    if (guide::fields_of_record(text, static_cast<long long>(records.size()))) std::abort();
    return 0;
}
