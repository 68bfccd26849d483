#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/container.h"
#include "platform/control_list.h"
#include "platform/controls.h"
#include "platform/material.h"
#include "platform/number_culture.h"
#include "platform/scene_object.h"
#include "platform/screen_context.h"

namespace platform {

// The behaviour classes by name: how to make one for a screen, its fields and
// its operations by name, and the hooks a host calls when the screen opens and
// once per frame. Hosts (the app's bridge, the command-line workbench) drive
// every class through this, so a new class needs one registration and no
// host code of its own.

enum class FieldKind {
    Label,
    Input,
    Dropdown,
    Toggle,
    Panel,
    Button,
    Image,
    Slider,
    Int,
    Bool,
    Double,
    Text,
    TextList,
    InputList,   // fields of other objects, in order
    Objects,     // objects of another registered class, in order
    Link,        // another object of the same screen (the advert slot beside a navigation)
    Controls,    // controls of one kind, in order; "textler.2" is the third
    IntList,     // whole numbers, shown joined by single spaces
    DoubleList,  // numbers in the general form, joined by single spaces
    Material,    // a drawing material; "field._Name" reaches one parameter
    MaterialParameter,
    SharedTextList,  // shared texts, shown and taken as a text list is
    Vector,          // three single-precision numbers (a position, a scale)
};

std::string_view kind_name(FieldKind kind);

// Bad input from a host: an unknown name, an argument that does not read.
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How a host reaches the controls of a list field, whatever their kind.
struct ControlListAccess {
    FieldKind element_kind;
    std::size_t (*count)(const void* list);
    void* (*at)(void* list, std::size_t index);
    const Observable* (*observed_at)(void* list, std::size_t index);
    void (*resize)(void* list, std::size_t count);
};

// Where a field lives in one object. `target` points at the control or value
// of the kind; for a value read through a getter it is null and `copied`
// holds the value (an object list's count is copied too). `observed` is what
// tells of a change: the control itself, an object list's container, null
// for plain values that nothing announces.
struct FieldRef {
    FieldRef(FieldKind kind_of_field, void* field_target = nullptr, std::int64_t copied_value = 0)
        : kind(kind_of_field), target(field_target), copied(copied_value) {}

    FieldKind kind;
    void* target = nullptr;
    std::int64_t copied = 0;
    const Observable* observed = nullptr;
    std::string parameter;  // MaterialParameter only: its name
    // Controls only: how to reach the list's controls.
    const ControlListAccess* list = nullptr;
    bool read_only() const { return target == nullptr; }
};

// A field's value as a host takes it, whatever its kind.
using PlainValue = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                                std::vector<std::string>, std::vector<double>>;

// What a host does with a field of one kind: its name, its shown form,
// setting it from text, and its plain value. One adapter per kind.
struct FieldAdapter {
    std::string_view name;
    std::string (*show)(const FieldRef&, const NumberCulture&);
    // Throws RegistryError with the reason, without the field's name.
    void (*set)(const FieldRef&, std::string_view);
    PlainValue (*value)(const FieldRef&);
};

const FieldAdapter& adapter_for(FieldKind kind);

struct ClassInfo;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<FieldRef(void* self)> locate;
    // Objects only: the elements' class and how to reach them.
    std::string element_class;
    std::function<std::size_t(void* field)> element_count;
    std::function<void*(void* field, std::size_t index)> element_at;
    // Link only: points the field at another object of element_class.
    std::function<void(void* self, void* other)> set_link;
    // Objects only: the elements stay the same for the object's life.
    bool fixed_elements = false;
    // Set when the object is made and never changed after.
    bool constant = false;
};

struct OperationInfo {
    std::string name;
    std::vector<std::string_view> parameter_kinds;  // "text", "number", "integer"
    // Runs on one object; returns the printed form of a result, if the
    // operation returns one worth reading.
    std::function<std::optional<std::string>(void* self, const std::vector<std::string>& args,
                                             const NumberCulture& culture)>
        run;
};

using ObjectHandle = std::shared_ptr<void>;

struct ClassInfo {
    std::string name;
    // Null for classes that only live inside another object (a row's toggle).
    std::function<ObjectHandle(ScreenContext&)> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<void(void*)> setup;      // when the screen opens
    std::function<void(void*)> frame_end;  // once per frame, after the frame's other updates

