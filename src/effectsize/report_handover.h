#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "effectsize/report_inputs.h"
#include "platform/number_culture.h"
#include "platform/screen_memory.h"

namespace effectsize {

// The workbench's report goes with the user to the guide page of the chosen
// test: each calculator of that page takes what the report holds for it, so
// the user only taps calculate. Kept in the host's screen memory, so it lives
// only while the app runs, and a later hand-over replaces an earlier one.
void hand_over_report(platform::ScreenMemory& memory, std::string_view page,
                      std::string_view report, const platform::NumberCulture& culture);

// The inputs handed to `page`, one entry per calculator of the page in the
// order of placements_of(page); nullopt for a calculator the report does not
// fill. Empty when nothing was handed to this page. Taken once: a hand-over
// to another page stays for that page.
std::vector<std::optional<InputTexts>> take_report_inputs(platform::ScreenMemory& memory,
                                                          std::string_view page);

}  // namespace effectsize
