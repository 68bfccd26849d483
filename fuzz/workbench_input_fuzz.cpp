#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/number_culture.h"
#include "workbench/draft.h"
#include "workbench/input_notes.h"
#include "workbench/number_list.h"
#include "workbench/sheet_import.h"

// Texts from outside the workbench: a comma-separated file the user picked,
// the draft file of the data folder, a pasted clipboard. None of them may
// make a reader fail; what they give must hold together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::NumberCulture comma = *platform::NumberCulture::for_tag("de-DE");

    for (const auto* culture : {&platform::NumberCulture::invariant(), &comma}) {
        workbench::SheetColumns sheet = workbench::read_sheet_columns(text, *culture);
        if (sheet.problem.empty() == sheet.columns.empty()) std::abort();
        (void)workbench::decimal_comma_warning(text, *culture);
        (void)workbench::typed_value_note(text, workbench::TypedValue::Median, *culture);
    }

    // A draft written from what was read reads back the same.
    if (auto draft = workbench::read_draft(text)) {
        auto again = workbench::read_draft(workbench::draft_text(*draft));
        if (!again || again->rows.size() != draft->rows.size()) std::abort();
        for (std::size_t i = 0; i < draft->rows.size(); ++i) {
            if (again->rows[i].name != draft->rows[i].name ||
                again->rows[i].values != draft->rows[i].values)
                std::abort();
        }
    }

    // A pasted text becomes a list without blanks at its ends or twice.
    if (auto list = workbench::pasted_as_number_list(text)) {
        if (list->find("  ") != std::string::npos || list->starts_with(' ') || list->ends_with(' '))
            std::abort();
    }
    (void)workbench::number_list_summary(text);
    return 0;
}