    const FieldInfo* field(std::string_view field_name) const;
    const OperationInfo* operation(std::string_view operation_name) const;
    std::string field_names() const;
    std::string operation_names() const;
};

namespace registry_detail {

template <class M>
constexpr std::optional<FieldKind> kind_of() {
    if constexpr (std::is_same_v<M, TextLabel>)
        return FieldKind::Label;
    else if constexpr (std::is_same_v<M, InputField>)
        return FieldKind::Input;
    else if constexpr (std::is_same_v<M, Dropdown>)
        return FieldKind::Dropdown;
    else if constexpr (std::is_same_v<M, Toggle>)
        return FieldKind::Toggle;
    else if constexpr (std::is_same_v<M, Panel>)
        return FieldKind::Panel;
    else if constexpr (std::is_same_v<M, Button>)
        return FieldKind::Button;
    else if constexpr (std::is_same_v<M, ImageControl>)
        return FieldKind::Image;
    else if constexpr (std::is_same_v<M, Slider>)
        return FieldKind::Slider;
    else if constexpr (std::is_same_v<M, std::int32_t>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<M, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_same_v<M, double>)
        return FieldKind::Double;
    else if constexpr (std::is_same_v<M, std::string>)
        return FieldKind::Text;
    else if constexpr (std::is_same_v<M, std::vector<std::string>>)
        return FieldKind::TextList;
    else if constexpr (std::is_same_v<M, std::vector<SharedText>>)
        return FieldKind::SharedTextList;
    else if constexpr (std::is_same_v<M, std::vector<InputField*>>)
        return FieldKind::InputList;
    else if constexpr (std::is_same_v<M, std::vector<std::int32_t>>)
        return FieldKind::IntList;
    else if constexpr (std::is_same_v<M, std::vector<double>>)
        return FieldKind::DoubleList;
    else if constexpr (std::is_same_v<M, Material>)
        return FieldKind::Material;
    else if constexpr (std::is_same_v<M, Vector3>)
        return FieldKind::Vector;
    else
        return std::nullopt;
}

template <class M>
FieldRef ref_to(M* target) {
    FieldRef ref{*kind_of<M>(), target};
    if constexpr (std::is_base_of_v<Observable, M>) ref.observed = target;
    return ref;
}

// An object list's holder: a container announces its changes, a list of
// pointers does not.
template <class Holder>
FieldRef ref_to_objects(Holder* holder) {
    FieldRef ref{FieldKind::Objects, holder, static_cast<std::int64_t>(holder->size())};
    if constexpr (std::is_base_of_v<Observable, Holder>) ref.observed = holder;
    return ref;
}

template <class M>
const ControlListAccess& control_list_access() {
    static const ControlListAccess access{
        *kind_of<M>(),
        [](const void* list) { return static_cast<const ControlList<M>*>(list)->size(); },
        [](void* list, std::size_t index) -> void* {
            return &static_cast<ControlList<M>*>(list)->at(index);
        },
        [](void* list, std::size_t index) -> const Observable* {
            return &static_cast<ControlList<M>*>(list)->at(index);
        },
        [](void* list, std::size_t count) { static_cast<ControlList<M>*>(list)->resize(count); }};
    return access;
}

const std::string& argument_text(const std::vector<std::string>& args, std::size_t index);
double number_argument(const std::string& text);
std::int32_t integer_argument(const std::string& text);

template <class A>
constexpr std::string_view parameter_kind() {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, double>)
        return "number";
    else if constexpr (std::is_integral_v<Plain>)
        return "integer";
    else
        return "text";
}

template <class A>
std::remove_cvref_t<A> convert(const std::string& text) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, double>)
        return number_argument(text);
    else if constexpr (std::is_integral_v<Plain>)
        return static_cast<Plain>(integer_argument(text));
    else
        return Plain(text);
}

std::string print_result(const std::string& value, const NumberCulture& culture);
std::string print_result(double value, const NumberCulture& culture);
std::string print_result(const std::vector<double>& values, const NumberCulture& culture);
std::string print_result(const std::vector<std::string>& values, const NumberCulture& culture);

