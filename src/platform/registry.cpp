/*
 * Reaches the fields and operations of registered objects by dotted text paths, and shows, sets
 * and reads those fields as text or plain values. A path goes through resolve_field, which tries
 * the controls of lists and label sizes before plain names; both ways walk down through object
 * lists with owner_of and end in a ResolvedField. That result pairs the field's description with a
 * FieldRef, whose kind may differ from the field's own, and show_field, set_field and field_value
 * pick an adapter from one table by the reference's kind. The hops gathered on the way are the
 * lists to watch for changes that would make the path lead elsewhere. Input that does not fit is
 * reported by throwing RegistryError, and numbers are read in the English form but shown in the
 * caller's culture.
 */
#include "platform/registry.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace platform {
namespace {

// Separators go between items, with none at the ends, so an empty list and a list of one empty
// text both give an empty text.
std::string join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) joined += separator;
        joined += items[i];
    }
    return joined;
}

// A list field's items, separated by "|".
std::vector<std::string> split_items(std::string_view text) {
    // The items are copied into strings of their own, so the result may outlive the text it was
    // cut from.
    std::vector<std::string> items;
    for (std::string_view item : split_at(text, '|')) items.emplace_back(item);
    return items;
}

// A dotted path to a field of an object within an object.
std::vector<std::string_view> split_path(std::string_view path) {
    // The parts are views into `path`, so the caller's text must outlive them and whatever is
    // built on them, such as Walked::name.
    return split_at(path, '.');
}

// Matches the exact lower-case words, so "True", "1" and " true" are refused. The words a control
// shows, such as "on" or "hidden", are not read back either: a toggle that shows "on" is set with
// "true".
bool parse_flag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw RegistryError("'" + std::string(text) + "' is not a flag: use true or false");
}

// Reads a zero-based position and checks it against `count`, so callers can index with the result
// directly. With a count of 3, "0" to "2" pass and "3" is refused; with a count of 0 every number
// is refused.
std::size_t parse_index(std::string_view text, std::size_t count, std::string_view field) {
    std::size_t index = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // from_chars stops at the first character it cannot use, so the end has to be compared too:
    // "2x" would otherwise read as 2. A minus sign, a leading space or a number too large for
    // size_t also ends here.
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw RegistryError("'" + std::string(text) + "' is not an item number of " +
                            std::string(field));
    }
    if (index >= count) {
        throw RegistryError(std::string(field) + " has " + std::to_string(count) +
                            " items; there is no item " + std::string(text));
    }
    return index;
}

// Where a walk ended: the object holding the last part, and that part's name as a view into the
// path. `hops` has the observable lists passed through, outermost first; `hops_followed` turns
// false when a list that may change its elements offers nothing to observe.
struct Walked {
    ObjectRef owner;
    std::string_view name;
    std::vector<const Observable*> hops;
    bool hops_followed = true;
};

// Walks "a.1.b" down to the object that holds the last part.
Walked owner_of(const Registry& registry, ObjectRef root,
                const std::vector<std::string_view>& parts) {
    Walked walked{root, {}, {}, true};
    std::size_t i = 0;
    // Each turn uses up two parts, a list's name and an item number. For "a.1.b" one turn moves i
    // from 0 to 2 and leaves "b" as the last part, which is not looked up here, because the caller
    // decides whether it names a field or an operation.
    while (i + 1 < parts.size()) {
        const FieldInfo* field = walked.owner.info->field(parts[i]);
        if (!field || field->kind != FieldKind::Objects) break;
        // An item number with nothing after it, as in "a.1", names an element and not a member of
        // one. Stopping here leaves two parts unread, so the check after the loop refuses the
        // path.
        if (i + 2 >= parts.size()) break;
        FieldRef holder = field->locate(walked.owner.object);
        // A list with fixed elements needs no watching, so a missing observable counts against the
        // walk only when the elements can change.
        if (holder.observed) {
            walked.hops.push_back(holder.observed);
        } else if (!field->fixed_elements) {
            walked.hops_followed = false;
        }
        // The index is checked against the present count before element_at is called with it.
        std::size_t index =
            parse_index(parts[i + 1], field->element_count(holder.target), parts[i]);
        const ClassInfo* element = registry.find(field->element_class);
        if (!element) throw RegistryError("no class " + field->element_class);
        walked.owner = ObjectRef{element, field->element_at(holder.target, index)};
        i += 2;
    }
    // Exactly one part must be left over. This also refuses an empty list of parts, so
    // parts.back() below has something to return.
    if (i + 1 != parts.size()) {
        std::string path;
        for (std::size_t k = 0; k < parts.size(); ++k)
            path += (k ? "." : "") + std::string(parts[k]);
        throw RegistryError("cannot reach '" + path + "' from " + root.info->name);
    }
    walked.name = parts.back();
    return walked;
}

