/*
 * Gives tests a complete workbench screen that runs on in-memory services. WorkbenchScreen owns
 * the platform and the kod object built on it, and its constructor brings both to the state of a
 * freshly opened screen. A test then adds rows, picks an alpha option, acts through kod() and
 * reads the outcome from result_lines or platform().
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_services.h"
#include "platform/number_culture.h"
#include "platform/object_directory.h"
#include "platform/screen_context.h"
#include "workbench/kod.h"
#include "workbench/texts.h"

namespace testing_support {

// A workbench screen with in-memory services, set up as the screen opens.
class WorkbenchScreen {
  public:
    // culture_tag must be one that for_tag knows, since its result is dereferenced unchecked. The
    // marker, the settings and the alpha options are all put in place before setup runs, so that
    // it finds them as the screen opens.
    explicit WorkbenchScreen(std::string_view culture_tag = "en-US", bool agreed = false)
        : platform_(*platform::NumberCulture::for_tag(culture_tag), "/data/hypotest",
                    {"ana2", "workbench"}),
          workbench_(platform_.context()) {
        platform_.objects.put(workbench::kWorkbenchMarker, workbench_);
        if (agreed) platform_.settings.set_int("oku", 77);
        std::vector<std::string> options;
        for (const auto& level : workbench::texts::kAlphaLevels) options.emplace_back(level.option);
        workbench_.alfa.set_options(options);
        select_alpha("a=0,05");
        workbench_.setup();
    }

    workbench::kod& kod() { return workbench_; }
    platform::MemoryPlatform& platform() { return platform_; }

    // An option that is not in the list is appended and then selected, so a test can also use a
    // text outside kAlphaLevels.
    void select_alpha(std::string_view option) {
        const auto& options = workbench_.alfa.options();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i] == option) return workbench_.alfa.select(i);
        }
        workbench_.alfa.add_option(std::string(option));
        // The size is read after the append, so options has to refer to the live list for this to
        // be the index of the new entry.
        workbench_.alfa.select(options.size() - 1);
    }

    // Adds a row through dekle, fills it, and taps its toggle.
    workbench::DataSetRow& add_selected(std::string_view name, std::string_view values) {
        workbench::DataSetRow& row = add_row(name, values);
        // Tapped last, so that the row already has its name and values when the toggle reacts.
        row.toggle.degis();
        return row;
    }

    workbench::DataSetRow& add_row(std::string_view name, std::string_view values) {
        workbench_.dekle();
        // dekle puts the new row at the end, so the last one is the row to fill.
        workbench::DataSetRow& row = workbench_.deg_parent.at(workbench_.deg_parent.size() - 1);
        row.fields.ad.set_text(std::string(name));
        row.fields.veri.set_text(std::string(values));
        return row;
    }

    // The result text cut at every line feed.
    std::vector<std::string> result_lines() const {
        std::vector<std::string> lines;
        std::string_view text = workbench_.sonuc.text();
        std::size_t start = 0;
        // A text that ends in a line feed gives a final empty line, and an empty text gives one
        // empty line, so the result has at least one entry.
        for (;;) {
            std::size_t end = text.find('\n', start);
            // For the last line end is npos and the length is far too large; substr then stops at
            // the end of the text.
            lines.emplace_back(text.substr(start, end - start));
            if (end == std::string_view::npos) return lines;
            start = end + 1;
        }
    }

  private:
    // Must stay ahead of workbench_, which is built from its context and has to be destroyed
    // first.
    platform::MemoryPlatform platform_;
    workbench::kod workbench_;
};

}  // namespace testing_support