// Results that are texts, numbers or lists of them are printed; anything else
// (a run status, nothing) is not.
template <class R>
std::optional<std::string> printed(R&& value, const NumberCulture& culture) {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, double> ||
                  std::is_same_v<Plain, std::vector<double>> ||
                  std::is_same_v<Plain, std::vector<std::string>>) {
        return print_result(value, culture);
    } else if constexpr (std::is_integral_v<Plain> && !std::is_same_v<Plain, bool>) {
        return std::to_string(value);
    } else {
        return std::nullopt;
    }
}

template <class Call, class... A, std::size_t... I>
std::optional<std::string> invoke(Call&& call, const std::vector<std::string>& args,
                                  const NumberCulture& culture, std::index_sequence<I...>) {
    using R = decltype(call(convert<A>(argument_text(args, I))...));
    if constexpr (std::is_void_v<R>) {
        call(convert<A>(argument_text(args, I))...);
        return std::nullopt;
    } else {
        return printed(call(convert<A>(argument_text(args, I))...), culture);
    }
}

}  // namespace registry_detail

// Registers one class, a field or operation a line.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {
        if constexpr (std::is_constructible_v<T, ScreenContext&>) {
            info_.make = [](ScreenContext& context) -> ObjectHandle {
                return std::make_shared<T>(context);
            };
        }
    }

    ClassBuilder& make(std::function<ObjectHandle(ScreenContext&)> factory) {
        info_.make = std::move(factory);
        return *this;
    }

    // A control or value held by the object.
    template <class M>
    ClassBuilder& field(std::string name, M T::*member) {
        constexpr auto kind = registry_detail::kind_of<M>();
        static_assert(kind.has_value(), "no field kind for this member type");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         *kind,
                                         [member](void* self) {
                                             return registry_detail::ref_to(
                                                 &(static_cast<T*>(self)->*member));
                                         },
                                         {},
                                         {},
                                         {},
                                         {}});
        return *this;
    }

    // A control the object points at (a row's fields seen from its toggle).
    template <class M>
    ClassBuilder& field(std::string name, M* T::*member) {
        constexpr auto kind = registry_detail::kind_of<M>();
        static_assert(kind.has_value(), "no field kind for this member type");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         *kind,
                                         [member](void* self) {
                                             return registry_detail::ref_to(
                                                 static_cast<T*>(self)->*member);
                                         },
                                         {},
                                         {},
                                         {},
                                         {}});
        return *this;
    }

    // A value of an object the class holds (a spawn point's position).
    template <class O, class M>
    ClassBuilder& field(std::string name, O T::*object, M O::*member) {
        constexpr auto kind = registry_detail::kind_of<M>();
        static_assert(kind.has_value(), "no field kind for this member type");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         *kind,
                                         [object, member](void* self) {
                                             return registry_detail::ref_to(
                                                 &((static_cast<T*>(self)->*object).*member));
                                         },
                                         {},
                                         {},
                                         {},
                                         {}});
        return *this;
    }

    // A control the object keeps in a table of its own rather than as a
    // member: `reach` finds it in the object (a test's panel by the test).
    template <class M>
    ClassBuilder& field_through(std::string name, std::function<M&(T&)> reach) {
        constexpr auto kind = registry_detail::kind_of<M>();
        static_assert(kind.has_value(), "no field kind for this member type");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         *kind,
                                         [reach = std::move(reach)](void* self) {
                                             return registry_detail::ref_to(
                                                 &reach(*static_cast<T*>(self)));
                                         },
                                         {},
                                         {},
                                         {},
                                         {}});
        return *this;
    }

    // A list of controls of one kind, sized by the layout.
    template <class M>
    ClassBuilder& field(std::string name, ControlList<M> T::*member) {
        static_assert(registry_detail::kind_of<M>().has_value(), "no field kind for this control");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         FieldKind::Controls,
                                         [member](void* self) {
                                             auto* list = &(static_cast<T*>(self)->*member);
                                             FieldRef ref{FieldKind::Controls, list};
                                             ref.observed = list;
                                             ref.list = &registry_detail::control_list_access<M>();
                                             return ref;
                                         },
                                         {},
                                         {},
                                         {},
                                         {}});
        return *this;
    }

    // A value set when the object is made that never changes: a host reads
    // it once.
    template <class M>
    ClassBuilder& constant(std::string name, M T::*member) {
        field(std::move(name), member);
        info_.fields.back().constant = true;
        return *this;
    }

    // A whole number read through a getter: shown, never set.
    template <class R>
    ClassBuilder& value(std::string name, R (T::*getter)() const) {
        static_assert(std::is_integral_v<R>, "read-only values are whole numbers");
        info_.fields.push_back(FieldInfo{std::move(name),
                                         FieldKind::Int,
                                         [getter](void* self) {
                                             FieldRef ref{FieldKind::Int};
                                             ref.copied = (static_cast<T*>(self)->*getter)();
                                             return ref;
                                         },
                                         {},
                                         {},
                                         {},
                                         {}});
        return *this;
    }

    // Objects of another registered class held in a container or a list of
    // pointers; `part` picks the registered object out of each item.
    template <class Holder, class Part>
    ClassBuilder& objects(std::string name, Holder T::*member, std::string element_class,
                          Part part) {
        return objects_of<Holder>(
            std::move(name), [member](T& self) { return &(self.*member); },
            std::move(element_class), part);
    }

    // Objects of another registered class held in a part of the object.
    template <class O, class Holder, class Part>
    ClassBuilder& objects(std::string name, O T::*object, Holder O::*member,
                          std::string element_class, Part part) {
        return objects_of<Holder>(
            std::move(name), [object, member](T& self) { return &(self.*object.*member); },
            std::move(element_class), part);
    }

    // The container that `holder` finds in an object, as a field of objects.
    template <class Holder, class Holding, class Part>
    ClassBuilder& objects_of(std::string name, Holding holder, std::string element_class,
                             Part part) {
        FieldInfo info{
            std::move(name),
            FieldKind::Objects,
            [holder](void* self) {
                return registry_detail::ref_to_objects(holder(*static_cast<T*>(self)));
            },
            std::move(element_class),
            [](void* field) { return static_cast<Holder*>(field)->size(); },
            [part](void* field, std::size_t index) -> void* {
                return part(item_at(*static_cast<Holder*>(field), index));
            },
            {}};
        info_.fields.push_back(std::move(info));
        return *this;
    }

    // Objects made with the object that stay until it ends (its own table).
    template <class Holder, class Part>
    ClassBuilder& fixed_objects(std::string name, Holder T::*member, std::string element_class,
                                Part part) {
        objects(std::move(name), member, std::move(element_class), part);
        info_.fields.back().fixed_elements = true;
        info_.fields.back().constant = true;  // their count
        return *this;
    }

    // A pointer at another object of the same screen, of a registered class.
    template <class Other>
    ClassBuilder& link(std::string name, Other* T::*member, std::string other_class) {
        FieldInfo info{std::move(name),
                       FieldKind::Link,
                       [member](void* self) {
                           FieldRef ref{FieldKind::Link};
                           ref.copied = static_cast<T*>(self)->*member != nullptr;
                           return ref;
                       },
                       std::move(other_class),
                       {},
                       {},
                       {}};
        info.set_link = [member](void* self, void* other) {
            static_cast<T*>(self)->*member = static_cast<Other*>(other);
        };
        info_.fields.push_back(std::move(info));
        return *this;
    }

    template <class R, class... A>
    ClassBuilder& op(std::string name, R (T::*method)(A...)) {
        add_operation<A...>(std::move(name), [method](void* self) {
            return [self, method](auto&&... args) {
                return (static_cast<T*>(self)->*method)(std::forward<decltype(args)>(args)...);
            };
        });
        return *this;
    }

    template <class R, class... A>
    ClassBuilder& op(std::string name, R (T::*method)(A...) const) {
        add_operation<A...>(std::move(name), [method](void* self) {
            return [self, method](auto&&... args) {
                return (static_cast<const T*>(self)->*method)(
                    std::forward<decltype(args)>(args)...);
            };
        });
        return *this;
    }

    // A class-level function, still called on behalf of an object.
    template <class R, class... A>
    ClassBuilder& op(std::string name, R (*function)(A...)) {
        add_operation<A...>(std::move(name), [function](void*) {
            return [function](auto&&... args) {
                return function(std::forward<decltype(args)>(args)...);
            };
        });
        return *this;
    }

    // A function on behalf of the object that the class does not offer itself
    // (a routine called with the names of the object's lists and labels).
    template <class R, class... A>
    ClassBuilder& op(std::string name, R (*function)(T&, A...)) {
        add_operation<A...>(std::move(name), [function](void* self) {
            return [self, function](auto&&... args) {
                return function(*static_cast<T*>(self), std::forward<decltype(args)>(args)...);
            };
        });
        return *this;
    }

    ClassBuilder& setup(void (T::*method)()) {
        info_.setup = [method](void* self) { (static_cast<T*>(self)->*method)(); };
        return *this;
    }

    ClassBuilder& frame_end(void (T::*method)()) {
        info_.frame_end = [method](void* self) { (static_cast<T*>(self)->*method)(); };
        return *this;
    }

  private:
    template <class Item>
    static Item& item_at(const Container<Item>& container, std::size_t index) {
        return container.at(index);
    }
    template <class Item>
    static Item& item_at(const std::vector<Item*>& list, std::size_t index) {
        return *list.at(index);
    }
    template <class Item>
    requires(!std::is_pointer_v<Item>) static Item& item_at(std::vector<Item>& list,
                                                            std::size_t index) {
        return list.at(index);
    }

    template <class... A, class Bind>
    void add_operation(std::string name, Bind bind) {
        OperationInfo info{std::move(name), {registry_detail::parameter_kind<A>()...}, {}};
        info.run = [bind, arity = sizeof...(A), shown = info.name](
                       void* self, const std::vector<std::string>& args,
                       const NumberCulture& culture) {
            if (args.size() != arity) {
                throw RegistryError(shown + " takes " + std::to_string(arity) +
                                    " argument(s), not " + std::to_string(args.size()));
            }
            return registry_detail::invoke<decltype(bind(self)), A...>(
                bind(self), args, culture, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(info));
    }

    ClassInfo& info_;
};

