/*
 * Builds the buffer behind a text and serves it from its own string or from a mapped file. The
 * view is set once, when the buffer is built, and copies of the text share it.
 */
#include "platform/shared_text.h"

#include "platform/file_mapping.h"

namespace platform {

SharedText::SharedText(std::string text) : body_(std::make_shared<Body>()) {
    body_->text = std::move(text);
    // Taken only after the move, from the string in its final place: a short string may keep its
    // characters inside the object itself.
    body_->view = body_->text;
}

SharedText::SharedText(std::shared_ptr<const FileMapping> mapping)
    : body_(std::make_shared<Body>()) {
    body_->view = mapping->text();
    body_->mapping = std::move(mapping);
}

// Its view points into its own empty string, never at nothing: readers may
// hand the data of a view to the C library.
const std::shared_ptr<SharedText::Body>& SharedText::empty() {
    static const std::shared_ptr<Body> none = [] {
        auto body = std::make_shared<Body>();
        body->view = body->text;
        return body;
    }();
    return none;
}

SharedText SharedText::part(std::string_view sub) const {
    const std::string_view whole = view();
    // A range outside the view is copied, since this mapping would not keep its memory alive.
    const bool inside =
        sub.data() >= whole.data() && sub.data() + sub.size() <= whole.data() + whole.size();
    if (!body_->mapping || !inside) return SharedText(std::string(sub));
    SharedText text;
    text.body_ = std::make_shared<Body>();
    text.body_->mapping = body_->mapping;
    text.body_->view = sub;
    return text;
}

const std::string& SharedText::str() const {
    Body& body = *body_;
    // Threads may ask at once, and one copies. The view stays on the mapping, so views handed out
    // earlier remain valid.
    if (body.mapping) std::call_once(body.copied, [&body] { body.text.assign(body.view); });
    return body.text;
}

void SharedText::keep_derived(std::shared_ptr<const void> derived) const {
    if (body_ != empty()) body_->derived = std::move(derived);
}

void SharedText::give_back(std::string_view part) const {
    if (body_->mapping) body_->mapping->give_back(part);
}

}  // namespace platform
