#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class FileMapping;

// An immutable text that copies share instead of duplicating: a values field,
// the selection lists and a run all hold the same buffer of a data set that
// may run to hundreds of megabytes. A new text is a new buffer, so the
// buffer's identity tells whether two holders still hold the same text.
//
// The text is either held in memory or is a mapped file (a values file read
// from disk), whose pages a reader may give back once it has read them.
class SharedText {
  public:
    SharedText() : body_(empty()) {}
    SharedText(std::string text);
    SharedText(const char* text) : SharedText(std::string(text)) {}
    explicit SharedText(std::shared_ptr<const FileMapping> mapping);

    std::string_view view() const { return body_->view; }
    // As a string: a mapped text is copied into memory the first time a
    // caller asks for it this way; reading it through view() never copies.
    const std::string& str() const;
    operator const std::string&() const { return str(); }

    // The text of `sub`, a part of view() (the text trimmed, say): a part of
    // a mapped text maps the same file, one of an in-memory text is a copy.
    // Either way it is a new buffer.
    SharedText part(std::string_view sub) const;

    // A reader is done with `part` (a part of view()) for now: a mapped
    // text gives back the memory of its pages, an in-memory text keeps it.
    void give_back(std::string_view part) const;
    // The mapped file, or nullptr for a text held in memory.
    const FileMapping* mapping() const { return body_->mapping.get(); }

    // The same buffer, not merely an equal text.
    bool same_buffer(const SharedText& other) const { return body_ == other.body_; }
    const void* buffer() const { return body_.get(); }
    // How many holders share the buffer (this one included).
    long holders() const { return body_.use_count(); }

    // Something worked out from the text (the numbers a reader took from
    // it), kept with the buffer and dropped with it, so it is never found
    // for another text and never outlives this one. It must not hold the
    // text itself, or the two would keep each other. The one empty buffer
    // that texts made without one share keeps nothing.
    const std::shared_ptr<const void>& derived() const { return body_->derived; }
    void keep_derived(std::shared_ptr<const void> derived) const;

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.body_ == b.body_ || a.view() == b.view();
    }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const SharedText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) {
        return out << text.view();
    }

  private:
    struct Body {
        std::string text;  // the text itself, or the copy of a mapped one once asked for
        std::shared_ptr<const FileMapping> mapping;
        std::string_view view;
        std::once_flag copied;
        // Last, so that it goes before the text it was worked out from.
        std::shared_ptr<const void> derived;
    };

    // One empty buffer for every empty text made without one.
    static const std::shared_ptr<Body>& empty();

    std::shared_ptr<Body> body_;
};

// A list of shared texts reads as the list of its texts.
inline bool operator==(const std::vector<SharedText>& shared,
                       const std::vector<std::string>& texts) {
    return std::equal(shared.begin(), shared.end(), texts.begin(), texts.end(),
                      [](const SharedText& a, const std::string& b) { return a == b; });
}

}  // namespace platform
