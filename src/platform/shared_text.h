#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// An immutable text that copies share instead of duplicating: a values field,
// the selection lists and a run all hold the same buffer of a data set that
// may run to hundreds of megabytes. A new text is a new buffer, so the
// buffer's address tells whether two holders still hold the same text.
class SharedText {
  public:
    SharedText() : text_(empty()) {}
    SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    std::string_view view() const { return *text_; }

    // The same buffer, not merely an equal text.
    bool same_buffer(const SharedText& other) const { return text_ == other.text_; }
    const std::string* buffer() const { return text_.get(); }
    // How many holders share the buffer (this one included).
    long holders() const { return text_.use_count(); }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.text_ == b.text_ || *a.text_ == *b.text_;
    }
    friend bool operator==(const SharedText& a, std::string_view b) { return *a.text_ == b; }
    friend bool operator==(const SharedText& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const SharedText& a, const char* b) { return *a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) {
        return out << *text.text_;
    }

  private:
    // One empty buffer for every empty text made without one.
    static const std::shared_ptr<const std::string>& empty() {
        static const std::shared_ptr<const std::string> none = std::make_shared<const std::string>();
        return none;
    }

    std::shared_ptr<const std::string> text_;
};

// A list of shared texts reads as the list of its texts.
inline bool operator==(const std::vector<SharedText>& shared, const std::vector<std::string>& texts) {
    return std::equal(shared.begin(), shared.end(), texts.begin(), texts.end(),
                      [](const SharedText& a, const std::string& b) { return a == b; });
}

}  // namespace platform
