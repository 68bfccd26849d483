#include "text_size.h"

#include <QJSEngine>
#include <algorithm>

namespace app {
namespace {
TextSize* g_text_size = nullptr;
}

TextSize::TextSize(platform::Settings& settings) : settings_(settings) {
    g_text_size = this;
    reload();
}

TextSize::~TextSize() {
    if (g_text_size == this) g_text_size = nullptr;
}

TextSize* TextSize::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(g_text_size, QJSEngine::CppOwnership);
    return g_text_size;
}

double TextSize::scale() const {
    return scaleOf(size_);
}

double TextSize::scaleOf(int size) const {
    return double(std::clamp(size, kSmallest, kLargest)) / kDefault;
}

// A size beyond the readable range, stored by a guide page's own buttons,
// first comes back to the range's edge, so one press always shows.
void TextSize::enlarge() {
    store(std::min(std::clamp(size_, kSmallest, kLargest) + kKeyStep, kLargest));
}

void TextSize::reduce() {
    store(std::max(std::clamp(size_, kSmallest, kLargest) - kKeyStep, kSmallest));
}

void TextSize::reset() {
    store(kDefault);
}

void TextSize::reload() {
    const int stored = settings_.get_int(kKey).value_or(kDefault);
    if (stored == size_) return;
    size_ = stored;
    emit changed();
}

void TextSize::store(int size) {
    settings_.set_int(kKey, size);
    if (size == size_) return;
    size_ = size;
    emit changed();
}

}  // namespace app
