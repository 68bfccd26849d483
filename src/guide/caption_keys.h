#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The captions of the screens that are not guide pages, by name: each of
// their text records names its shown fields here, in field order, so a
// layout asks for "workbench.add_row" and never counts fields. A record is
// found by its field 0 (the screen catalogue's names), a field by its key.
namespace guide {

struct CaptionRecord {
    // Field 0 of the record in every text table.
    std::string_view record;
    // Key k - 1 names field k.
    std::span<const std::string_view> keys;
};

// Every caption record, in no particular order.
std::span<const CaptionRecord> caption_records();

// The record whose field 0 is `record`; null when none names its fields.
const CaptionRecord* caption_record(std::string_view record);

struct CaptionField {
    std::string_view record;
    int field = 0;
};

// "workbench.add_row": the record's name, a dot, the field's key. Nothing
// when either is unknown.
std::optional<CaptionField> caption_field(std::string_view key);

// The key of a field: "workbench.add_row"; empty when the record names no
// such field.
std::string caption_key(std::string_view record, int field);

// How many labels a screen showing the record fills: label 0, which keeps
// the layout's own text, and one a field.
std::size_t caption_labels(const CaptionRecord& record);

}  // namespace guide
