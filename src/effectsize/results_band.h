#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "effectsize/effect_scale.h"
#include "platform/screen_context.h"

namespace workbench {
class GuideLink;
class kod;
}  // namespace workbench

namespace effectsize {

// Under the workbench's results line: the last run's effect size with its
// 95 % interval drawn as a band on a small scale that marks and names the
// conventional small, medium and large cuts; and the caption of the link to
// the guide page of the chosen test, which names the effect size its
// calculator works out. The layout places what it is given; every position
// is a fraction of the scale's width, left to right in every language.
class ResultsBand {
  public:
    explicit ResultsBand(platform::ScreenContext& context) : context_(context) {}

    workbench::kod* workbench = nullptr;
    workbench::GuideLink* guide_link = nullptr;
    // Set by the layout: how many characters of the ticks' font fit across
    // the scale, which decides which ticks have room for their figures.
    double characters_across = kPhoneCharactersAcross;

    // Whether there is a band: the last run's line states an effect size
    // with a value and conventional cuts.
    bool shown = false;
    // "d = 1.92, 95% CI [0.69, 3.11]: a large effect", in the line's style.
    std::string summary;
    // The band in words, for a screen reader.
    std::string description;
    double value_at = 0;
    // The interval's lower and upper limit; empty for a measure without one.
    std::vector<double> interval_at;
    // From and to of each named stretch, in pairs, and each one's name.
    std::vector<double> zones_at;
    std::vector<std::string> zone_names;
    // Each one's size: 1 small, 2 medium, 3 large.
    std::vector<std::int32_t> zone_sizes;
    // The names of the three sizes, for the key under the scale that names
    // every shade even where a stretch is too narrow for its name.
    std::vector<std::string> size_names;
    // The ticks under the scale and their figures (empty where a figure would
    // run into another).
    std::vector<double> ticks_at;
    std::vector<std::string> tick_texts;
    // The guide link's caption: "Effect size (d) and guide for this test",
    // or "Guide for this test" for a page without a calculator.
    std::string guide_caption;

    // The screen's words: the "results_card" record's fields joined by "@".
    void give_words(std::string fields);
    // Every frame: follows the workbench's last run and chosen test.
    void frame_end();

  private:
    void follow_run();
    void follow_page();
    void clear_band();

    platform::ScreenContext& context_;
    std::vector<std::string> words_;
    // What the band and the caption were last made for.
    std::size_t runs_seen_ = static_cast<std::size_t>(-1);
    std::string line_seen_;
    double characters_seen_ = 0;
    std::string page_seen_;
    bool words_changed_ = false;
};

}  // namespace effectsize