class Registry {
  public:
    template <class T>
    ClassBuilder<T> add(std::string name) {
        classes_.push_back(std::make_unique<ClassInfo>());
        classes_.back()->name = std::move(name);
        return ClassBuilder<T>(*classes_.back());
    }

    const ClassInfo* find(std::string_view name) const;
    // The classes a host can make, by name in registration order, as one line.
    std::string makeable_names() const;
    std::vector<const ClassInfo*> classes() const;

  private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

// A field or operation reached from an object by a dotted path: "sonuc",
// "deg_parent.1.gosterge" (the second row's indicator), "deg_parent.0.degis",
// "textler.2" (the third control of a list), "b1.font_size" (a label's font
// size, shown only), "alfa.index" (a drop-down's selected index).
struct ObjectRef {
    const ClassInfo* info;
    void* object;
};

struct ResolvedField {
    ObjectRef owner;
    const FieldInfo* field;
    FieldRef ref;
    // The containers the path passed through, and whether every list it
    // passed through either announces its changes or never changes: then
    // following `ref.observed` and these tells of every change.
    std::vector<const Observable*> hops;
    bool hops_followed = true;
};

struct ResolvedOperation {
    ObjectRef owner;
    const OperationInfo* operation;
};

ResolvedField resolve_field(const Registry& registry, ObjectRef root, std::string_view path);
ResolvedOperation resolve_operation(const Registry& registry, ObjectRef root,
                                    std::string_view path);
// The element objects of an Objects field.
std::vector<ObjectRef> elements(const Registry& registry, const ResolvedField& field);

// The shown form of a field: a label's or input's text, a panel's
// "shown"/"hidden", a button's "interactive"/"disabled", a list's items
// joined by "|", a number in the culture's general form.
std::string show_field(const ResolvedField& field, const NumberCulture& culture);
// Sets a field from text: numbers for numeric fields (in the English form),
// "true"/"false" for flags, a list's items separated by "|" (a drop-down's
// options, the first selected), a vector's three numbers separated by spaces
// or "|".
void set_field(const ResolvedField& field, std::string_view value);
// The field's plain value: a flag for panels (shown), buttons (interactive)
// and toggles, a number for numbers and counts, a list of texts for lists and
// a drop-down's options, three numbers for a vector, a text otherwise.
PlainValue field_value(const ResolvedField& field);
// A label's colour; nothing for other kinds.
std::optional<Colour> label_colour(const ResolvedField& field);
// A drop-down's selected index; nothing for other kinds.
std::optional<std::size_t> selected_index(const ResolvedField& field);

}  // namespace platform
