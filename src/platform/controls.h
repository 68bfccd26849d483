/*
 * Holds the state of a screen's controls as plain values, without drawing anything. Every setter
 * first stores the new value and then calls changed() from Observable, so whoever reacts to the
 * change reads the new state. No setter compares old and new, so setting an equal value reports a
 * change too. Nor is a value checked when stored; an out-of-range selection is dealt with on
 * reading.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/observable.h"
#include "platform/shared_text.h"

namespace platform {

struct Colour {
    float red = 0, green = 0, blue = 0, alpha = 1;
    // Compares the four floats exactly, without a tolerance.
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kGreen{0, 1, 0, 1};

class TextLabel : public Observable {
  public:
    const std::string& text() const { return text_; }
    void set_text(std::string text) {
        text_ = std::move(text);
        changed();
    }
    // Reports one change per call, so a text built from ten pieces reports ten.
    void append(std::string_view more) {
        text_ += more;
        changed();
    }
    Colour colour() const { return colour_; }
    void set_colour(Colour colour) {
        colour_ = colour;
        changed();
    }
    int font_size() const { return font_size_; }
    void set_font_size(int size) {
        font_size_ = size;
        changed();
    }

  private:
    std::string text_;
    Colour colour_ = kBlack;
    int font_size_ = 14;
};

class InputField : public Observable {
  public:
    const std::string& text() const { return text_.str(); }
    // The text without making a string of it (a mapped values file stays
    // unread until a reader looks at its pages).
    std::string_view view() const { return text_.view(); }
    // Puts the string into a new SharedText instead of editing the one held.
    void set_text(std::string text) {
        text_ = SharedText(std::move(text));
        changed();
    }
    // Holds the very buffer given; the selection lists share it in turn.
    void share_text(SharedText text) {
        text_ = std::move(text);
        changed();
    }
    const SharedText& shared_text() const { return text_; }

  private:
    SharedText text_;
};

class Dropdown : public Observable {
  public:
    const std::vector<std::string>& options() const { return options_; }
    // Index 0 is out of range in the empty list, so selected_text() is empty until add_option()
    // fills it; that first option is then selected without a call to select().
    void clear_options() {
        options_.clear();
        selected_ = 0;
        changed();
    }
    void add_option(std::string text) {
        options_.push_back(std::move(text));
        changed();
    }
    // Reports one change for the whole list, where clear_options() and three add_option() calls
    // report four.
    void set_options(std::vector<std::string> options) {
        options_ = std::move(options);
        selected_ = 0;
        changed();
    }
    std::size_t selected_index() const { return selected_; }
    // With three options, select(5) is kept as 5 and selected_text() is empty; options added later
    // can bring it into range.
    void select(std::size_t index) {
        selected_ = index;
        changed();
    }
    // The text of the selected option; empty when the index is out of range.
    std::string_view selected_text() const {
        // The view points into options_, so changing the options can leave it dangling.
        return selected_ < options_.size() ? std::string_view(options_[selected_])
                                           : std::string_view{};
    }

  private:
    std::vector<std::string> options_;
    std::size_t selected_ = 0;
};

class Toggle : public Observable {
  public:
    bool is_on() const { return on_; }
    void set_on(bool on) {
        on_ = on;
        changed();
    }

  private:
    bool on_ = false;
};

class Panel : public Observable {
  public:
    // Sets the first state without calling changed().
    explicit Panel(bool shown = true) : shown_(shown) {}
    bool is_shown() const { return shown_; }
    void show() { set_shown(true); }
    void hide() { set_shown(false); }
    void set_shown(bool shown) {
        shown_ = shown;
        changed();
    }

  private:
    bool shown_;
};

class Button : public Observable {
  public:
    bool is_interactive() const { return interactive_; }
    void set_interactive(bool interactive) {
        interactive_ = interactive;
        changed();
    }

  private:
    bool interactive_ = true;
};

// Shows one picture, named by its resource.
class ImageControl : public Observable {
  public:
    const std::string& image() const { return image_; }
    void set_image(std::string image) {
        image_ = std::move(image);
        changed();
    }

  private:
    std::string image_;
};

class Slider : public Observable {
  public:
    double value() const { return value_; }
    // Does not clamp, as the class holds no minimum or maximum.
    void set_value(double value) {
        value_ = value;
        changed();
    }

  private:
    double value_ = 0;
};

}  // namespace platform
