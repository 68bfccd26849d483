#include "field_watch.h"

namespace app {

FieldWatch::FieldWatch(QObject* parent) : QObject(parent) {}

FieldWatch::~FieldWatch() {
    unsubscribe();
    if (behaviour_ && attached_) behaviour_->detach(this);
}

void FieldWatch::setBehaviour(BehaviourBridge* behaviour) {
    if (behaviour == behaviour_) return;
    if (behaviour_ && attached_) behaviour_->detach(this);
    attached_ = false;
    behaviour_ = behaviour;
    emit behaviourChanged();
    reattach();
}

void FieldWatch::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    emit pathChanged();
    reattach();
}

void FieldWatch::componentComplete() {
    complete_ = true;
    reattach();
}

// A new object or path: nothing of the old one is followed, and a bad path
// is reported afresh.
void FieldWatch::reattach() {
    if (!complete_) return;
    unsubscribe();
    dirty_ = true;
    ever_found_ = false;
    reported_ = false;
    if (behaviour_ && !attached_) {
        behaviour_->attach(this);
        attached_ = true;
    }
    refresh();
}

void FieldWatch::bridge_gone() {
    unsubscribe();
    attached_ = false;
    behaviour_ = nullptr;
    show({}, -1, {}, false);
}

void FieldWatch::refresh() {
    if (!dirty_ && followed_) return;
    dirty_ = false;
    std::optional<platform::ResolvedField> field =
        behaviour_ ? behaviour_->resolve(path_) : std::nullopt;
    if (!field) {
        unsubscribe();
        dirty_ = true;
        show({}, -1, {}, false);
        // A row's field goes with its row; a path that never led anywhere on
        // an open screen is the layout's fault.
        if (behaviour_ && behaviour_->opened() && !ever_found_ && !reported_) {
            reported_ = true;
            behaviour_->report_bad_path(path_);
        }
        return;
    }
    ever_found_ = true;
    follow(*field);
    QColor colour;
    if (auto c = platform::label_colour(*field))
        colour = QColor::fromRgbF(c->red, c->green, c->blue, c->alpha);
    auto selected = platform::selected_index(*field);
    show(qml_value(platform::field_value(*field)), selected ? int(*selected) : -1, colour, true);
}

// Subscribes to what announces a change of the field; a field that nothing
// announces, and that may change, is read at every refresh.
void FieldWatch::follow(const platform::ResolvedField& field) {
    std::vector<const platform::Observable*> wanted = field.hops;
    if (field.ref.observed) wanted.push_back(field.ref.observed);
    followed_ = (field.ref.observed || field.field->constant) && field.hops_followed;
    bool same = wanted.size() == subscriptions_.size();
    for (std::size_t i = 0; same && i < wanted.size(); ++i)
        same = subscriptions_[i].observable == wanted[i] && !subscriptions_[i].alive.expired();
    if (same) return;
    unsubscribe();
    QPointer<FieldWatch> self(this);
    for (const platform::Observable* observable : wanted) {
        auto* announcing = const_cast<platform::Observable*>(observable);
        std::size_t id = announcing->observe([self] {
            if (!self) return;
            self->dirty_ = true;
            if (self->behaviour_) self->behaviour_->field_changed();
        });
        subscriptions_.push_back(Subscription{observable, observable->lifetime(), id});
    }
}

void FieldWatch::unsubscribe() {
    for (const Subscription& subscription : subscriptions_) {
        if (!subscription.alive.expired())
            const_cast<platform::Observable*>(subscription.observable)->forget(subscription.id);
    }
    subscriptions_.clear();
    followed_ = false;
}

void FieldWatch::show(const QVariant& value, int selected, const QColor& colour, bool found) {
    // Every value QML reads from a field is a number, a flag, a text or a
    // list of texts, so comparing the variants compares what is shown.
    if (value != value_ || value.typeId() != value_.typeId()) {
        value_ = value;
        emit valueChanged();
    }
    if (selected != selected_) {
        selected_ = selected;
        emit selectedIndexChanged();
    }
    if (colour != colour_) {
        colour_ = colour;
        emit colourChanged();
    }
    if (found != found_) {
        found_ = found;
        emit foundChanged();
    }
}

void FieldWatch::set(const QVariant& value) {
    if (behaviour_) behaviour_->set(path_, value);
}

void FieldWatch::select(int index) {
    if (behaviour_) behaviour_->select(path_, index);
}

}  // namespace app
