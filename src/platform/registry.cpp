#include "platform/registry.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace platform {
namespace {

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
    std::vector<std::string> items;
    for (std::string_view item : split_at(text, '|')) items.emplace_back(item);
    return items;
}

// A dotted path to a field of an object within an object.
std::vector<std::string_view> split_path(std::string_view path) {
    return split_at(path, '.');
}

bool parse_flag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw RegistryError("'" + std::string(text) + "' is not a flag: use true or false");
}

std::size_t parse_index(std::string_view text, std::size_t count, std::string_view field) {
    std::size_t index = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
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

// Walks "a.1.b" down to the object that holds the last part.
std::pair<ObjectRef, std::string_view> owner_of(const Registry& registry, ObjectRef root,
                                                const std::vector<std::string_view>& parts) {
    ObjectRef at = root;
    std::size_t i = 0;
    while (i + 1 < parts.size()) {
        const FieldInfo* field = at.info->field(parts[i]);
        if (!field || field->kind != FieldKind::Objects) break;
        if (i + 2 >= parts.size()) break;
        void* holder = field->locate(at.object).target;
        std::size_t index = parse_index(parts[i + 1], field->element_count(holder), parts[i]);
        const ClassInfo* element = registry.find(field->element_class);
        if (!element) throw RegistryError("no class " + field->element_class);
        at = ObjectRef{element, field->element_at(holder, index)};
        i += 2;
    }
    if (i + 1 != parts.size()) {
        std::string path;
        for (std::size_t k = 0; k < parts.size(); ++k)
            path += (k ? "." : "") + std::string(parts[k]);
        throw RegistryError("cannot reach '" + path + "' from " + root.info->name);
    }
    return {at, parts.back()};
}

// The parameter `name` of the material that `head` leads to, if it does.
std::optional<ResolvedField> material_parameter(const Registry& registry, ObjectRef root,
                                                const std::vector<std::string_view>& head,
                                                std::string_view name) {
    std::pair<ObjectRef, std::string_view> found{root, {}};
    try {
        found = owner_of(registry, root, head);
    } catch (const RegistryError&) {
        return std::nullopt;
    }
    auto [owner, material_name] = found;
    const FieldInfo* field = owner.info->field(material_name);
    if (!field || field->kind != FieldKind::Material) return std::nullopt;
    FieldRef ref = field->locate(owner.object);
    auto* material = static_cast<Material*>(ref.target);
    if (!material) throw RegistryError(field->name + " has no material yet");
    if (!material->get_float(name)) {
        std::vector<std::string> names = material->parameter_names();
        throw RegistryError(field->name + " has no parameter '" + std::string(name) +
                            "'; its parameters: " + join(names, " "));
    }
    ref.kind = FieldKind::MaterialParameter;
    ref.parameter = std::string(name);
    return ResolvedField{owner, field, std::move(ref)};
}

// A number list's items, separated by single spaces; none in an empty text.
std::vector<std::string_view> list_items(std::string_view text) {
    text = trim(text);
    if (text.empty()) return {};
    return split_on_space(text);
}

// A float as short as it reads back, then in the general form.
std::string float_text(float value, const NumberCulture& culture) {
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double shortest = 0;
    std::from_chars(buffer.data(), result.ptr, shortest);
    return culture.format_general(shortest);
}

}  // namespace

std::string_view kind_name(FieldKind kind) {
    switch (kind) {
        case FieldKind::Label:
            return "label";
        case FieldKind::Input:
            return "input";
        case FieldKind::Dropdown:
            return "dropdown";
        case FieldKind::Toggle:
            return "toggle";
        case FieldKind::Panel:
            return "panel";
        case FieldKind::Button:
            return "button";
        case FieldKind::Image:
            return "image";
        case FieldKind::Slider:
            return "slider";
        case FieldKind::Int:
            return "int";
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Double:
            return "double";
        case FieldKind::Text:
            return "text";
        case FieldKind::TextList:
            return "text list";
        case FieldKind::InputList:
            return "input list";
        case FieldKind::Objects:
            return "objects";
        case FieldKind::Link:
            return "link";
        case FieldKind::IntList:
            return "whole-number list";
        case FieldKind::DoubleList:
            return "number list";
        case FieldKind::Material:
            return "material";
        case FieldKind::MaterialParameter:
            return "material parameter";
    }
    return "?";
}

const FieldInfo* ClassInfo::field(std::string_view field_name) const {
    for (const FieldInfo& info : fields) {
        if (info.name == field_name) return &info;
    }
    return nullptr;
}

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
        if (!info.parameter_kinds.empty()) {
            std::vector<std::string> kinds(info.parameter_kinds.begin(),
                                           info.parameter_kinds.end());
            shown += "(" + join(kinds, ",") + ")";
        }
        names.push_back(shown);
    }
    return join(names, " ");
}