// The cast is unchecked: M must be the type that belongs to the reference's kind, and the target
// must point to a live object. Adapters for kinds that can be read only test for that before they
// come here.
template <class M>
M& at(const FieldRef& ref) {
    return *static_cast<M*>(ref.target);
}

// `reason` is the tail of a sentence. set_field catches the error and puts the field's name in
// front, so a link field called "row" reports "row links to another object of the screen, not to a
// text".
[[noreturn]] void refuse(std::string reason) {
    throw RegistryError(std::move(reason));
}

std::string show_flag(bool on, const char* yes, const char* no) {
    return on ? yes : no;
}

// A float as the double that prints as short as the float itself (0.3f is
// 0.3, not 0.30000001192...).
double shortest_double(float value) {
    // to_chars without a precision writes the fewest digits that read back as the same float, and
    // reading those digits as a double gives the short value. 32 characters are more than any
    // float needs in this form.
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double shortest = 0;
    std::from_chars(buffer.data(), result.ptr, shortest);
    return shortest;
}

// A float as short as it reads back, then in the general form.
std::string float_text(float value, const NumberCulture& culture) {
    // format_general keeps up to 15 digits, enough for the 8 or 9 that some floats need to be told
    // apart; format_single would cut them to 7.
    return culture.format_general(shortest_double(value));
}

// A number list's items, separated by single spaces; none in an empty text.
std::vector<std::string_view> list_items(std::string_view text) {
    // Trimming comes first so that a text of nothing but spaces counts as empty and gives no
    // items, which is how a number list is set to empty.
    text = trim(text);
    if (text.empty()) return {};
    return split_on_space(text);
}

std::string show_ints(const FieldRef& r) {
    std::vector<std::string> texts;
    for (std::int32_t value : at<std::vector<std::int32_t>>(r))
        texts.push_back(std::to_string(value));
    return join(texts, " ");
}

// Spaces keep the items apart even in a culture whose decimal separator is a comma. Setting a list
// reads the English form, so a text shown in another culture is for display and not for setting
// back.
std::string show_doubles(const FieldRef& r, const NumberCulture& culture) {
    std::vector<std::string> texts;
    for (double value : at<std::vector<double>>(r)) texts.push_back(culture.format_general(value));
    return join(texts, " ");
}

// Every parameter as "name:value", by name.
std::string show_material(const FieldRef& r, const NumberCulture& culture) {
    // A read-only reference here means there is no material behind it yet, so the target must not
    // be touched.
    if (r.read_only()) return "none";
    const Material& material = at<Material>(r);
    std::vector<std::string> texts;
    // The result of get_float is used without a test, which relies on parameter_names listing just
    // those names that get_float knows.
    for (const std::string& name : material.parameter_names())
        texts.push_back(name + ":" + float_text(*material.get_float(name), culture));
    return join(texts, " ");
}

std::vector<std::string> texts_of(const FieldRef& r) {
    const std::vector<SharedText>& list = at<std::vector<SharedText>>(r);
    return std::vector<std::string>(list.begin(), list.end());
}

// The components are widened through their shortest text, so an x of 0.3f comes out as 0.3 both
// when shown and as a plain value.
std::vector<double> vector_items(const FieldRef& r) {
    const Vector3& v = at<Vector3>(r);
    return {shortest_double(v.x), shortest_double(v.y), shortest_double(v.z)};
}

std::string show_vector(const FieldRef& r, const NumberCulture& culture) {
    std::vector<std::string> texts;
    for (double item : vector_items(r)) texts.push_back(culture.format_general(item));
    return join(texts, " ");
}

// Three numbers in the English form, apart by spaces or by "|" (a layout's
// list of three).
void set_vector(const FieldRef& r, std::string_view v) {
    // One "|" anywhere makes it the separator for the whole text: "1|2|3" and "1 2 3" both read as
    // three numbers, and the items are trimmed below so that "1 | 2 | 3" does too.
    std::vector<std::string_view> items =
        v.find('|') != std::string_view::npos ? split_at(v, '|') : list_items(v);
    if (items.size() != 3) {
        throw RegistryError("'" + std::string(v) + "' is not three numbers (x y z)");
    }
    float parts[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        double value = registry_detail::number_argument(std::string(trim(items[i])));
        // The number reader accepts "NaN" and "Infinity", and a double such as 1e39 is finite yet
        // beyond the largest float. All of these are refused before the cast, whose result would
        // be undefined for a value out of range.
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
            throw RegistryError("'" + std::string(items[i]) +
                                "' is outside the range of a single-precision number");
        }
        parts[i] = static_cast<float>(value);
    }
    // The vector is written once all three numbers have been read, so a bad item leaves the old
    // value whole.
    at<Vector3>(r) = Vector3{parts[0], parts[1], parts[2]};
}

