#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// A text table: the text cut at every "#" into records (record 0 is the text
// before the first "#"), each record cut at every "@" into fields. Empty
// pieces count; there is no escape.
namespace guide {

std::vector<std::string_view> table_records(std::string_view table);
std::vector<std::string_view> record_fields(std::string_view record);
// The fields of record `index`; nullopt when the table has no such record.
std::optional<std::vector<std::string_view>> fields_of_record(std::string_view table,
                                                              long long index);
// A field as a page shows it: white space at its end removed, at its start kept.
std::string_view shown_field(std::string_view field);

}  // namespace guide