const ClassInfo* Registry::find(std::string_view name) const {
    for (const auto& info : classes_) {
        if (info->name == name) return info.get();
    }
    return nullptr;
}

std::string Registry::makeable_names() const {
    std::vector<std::string> names;
    for (const auto& info : classes_) {
        if (info->make) names.push_back(info->name);
    }
    return join(names, " ");
}

std::vector<const ClassInfo*> Registry::classes() const {
    std::vector<const ClassInfo*> all;
    for (const auto& info : classes_) all.push_back(info.get());
    return all;
}

ResolvedField resolve_field(const Registry& registry, ObjectRef root, std::string_view path) {
    auto parts = split_path(path);
    // "alfa.index" names a drop-down's selected index.
    if (parts.size() >= 2 && parts.back() == "index") {
        std::vector<std::string_view> head(parts.begin(), parts.end() - 1);
        auto [owner, name] = owner_of(registry, root, head);
        const FieldInfo* field = owner.info->field(name);
        if (field && field->kind == FieldKind::Dropdown) {
            auto* dropdown = static_cast<Dropdown*>(field->locate(owner.object).target);
            FieldRef ref{FieldKind::Int};
            ref.copied = static_cast<std::int64_t>(dropdown->selected_index());
            return ResolvedField{owner, field, ref};
        }
    }
    // "thisMaterial._TL" names one parameter of a material.
    if (parts.size() >= 2) {
        std::vector<std::string_view> head(parts.begin(), parts.end() - 1);
        if (auto parameter = material_parameter(registry, root, head, parts.back()))
            return *parameter;
    }
    auto [owner, name] = owner_of(registry, root, parts);
    const FieldInfo* field = owner.info->field(name);
    if (!field) {
        throw RegistryError(owner.info->name + " has no field '" + std::string(name) +
                            "'; its fields: " + owner.info->field_names());
    }
    return ResolvedField{owner, field, field->locate(owner.object)};
}

ResolvedOperation resolve_operation(const Registry& registry, ObjectRef root,
                                    std::string_view path) {
    auto [owner, name] = owner_of(registry, root, split_path(path));
    const OperationInfo* operation = owner.info->operation(name);
    if (!operation) {
        throw RegistryError(owner.info->name + " has no operation '" + std::string(name) +
                            "'; its operations: " + owner.info->operation_names());
    }
    return ResolvedOperation{owner, operation};
}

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

std::string show_field(const ResolvedField& resolved, const NumberCulture& culture) {
    const FieldRef& ref = resolved.ref;
    if (ref.kind == FieldKind::Link) return ref.copied ? "linked" : "none";
    if (ref.kind == FieldKind::Material && ref.read_only()) return "none";
    if (ref.read_only()) return std::to_string(ref.copied);
    void* target = ref.target;
    switch (ref.kind) {
        case FieldKind::Label:
            return static_cast<TextLabel*>(target)->text();
        case FieldKind::Input:
            return static_cast<InputField*>(target)->text();
        case FieldKind::Dropdown:
            return join(static_cast<Dropdown*>(target)->options(), "|");
        case FieldKind::Toggle:
            return static_cast<Toggle*>(target)->is_on() ? "on" : "off";
        case FieldKind::Panel:
            return static_cast<Panel*>(target)->is_shown() ? "shown" : "hidden";
        case FieldKind::Button:
            return static_cast<Button*>(target)->is_interactive() ? "interactive" : "disabled";
        case FieldKind::Image:
            return static_cast<ImageControl*>(target)->image();
        case FieldKind::Slider:
            return culture.format_general(static_cast<Slider*>(target)->value());
        case FieldKind::Int:
            return std::to_string(*static_cast<std::int32_t*>(target));
        case FieldKind::Bool:
            return *static_cast<bool*>(target) ? "true" : "false";
        case FieldKind::Double:
            return culture.format_general(*static_cast<double*>(target));
        case FieldKind::Text:
            return *static_cast<std::string*>(target);
        case FieldKind::TextList:
            return join(*static_cast<std::vector<std::string>*>(target), "|");
        case FieldKind::InputList: {
            std::vector<std::string> texts;
            for (const InputField* input : *static_cast<std::vector<InputField*>*>(target))
                texts.push_back(input->text());
            return join(texts, "|");
        }
        case FieldKind::Objects:
            return std::to_string(resolved.field->element_count(target));
        case FieldKind::Link:
            return {};
        case FieldKind::IntList: {
            std::vector<std::string> texts;
            for (std::int32_t value : *static_cast<std::vector<std::int32_t>*>(target))
                texts.push_back(std::to_string(value));
            return join(texts, " ");
        }
        case FieldKind::DoubleList: {
            std::vector<std::string> texts;
            for (double value : *static_cast<std::vector<double>*>(target))
                texts.push_back(culture.format_general(value));
            return join(texts, " ");
        }
        case FieldKind::Material: {
            auto* material = static_cast<Material*>(target);
            std::vector<std::string> texts;
            for (const std::string& name : material->parameter_names())
                texts.push_back(name + ":" + float_text(*material->get_float(name), culture));
            return join(texts, " ");
        }
        case FieldKind::MaterialParameter:
            return float_text(static_cast<Material*>(target)->get_float(ref.parameter).value_or(0),
                              culture);
    }
    return {};
}

