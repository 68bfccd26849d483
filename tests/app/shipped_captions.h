#pragma once

// The captions as the shipped text tables hold them, for app tests that
// compare what a screen shows with its language's table. The test's target
// defines HYPOTEST_RESOURCE_DIR.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guide/caption_keys.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "platform/text.h"

namespace app_testing {

// A caption as the shipped table of the language holds it; empty when the
// key or the table is missing.
inline QString table_caption(int language, const std::string& key) {
    static const platform::DiskResources shipped(HYPOTEST_RESOURCE_DIR);
    const std::optional<guide::CaptionField> field = guide::caption_field(key);
    const std::optional<std::string> table = shipped.read(guide::language_of(language)->table);
    if (!field || !table) return {};
    for (std::string_view record : guide::table_records(*table)) {
        const std::vector<std::string_view> fields = guide::record_fields(record);
        if (platform::trim(fields.front()) != field->record) continue;
        const std::string_view shown = guide::shown_field(fields.at(std::size_t(field->field)));
        return QString::fromUtf8(shown.data(), qsizetype(shown.size()));
    }
    return {};
}

}  // namespace app_testing
