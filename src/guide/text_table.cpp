/*
 * Cuts a table in two passes, first into records and then the wanted record into fields, and hands
 * out views that own no characters, so the table's text must outlive them.
 */
#include "guide/text_table.h"

#include "platform/text.h"

namespace guide {

std::vector<std::string_view> table_records(std::string_view table) {
    return platform::split_at(table, '#');
}

std::vector<std::string_view> record_fields(std::string_view record) {
    return platform::split_at(record, '@');
}

std::optional<std::vector<std::string_view>> fields_of_record(std::string_view table,
                                                              long long index) {
    std::vector<std::string_view> records = table_records(table);
    // In "a#b@c" index 1 gives "b" and "c", index 2 nullopt.
    if (index < 0 || static_cast<unsigned long long>(index) >= records.size()) return std::nullopt;
    return record_fields(records[static_cast<std::size_t>(index)]);
}

std::string_view shown_field(std::string_view field) {
    return platform::trim_end(field);
}

}  // namespace guide