// material_parameter has checked that the name exists when the path was resolved; the 0 covers a
// parameter that cannot be found at the time of reading.
float parameter_of(const FieldRef& r) {
    return at<Material>(r).get_float(r.parameter).value_or(0);
}

// The parameter `name` of the material that `head` leads to, if it does.
std::optional<ResolvedField> material_parameter(const Registry& registry, ObjectRef root,
                                                const std::vector<std::string_view>& head,
                                                std::string_view name) {
    // Two kinds of failure are kept apart here. When the head leads nowhere or to something other
    // than a material, nullopt lets named_field try the whole path as a plain one. Once the head
    // is known to be a material, a missing material or parameter throws, because no other reading
    // of the path would explain the mistake better.
    std::optional<Walked> walked;
    try {
        walked = owner_of(registry, root, head);
    } catch (const RegistryError&) {
        return std::nullopt;
    }
    const FieldInfo* field = walked->owner.info->field(walked->name);
    if (!field || field->kind != FieldKind::Material) return std::nullopt;
    FieldRef ref = field->locate(walked->owner.object);
    auto* material = static_cast<Material*>(ref.target);
    if (!material) throw RegistryError(field->name + " has no material yet");
    if (!material->get_float(name)) {
        throw RegistryError(field->name + " has no parameter '" + std::string(name) +
                            "'; its parameters: " + join(material->parameter_names(), " "));
    }
    // The reference keeps the material as its target and changes its kind, so the adapter reads
    // and writes one parameter. The field in the result stays the material's, and messages
    // therefore carry the material's name.
    ref.kind = FieldKind::MaterialParameter;
    ref.parameter = std::string(name);
    return ResolvedField{walked->owner, field, std::move(ref), std::move(walked->hops),
                         walked->hops_followed};
}

// Declared ahead of the table because the adapter for lists of controls, itself a row of that
// table, looks up the adapter of its elements.
const FieldAdapter& adapter_of(FieldKind kind);

// Builds a reference to one control that can be used like a reference to a field of the element
// kind. The list reference must be of kind Controls, and the index is not checked here: callers
// bound it by the list's count.
FieldRef control_at(const FieldRef& list, std::size_t index) {
    FieldRef ref{list.list->element_kind, list.list->at(list.target, index)};
    ref.observed = list.list->observed_at(list.target, index);
    return ref;
}

// A list's controls in their shown forms.
std::vector<std::string> shown_controls(const FieldRef& list, const NumberCulture& culture) {
    // Each control is shown by the adapter of the element kind, so a list of toggles gives "on"
    // and "off" and a list of labels gives their texts.
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < list.list->count(list.target); ++i)
        shown.push_back(adapter_of(list.list->element_kind).show(control_at(list, i), culture));
    return shown;
}