void set_field(const ResolvedField& resolved, std::string_view value) {
    const FieldRef& ref = resolved.ref;
    const std::string& name = resolved.field->name;
    if (ref.kind == FieldKind::Link)
        throw RegistryError(name + " links to another object of the screen, not to a text");
    if (ref.read_only() && resolved.field->kind == FieldKind::Dropdown) {
        auto* dropdown =
            static_cast<Dropdown*>(resolved.field->locate(resolved.owner.object).target);
        dropdown->select(parse_index(value, dropdown->options().size(), name));
        return;
    }
    if (ref.read_only()) throw RegistryError(name + " is read only");
    void* target = ref.target;
    switch (ref.kind) {
        case FieldKind::Label:
            return static_cast<TextLabel*>(target)->set_text(std::string(value));
        case FieldKind::Input:
            return static_cast<InputField*>(target)->set_text(std::string(value));
        case FieldKind::Dropdown:
            return static_cast<Dropdown*>(target)->set_options(split_items(value));
        case FieldKind::Toggle:
            return static_cast<Toggle*>(target)->set_on(parse_flag(value));
        case FieldKind::Panel:
            return static_cast<Panel*>(target)->set_shown(parse_flag(value));
        case FieldKind::Button:
            return static_cast<Button*>(target)->set_interactive(parse_flag(value));
        case FieldKind::Image:
            return static_cast<ImageControl*>(target)->set_image(std::string(value));
        case FieldKind::Slider:
            return static_cast<Slider*>(target)->set_value(
                registry_detail::number_argument(std::string(value)));
        case FieldKind::Int:
            *static_cast<std::int32_t*>(target) =
                registry_detail::integer_argument(std::string(value));
            return;
        case FieldKind::Bool:
            *static_cast<bool*>(target) = parse_flag(value);
            return;
        case FieldKind::Double:
            *static_cast<double*>(target) = registry_detail::number_argument(std::string(value));
            return;
        case FieldKind::Text:
            *static_cast<std::string*>(target) = std::string(value);
            return;
        case FieldKind::TextList:
            *static_cast<std::vector<std::string>*>(target) = split_items(value);
            return;
        case FieldKind::IntList: {
            std::vector<std::int32_t> values;
            for (std::string_view item : list_items(value))
                values.push_back(registry_detail::integer_argument(std::string(item)));
            *static_cast<std::vector<std::int32_t>*>(target) = std::move(values);
            return;
        }
        case FieldKind::DoubleList: {
            std::vector<double> values;
            for (std::string_view item : list_items(value))
                values.push_back(registry_detail::number_argument(std::string(item)));
            *static_cast<std::vector<double>*>(target) = std::move(values);
            return;
        }
        case FieldKind::MaterialParameter:
            static_cast<Material*>(target)->set_float(
                ref.parameter,
                static_cast<float>(registry_detail::number_argument(std::string(value))));
            return;
        case FieldKind::Material:
        case FieldKind::InputList:
        case FieldKind::Objects:
            throw RegistryError(name + " is made by the object's own operations");
        case FieldKind::Link:
            throw RegistryError(name + " links to another object of the screen, not to a text");
    }
}

namespace registry_detail {

const std::string& argument_text(const std::vector<std::string>& args, std::size_t index) {
    if (index >= args.size()) throw RegistryError("missing argument " + std::to_string(index + 1));
    return args[index];
}

// Arguments are written in the English form whatever the culture, like the
// command line they come from.
double number_argument(const std::string& text) {
    std::optional<double> value = NumberCulture::invariant().parse(text);
    if (!value) throw RegistryError("'" + text + "' is not a number");
    return *value;
}

std::int32_t integer_argument(const std::string& text) {
    std::string_view trimmed = trim(text);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || error != std::errc{} || end != trimmed.data() + trimmed.size()) {
        throw RegistryError("'" + text + "' is not a whole number in the 32-bit range");
    }
    return value;
}

std::string print_result(const std::string& value, const NumberCulture&) {
    return value;
}

std::string print_result(double value, const NumberCulture& culture) {
    return culture.format_general(value);
}

std::string print_result(const std::vector<double>& values, const NumberCulture& culture) {
    std::vector<std::string> texts;
    for (double value : values) texts.push_back(culture.format_general(value));
    return join(texts, " ");
}

std::string print_result(const std::vector<std::string>& values, const NumberCulture&) {
    return join(values, "|");
}

}  // namespace registry_detail
}  // namespace platform
