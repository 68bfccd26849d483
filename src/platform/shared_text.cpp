#include "platform/shared_text.h"

#include "platform/file_mapping.h"

namespace platform {

SharedText::SharedText(std::string text) : body_(std::make_shared<Body>()) {
    body_->text = std::move(text);
    body_->view = body_->text;
}

SharedText::SharedText(std::shared_ptr<const FileMapping> mapping)
    : body_(std::make_shared<Body>()) {
    body_->view = mapping->text();
    body_->mapping = std::move(mapping);
}

const std::shared_ptr<SharedText::Body>& SharedText::empty() {
    static const std::shared_ptr<Body> none = std::make_shared<Body>();
    return none;
}

const std::string& SharedText::str() const {
    Body& body = *body_;
    if (body.mapping) std::call_once(body.copied, [&body] { body.text.assign(body.view); });
    return body.text;
}

void SharedText::give_back(std::string_view part) const {
    if (body_->mapping) body_->mapping->give_back(part);
}

}  // namespace platform