// One adapter per kind, in the order of FieldKind.
const FieldAdapter kAdapters[] = {
    // Label
    {"label", [](const FieldRef& r, const NumberCulture&) { return at<TextLabel>(r).text(); },
     [](const FieldRef& r, std::string_view v) { at<TextLabel>(r).set_text(std::string(v)); },
     [](const FieldRef& r) -> PlainValue { return at<TextLabel>(r).text(); }},
    // Input
    {"input", [](const FieldRef& r, const NumberCulture&) { return at<InputField>(r).text(); },
     [](const FieldRef& r, std::string_view v) { at<InputField>(r).set_text(std::string(v)); },
     [](const FieldRef& r) -> PlainValue { return at<InputField>(r).text(); }},
    // Dropdown: its options; ".index" names the selection.
    {"dropdown",
     [](const FieldRef& r, const NumberCulture&) { return join(at<Dropdown>(r).options(), "|"); },
     [](const FieldRef& r, std::string_view v) { at<Dropdown>(r).set_options(split_items(v)); },
     [](const FieldRef& r) -> PlainValue { return at<Dropdown>(r).options(); }},
    // Toggle
    {"toggle",
     [](const FieldRef& r, const NumberCulture&) {
         return show_flag(at<Toggle>(r).is_on(), "on", "off");
     },
     [](const FieldRef& r, std::string_view v) { at<Toggle>(r).set_on(parse_flag(v)); },
     [](const FieldRef& r) -> PlainValue { return at<Toggle>(r).is_on(); }},
    // Panel
    {"panel",
     [](const FieldRef& r, const NumberCulture&) {
         return show_flag(at<Panel>(r).is_shown(), "shown", "hidden");
     },
     [](const FieldRef& r, std::string_view v) { at<Panel>(r).set_shown(parse_flag(v)); },
     [](const FieldRef& r) -> PlainValue { return at<Panel>(r).is_shown(); }},
    // Button
    {"button",
     [](const FieldRef& r, const NumberCulture&) {
         return show_flag(at<Button>(r).is_interactive(), "interactive", "disabled");
     },
     [](const FieldRef& r, std::string_view v) { at<Button>(r).set_interactive(parse_flag(v)); },
     [](const FieldRef& r) -> PlainValue { return at<Button>(r).is_interactive(); }},
    // Image
    {"image", [](const FieldRef& r, const NumberCulture&) { return at<ImageControl>(r).image(); },
     [](const FieldRef& r, std::string_view v) { at<ImageControl>(r).set_image(std::string(v)); },
     [](const FieldRef& r) -> PlainValue { return at<ImageControl>(r).image(); }},
    // Slider
    {"slider",
     [](const FieldRef& r, const NumberCulture& c) {
         return c.format_general(at<Slider>(r).value());
     },
     [](const FieldRef& r, std::string_view v) {
         at<Slider>(r).set_value(registry_detail::number_argument(std::string(v)));
     },
     [](const FieldRef& r) -> PlainValue { return at<Slider>(r).value(); }},
    // Int: held, or copied from a getter (read only).
    {"int",
     [](const FieldRef& r, const NumberCulture&) {
         // A read-only reference carries its number in `copied`, as a drop-down's index and a
         // label's size do, and has no int behind it to read.
         return std::to_string(r.read_only() ? r.copied : at<std::int32_t>(r));
     },
     [](const FieldRef& r, std::string_view v) {
         at<std::int32_t>(r) = registry_detail::integer_argument(std::string(v));
     },
     [](const FieldRef& r) -> PlainValue {
         // The held int is widened so that both branches give the same 64-bit type.
         return r.read_only() ? r.copied : std::int64_t{at<std::int32_t>(r)};
     }},
    // Bool
    {"bool",
     [](const FieldRef& r, const NumberCulture&) {
         return show_flag(at<bool>(r), "true", "false");
     },
     [](const FieldRef& r, std::string_view v) { at<bool>(r) = parse_flag(v); },
     [](const FieldRef& r) -> PlainValue { return at<bool>(r); }},
    // Double
    {"double",
     [](const FieldRef& r, const NumberCulture& c) { return c.format_general(at<double>(r)); },
     [](const FieldRef& r, std::string_view v) {
         at<double>(r) = registry_detail::number_argument(std::string(v));
     },
     [](const FieldRef& r) -> PlainValue { return at<double>(r); }},
    // Text
    {"text", [](const FieldRef& r, const NumberCulture&) { return at<std::string>(r); },
     [](const FieldRef& r, std::string_view v) { at<std::string>(r) = std::string(v); },
     [](const FieldRef& r) -> PlainValue { return at<std::string>(r); }},
    // TextList
    {"text list",
     [](const FieldRef& r, const NumberCulture&) {
         return join(at<std::vector<std::string>>(r), "|");
     },
     [](const FieldRef& r, std::string_view v) {
         at<std::vector<std::string>>(r) = split_items(v);
     },
     [](const FieldRef& r) -> PlainValue { return at<std::vector<std::string>>(r); }},
    // InputList: the fields' texts joined.
    {"input list",
     [](const FieldRef& r, const NumberCulture&) {
         // The list holds pointers to input fields, and each is followed without a test, so
         // entries must be non-null and alive.
         std::vector<std::string> texts;
         for (const InputField* input : at<std::vector<InputField*>>(r))
             texts.push_back(input->text());
         return join(texts, "|");
     },
     [](const FieldRef&, std::string_view) { refuse("is made by the object's own operations"); },
     [](const FieldRef& r) -> PlainValue {
         // The plain value is the joined text too, unlike a text list, whose plain value keeps its
         // items separate.
         std::vector<std::string> texts;
         for (const InputField* input : at<std::vector<InputField*>>(r))
             texts.push_back(input->text());
         return join(texts, "|");
     }},
    // Objects: their count.
    {"objects", [](const FieldRef& r, const NumberCulture&) { return std::to_string(r.copied); },
     [](const FieldRef&, std::string_view) { refuse("is made by the object's own operations"); },
     [](const FieldRef& r) -> PlainValue { return r.copied; }},
    // Link: whether it is linked.
    {"link",
     [](const FieldRef& r, const NumberCulture&) {
         return std::string(r.copied ? "linked" : "none");
     },
     [](const FieldRef&, std::string_view) {
         refuse("links to another object of the screen, not to a text");
     },
     [](const FieldRef& r) -> PlainValue { return r.copied != 0; }},
    // Controls: one item per control; setting makes as many controls as items.
    {"control list",
     [](const FieldRef& r, const NumberCulture& c) { return join(shown_controls(r, c), "|"); },
     [](const FieldRef& r, std::string_view v) {
         // The list is resized before anything is set, since control_at needs a control at every
         // index it is given. Items are then set in order, so one that does not read throws after
         // the controls before it have taken their new values. "true|false" on a list of toggles
         // leaves two toggles, the first on.
         std::vector<std::string> items = split_items(v);
         r.list->resize(r.target, items.size());
         for (std::size_t i = 0; i < items.size(); ++i)
             adapter_of(r.list->element_kind).set(control_at(r, i), items[i]);
     },
     [](const FieldRef& r) -> PlainValue { return shown_controls(r, NumberCulture::invariant()); }},
    // IntList
    {"whole-number list", [](const FieldRef& r, const NumberCulture&) { return show_ints(r); },
     [](const FieldRef& r, std::string_view v) {
         // All items are read into a new list before the old one is replaced, so "1 2 x" throws
         // and leaves the field as it was. An empty text empties the list.
         std::vector<std::int32_t> values;
         for (std::string_view item : list_items(v))
             values.push_back(registry_detail::integer_argument(std::string(item)));
         at<std::vector<std::int32_t>>(r) = std::move(values);
     },
     [](const FieldRef& r) -> PlainValue { return show_ints(r); }},
    // DoubleList
    {"number list", show_doubles,
     [](const FieldRef& r, std::string_view v) {
         // Replaced as a whole after every item has been read, like the whole numbers above.
         std::vector<double> values;
         for (std::string_view item : list_items(v))
             values.push_back(registry_detail::number_argument(std::string(item)));
         at<std::vector<double>>(r) = std::move(values);
     },
     [](const FieldRef& r) -> PlainValue { return show_doubles(r, NumberCulture::invariant()); }},
    // Material: every parameter; "material._Name" reaches one.
    {"material", show_material,
     [](const FieldRef&, std::string_view) { refuse("is made by the object's own operations"); },
     [](const FieldRef& r) -> PlainValue { return show_material(r, NumberCulture::invariant()); }},
    // MaterialParameter
    {"material parameter",
     [](const FieldRef& r, const NumberCulture& c) { return float_text(parameter_of(r), c); },
     [](const FieldRef& r, std::string_view v) {
         at<Material>(r).set_float(
             r.parameter, static_cast<float>(registry_detail::number_argument(std::string(v))));
     },
     [](const FieldRef& r) -> PlainValue { return static_cast<double>(parameter_of(r)); }},
    // SharedTextList
    {"text list", [](const FieldRef& r, const NumberCulture&) { return join(texts_of(r), "|"); },
     [](const FieldRef& r, std::string_view v) {
         std::vector<SharedText>& list = at<std::vector<SharedText>>(r);
         list.clear();
         // The temporary vector from split_items lives until the loop ends, so its strings can be
         // moved out instead of copied.
         for (std::string& item : split_items(v)) list.emplace_back(std::move(item));
     },
     [](const FieldRef& r) -> PlainValue { return texts_of(r); }},
    // Vector
    {"vector", show_vector, set_vector,
     [](const FieldRef& r) -> PlainValue { return vector_items(r); }},
};

const FieldAdapter& adapter_of(FieldKind kind) {
    // Guards against a kind added without a row, provided Vector stays the last enumerator. It
    // compares counts and not order: two rows swapped would still compile, and their adapters
    // would cast targets to the wrong type.
    static_assert(std::size(kAdapters) == static_cast<std::size_t>(FieldKind::Vector) + 1,
                  "one adapter per field kind");
    return kAdapters[static_cast<std::size_t>(kind)];
}

// Decides whether a path part is a position or a name. Digits alone count, so "-1", "2a" and the
// empty part after a trailing dot are names; whether the number is in range is left to
// parse_index.
bool is_item_number(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// The name is for messages and does not identify a kind: TextList and SharedTextList both give
// "text list".
std::string_view kind_name(FieldKind kind) {
    return adapter_for(kind).name;
}

// Exact match, the first entry with the name winning. The pointer leads into the class's own list,
// so it holds as long as that list is not changed; nullptr means there is no such field.
const FieldInfo* ClassInfo::field(std::string_view field_name) const {
    for (const FieldInfo& info : fields) {
        if (info.name == field_name) return &info;
    }
    return nullptr;
}

// Same rule as for fields. The two lists are searched separately, so a field and an operation may
// share a name.
const OperationInfo* ClassInfo::operation(std::string_view operation_name) const {
    for (const OperationInfo& info : operations) {
        if (info.name == operation_name) return &info;
    }
    return nullptr;
}

std::string ClassInfo::field_names() const {
    std::vector<std::string> names;
    for (const FieldInfo& info : fields) names.push_back(info.name);
    return join(names, " ");
}

std::string ClassInfo::operation_names() const {
    std::vector<std::string> names;
    for (const OperationInfo& info : operations) {
        std::string shown = info.name;
        // An operation with the parameter kinds "number" and "text" is listed as
        // "name(number,text)"; one without parameters is listed by its bare name, without
        // brackets.
        if (!info.parameter_kinds.empty()) {
            std::vector<std::string> kinds(info.parameter_kinds.begin(),
                                           info.parameter_kinds.end());
            shown += "(" + join(kinds, ",") + ")";
        }
        names.push_back(shown);
    }
    return join(names, " ");
}

// The list holds pointers to the class descriptions, so the returned address stays good when more
// classes are added. nullptr for an unknown name.
const ClassInfo* Registry::find(std::string_view name) const {
    for (const auto& info : classes_) {
        if (info->name == name) return info.get();
    }
    return nullptr;
}

std::string Registry::makeable_names() const {
    std::vector<std::string> names;
    for (const auto& info : classes_) {
        // A class without a `make` cannot be created by name, so it is left out of the list.
        if (info->make) names.push_back(info->name);
    }
    return join(names, " ");
}

std::vector<const ClassInfo*> Registry::classes() const {
    std::vector<const ClassInfo*> all;
    for (const auto& info : classes_) all.push_back(info.get());
    return all;
}

namespace {

// A field reached by its name through object lists ("deg_parent.0.ad"), a
// drop-down's selection ("alfa.index") or a material's parameter
// ("thisMaterial._TL"): everything but the controls of a list and a
// label's size.
ResolvedField named_field(const Registry& registry, ObjectRef root, std::string_view path) {
    auto parts = split_path(path);
    // "alfa.index" names a drop-down's selected index.
    if (parts.size() >= 2 && parts.back() == "index") {
        // The path without its last part has to lead to the drop-down itself, so for "alfa.index"
        // the walk gets just "alfa".
        std::vector<std::string_view> head(parts.begin(), parts.end() - 1);
        Walked walked = owner_of(registry, root, head);
        const FieldInfo* field = walked.owner.info->field(walked.name);
        if (field && field->kind == FieldKind::Dropdown) {
            FieldRef dropdown = field->locate(walked.owner.object);
            // The reference has no target, which makes it read only, and holds the selection as it
            // was when the path was resolved. It passes on the drop-down's own observable, so a
            // watcher hears of a new selection and can resolve again. The field stays the
            // drop-down, by which set_field recognises this case.
            FieldRef ref{FieldKind::Int};
            ref.copied = static_cast<std::int64_t>(
                static_cast<Dropdown*>(dropdown.target)->selected_index());
            ref.observed = dropdown.observed;
            return ResolvedField{walked.owner, field, ref, std::move(walked.hops),
                                 walked.hops_followed};
        }
    }
    // "thisMaterial._TL" names one parameter of a material.
    if (parts.size() >= 2) {
        // Tried before the plain walk. For "deg_parent.0.ad" the head "deg_parent.0" names an
        // element and no field, so material_parameter gives nullopt and the whole path is walked
        // below.
        std::vector<std::string_view> head(parts.begin(), parts.end() - 1);
        if (auto parameter = material_parameter(registry, root, head, parts.back()))
            return *parameter;
    }
    Walked walked = owner_of(registry, root, parts);
    const FieldInfo* field = walked.owner.info->field(walked.name);
    // The walk does not look up the last part, so an unknown name first shows here. The message
    // lists the fields of the object reached, which need not be of the root's class.
    if (!field) {
        throw RegistryError(walked.owner.info->name + " has no field '" + std::string(walked.name) +
                            "'; its fields: " + walked.owner.info->field_names());
    }
    return ResolvedField{walked.owner, field, field->locate(walked.owner.object),
                         std::move(walked.hops), walked.hops_followed};
}

// "textler.2": a control of a list. The list is a named field, since a
// control is never a list itself.
std::optional<ResolvedField> list_control(const Registry& registry, ObjectRef root,
                                          std::string_view list_path, std::string_view number) {
    // An unreachable head gives nullopt instead of an error, so that resolve_field goes on to
    // named_field and the message speaks of the whole path. Once the list is found, a bad number
    // does throw: "textler.9" on three controls reports that there is no item 9.
    std::optional<ResolvedField> head;
    try {
        head = named_field(registry, root, list_path);
    } catch (const RegistryError&) {
        return std::nullopt;
    }
    if (head->ref.kind != FieldKind::Controls) return std::nullopt;
    std::size_t index =
        parse_index(number, head->ref.list->count(head->ref.target), head->field->name);
    // The list announces when it grows or shrinks, as a container does.
    head->hops.push_back(head->ref.observed);
    // The list's observable has to be saved as a hop before this line, because the control's
    // reference takes the place of the list's. The field remains the list's, so messages use its
    // name.
    head->ref = control_at(head->ref, index);
    return head;
}

// "textler.2" and "b1.font_size": a control of a list, a label's size. Only
// a size has a head that may be a control of a list ("textler.2.font_size"),
// so however many parts a path has, it is taken back at most two steps.
std::optional<ResolvedField> control_part(const Registry& registry, ObjectRef root,
                                          std::string_view path) {
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view head_path = path.substr(0, dot);
    std::string_view last = path.substr(dot + 1);
    // A number at the end settles the case, whatever list_control finds: for an element of an
    // object list it gives nullopt and the plain walk takes over.
    if (is_item_number(last)) return list_control(registry, root, head_path, last);
    if (last != "font_size") return std::nullopt;
    std::optional<ResolvedField> head;
    try {
        // Looks one part further back: in "textler.2.font_size" the head "textler.2" ends in a
        // number and is a list's control, while in "b1.font_size" the head is a named field.
        std::size_t head_dot = head_path.rfind('.');
        if (head_dot != std::string_view::npos && is_item_number(head_path.substr(head_dot + 1)))
            head = list_control(registry, root, head_path.substr(0, head_dot),
                                head_path.substr(head_dot + 1));
        else
            head = named_field(registry, root, head_path);
    } catch (const RegistryError&) {
        return std::nullopt;
    }
    // Anything but a label with an object behind it gives nullopt, so an object's own field called
    // font_size can still be found by the plain walk.
    if (!head || head->ref.kind != FieldKind::Label || head->ref.read_only()) return std::nullopt;
    // The size is copied into a reference without a target, so it can be shown but not set:
    // set_field answers that the label "is read only". The label's observable goes along, so a
    // watcher can tell when to resolve again.
    FieldRef ref{FieldKind::Int};
    ref.copied = static_cast<TextLabel*>(head->ref.target)->font_size();
    ref.observed = head->ref.observed;
    head->ref = ref;
    return head;
}

}  // namespace

// The special forms come first, since the plain walk cannot reach a control of a list. When
// neither fits, named_field throws the message. The result points into live objects and may hold
// copied values, so it should be resolved again after a list on its path has changed.
ResolvedField resolve_field(const Registry& registry, ObjectRef root, std::string_view path) {
    if (auto part = control_part(registry, root, path)) return *part;
    return named_field(registry, root, path);
}

// Walks as for a field, so "a.1.b" finds operation "b" on the second element of "a". The hops are
// dropped, because the result is the object and operation to run and not something to watch.
ResolvedOperation resolve_operation(const Registry& registry, ObjectRef root,
                                    std::string_view path) {
    Walked walked = owner_of(registry, root, split_path(path));
    const OperationInfo* operation = walked.owner.info->operation(walked.name);
    if (!operation) {
        throw RegistryError(walked.owner.info->name + " has no operation '" +
                            std::string(walked.name) +
                            "'; its operations: " + walked.owner.info->operation_names());
    }
    return ResolvedOperation{walked.owner, operation};
}

// Gives references to the elements themselves, not copies, so they hold as long as the list keeps
// those elements. A field that is no object list gives an empty result, and so does an
// unregistered element class, for which owner_of throws.
std::vector<ObjectRef> elements(const Registry& registry, const ResolvedField& field) {
    std::vector<ObjectRef> found;
    if (field.field->kind != FieldKind::Objects) return found;
    const ClassInfo* element = registry.find(field.field->element_class);
    if (!element) return found;
    std::size_t count = field.field->element_count(field.ref.target);
    for (std::size_t i = 0; i < count; ++i)
        found.push_back(ObjectRef{element, field.field->element_at(field.ref.target, i)});
    return found;
}

const FieldAdapter& adapter_for(FieldKind kind) {
    return adapter_of(kind);
}

// The reference's kind chooses the adapter, not the field's: "alfa.index" shows the selected
// number, while "alfa" shows the options.
std::string show_field(const ResolvedField& resolved, const NumberCulture& culture) {
    return adapter_for(resolved.ref.kind).show(resolved.ref, culture);
}

void set_field(const ResolvedField& resolved, std::string_view value) {
    const FieldRef& ref = resolved.ref;
    const std::string& name = resolved.field->name;
    // A read-only reference on a drop-down field is the ".index" form. It holds a copy of the
    // selection, so the drop-down is located again through its owner and told to select. With
    // three options "2" picks the last one and "3" is refused; the copy in `resolved` keeps the
    // old number.
    if (ref.read_only() && resolved.field->kind == FieldKind::Dropdown) {
        auto* dropdown =
            static_cast<Dropdown*>(resolved.field->locate(resolved.owner.object).target);
        dropdown->select(parse_index(value, dropdown->options().size(), name));
        return;
    }
    // Links, object lists and materials pass this check even when read only, because their
    // adapters refuse with a reason that says more than "is read only".
    if (ref.read_only() && ref.kind != FieldKind::Link && ref.kind != FieldKind::Objects &&
        ref.kind != FieldKind::Material)
        throw RegistryError(name + " is read only");
    try {
        adapter_for(ref.kind).set(ref, value);
    } catch (const RegistryError& error) {
        // A refusal of the field's own kind names the field; a value that does
        // not read says so as it stands.
        if (ref.kind == FieldKind::Link || ref.kind == FieldKind::Objects ||
            ref.kind == FieldKind::InputList || ref.kind == FieldKind::Material)
            throw RegistryError(name + " " + error.what());
        throw;
    }
}

// Takes no culture. Kinds whose plain value is a text made of numbers, such as number lists and
// materials, use the English form, so the value does not change with the current culture.
PlainValue field_value(const ResolvedField& resolved) {
    return adapter_for(resolved.ref.kind).value(resolved.ref);
}

// Tests the reference's kind, so a label within a list of controls ("textler.2") has a colour as
// well, while a label's size, whose reference is an int, gives nullopt.
std::optional<Colour> label_colour(const ResolvedField& resolved) {
    if (resolved.ref.kind != FieldKind::Label || resolved.ref.read_only()) return std::nullopt;
    return static_cast<const TextLabel*>(resolved.ref.target)->colour();
}

// Reads the live selection from a reference to the drop-down itself. The ".index" form is of kind
// Int and gives nullopt here; its number is in the plain value.
std::optional<std::size_t> selected_index(const ResolvedField& resolved) {
    if (resolved.ref.kind != FieldKind::Dropdown || resolved.ref.read_only()) return std::nullopt;
    return static_cast<const Dropdown*>(resolved.ref.target)->selected_index();
}

namespace registry_detail {

// Positions count from 0 but the message counts from 1, so a missing index 0 is reported as
// "missing argument 1". The result refers into `args`, which must outlive it.
const std::string& argument_text(const std::vector<std::string>& args, std::size_t index) {
    if (index >= args.size()) throw RegistryError("missing argument " + std::to_string(index + 1));
    return args[index];
}

// Arguments are written in the English form whatever the culture, like the
// command line they come from.
double number_argument(const std::string& text) {
    // The English rules also accept "NaN" and "Infinity", so a caller that needs a finite number
    // has to check for it, as set_vector does.
    std::optional<double> value = NumberCulture::invariant().parse(text);
    if (!value) throw RegistryError("'" + text + "' is not a number");
    return *value;
}

std::int32_t integer_argument(const std::string& text) {
    std::string_view trimmed = trim(text);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole trimmed text must be used up: "12.5" stops at the point and is refused, as are
    // "+5", "1,000" and 2147483648, which is one past the 32-bit range.
    if (trimmed.empty() || error != std::errc{} || end != trimmed.data() + trimmed.size()) {
        throw RegistryError("'" + text + "' is not a whole number in the 32-bit range");
    }
    return value;
}

// The culture is unused but kept in the signature, so the overloads can be called in the same way
// whatever the type of the result.
std::string print_result(const std::string& value, const NumberCulture&) {
    return value;
}

std::string print_result(double value, const NumberCulture& culture) {
    return culture.format_general(value);
}

// Numbers are parted by spaces, as in a shown number list, because a comma may be the culture's
// decimal separator.
std::string print_result(const std::vector<double>& values, const NumberCulture& culture) {
    std::vector<std::string> texts;
    for (double value : values) texts.push_back(culture.format_general(value));
    return join(texts, " ");
}

// Texts are parted by "|" because they may contain spaces themselves.
std::string print_result(const std::vector<std::string>& values, const NumberCulture&) {
    return join(values, "|");
}

}  // namespace registry_detail
}  // namespace platform
