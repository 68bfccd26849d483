/*
 * Exercises the registry that lets a host reach C++ objects by name: a class entry makes an
 * object, a text path resolves to one of its fields or operations, and values travel in and out as
 * text. The first tests do this on a small local class whose members cover the field kinds, so
 * conversions and refusals can be checked against known state. The later ones run over the
 * system's own registry, checking that its classes can be made, set up and shown, and which
 * observables a path reports. Objects are made against an in-memory platform that has to outlive
 * them.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour_registry.h"
#include "platform/memory_services.h"
#include "workbench/data_set_row.h"
#include "workbench/kod.h"
#include "workbench/runners.h"

namespace {

using platform::FieldKind;

// A class with one member of every kind a field may have.
struct Sample {
    // Takes the context that the factory is given and ignores it, since no member here needs one.
    explicit Sample(platform::ScreenContext&) {}
    platform::TextLabel label;
    platform::InputField input;
    platform::Dropdown dropdown;
    platform::Toggle toggle;
    platform::Panel panel;
    platform::Button button;
    platform::ImageControl image;
    platform::Slider slider;
    std::int32_t whole = 0;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<std::string> list;
    platform::Vector3 vector;
    // Counts runs of poke, which is registered both as an operation and as the setup step. The
    // fixture makes the object without running setup, so a test starts from 0.
    int calls = 0;
    std::string last;

    void poke() { ++calls; }
    // Joins the converted arguments into one string so that a test can check all three at once.
    // std::to_string writes a double with six decimals, so 2.5 becomes "2.500000".
    void take(std::string_view word, double value, std::int32_t count) {
        last = std::string(word) + ":" + std::to_string(value) + ":" + std::to_string(count);
    }
    // Returns a value where poke and take return nothing, which covers both kinds of result an
    // operation can hand back.
    std::string echo(std::string_view word) const { return std::string(word) + "!"; }
};

// The names given here are the ones the tests use in paths. The op calls also fix the order in
// which operation_names() lists them, so reordering them breaks that check.
platform::Registry sample_registry() {
    platform::Registry registry;
    registry.add<Sample>("Sample")
        .field("label", &Sample::label)
        .field("input", &Sample::input)
        .field("dropdown", &Sample::dropdown)
        .field("toggle", &Sample::toggle)
        .field("panel", &Sample::panel)
        .field("button", &Sample::button)
        .field("image", &Sample::image)
        .field("slider", &Sample::slider)
        .field("whole", &Sample::whole)
        .field("flag", &Sample::flag)
        .field("number", &Sample::number)
        .field("text", &Sample::text)
        .field("list", &Sample::list)
        .field("vector", &Sample::vector)
        .op("poke", &Sample::poke)
        .op("take", &Sample::take)
        .op("echo", &Sample::echo)
        .setup(&Sample::poke);
    return registry;
}

// Declaration order matters: info points into registry, handle is made from info and memory, and
// root borrows the raw pointer from handle. Destruction runs in reverse, so the object goes before
// the registry and platform it was made from. Each test gets a fresh fixture, hence a fresh
// Sample.
class RegistryTest : public ::testing::Test {
  protected:
    platform::MemoryPlatform memory;
    platform::Registry registry = sample_registry();
    const platform::ClassInfo* info = registry.find("Sample");
    platform::ObjectHandle handle = info->make(memory.context());
    platform::ObjectRef root{info, handle.get()};

    // Sets a field from text, then resolves the path a second time before showing it, so the
    // result reflects what the object now holds. An unknown path or an unreadable value throws
    // before anything is shown.
    std::string round_trip(std::string_view field, std::string_view value) {
        auto resolved = platform::resolve_field(registry, root, field);
        platform::set_field(resolved, value);
        return platform::show_field(platform::resolve_field(registry, root, field), memory.culture);
    }
};

// Each kind reads the text a host gives it and shows it back the same way.
TEST_F(RegistryTest, FieldsOfEveryKindSetAndShow) {
    const std::vector<std::tuple<const char*, const char*, const char*, FieldKind>> cases = {
        {"label", "two\nlines", "two\nlines", FieldKind::Label},
        {"input", "1 2 3", "1 2 3", FieldKind::Input},
        {"dropdown", "a|b|c", "a|b|c", FieldKind::Dropdown},
        {"toggle", "true", "on", FieldKind::Toggle},
        {"panel", "false", "hidden", FieldKind::Panel},
        {"button", "false", "disabled", FieldKind::Button},
        {"image", "slide_1", "slide_1", FieldKind::Image},
        {"slider", "0.25", "0.25", FieldKind::Slider},
        {"whole", "-7", "-7", FieldKind::Int},
        {"flag", "true", "true", FieldKind::Bool},
        {"number", "1e3", "1000", FieldKind::Double},
        {"text", "x y", "x y", FieldKind::Text},
        {"list", "p||q", "p||q", FieldKind::TextList},
        // Single precision, shown as short as it reads back; a layout's list
        // of three comes joined by "|".
        {"vector", "1 -2.5 0.3", "1 -2.5 0.3", FieldKind::Vector},
        {"vector", "4|0.1|1e-05", "4 0.1 1E-05", FieldKind::Vector},
    };
    // The rows share one object, and the checks after the loop read what it left behind: "vector"
    // appears twice, so the values of its second row are the ones that remain.
    for (const auto& [field, value, shown, kind] : cases) {
        EXPECT_EQ(info->field(field)->kind, kind) << field;
        EXPECT_EQ(round_trip(field, value), shown) << field;
    }
    auto* sample = static_cast<Sample*>(handle.get());
    // The empty entry between the two bars is kept: "p||q" gives three texts, not two.
    EXPECT_EQ(sample->list, (std::vector<std::string>{"p", "", "q"}));
    // The plain values a host binds: flags, numbers, texts, lists of texts.
    auto value = [&](std::string_view field) {
        return platform::field_value(platform::resolve_field(registry, root, field));
    };
    EXPECT_EQ(value("toggle"), platform::PlainValue(true));
    EXPECT_EQ(value("panel"), platform::PlainValue(false));
    // The member is 32 bits wide, but its plain value is a 64-bit integer, so the expected value
    // must be spelled with that type.
    EXPECT_EQ(value("whole"), platform::PlainValue(std::int64_t{-7}));
    EXPECT_EQ(value("number"), platform::PlainValue(1000.0));
    EXPECT_EQ(value("label"), platform::PlainValue(std::string("two\nlines")));
    // A dropdown's plain value is its list of options; the selection is reached separately through
    // "dropdown.index".
    EXPECT_EQ(value("dropdown"), platform::PlainValue(std::vector<std::string>{"a", "b", "c"}));
    // The plain value holds the double 0.1, not the stored float widened, which would be about
    // 0.1000000015. The next check shows that the member itself keeps single precision.
    EXPECT_EQ(value("vector"), platform::PlainValue(std::vector<double>{4, 0.1, 1e-05}));
    EXPECT_EQ(sample->vector, (platform::Vector3{4, 0.1f, 1e-05f}));
    // The index counts from 0, so 2 picks the third of the options a, b, c that the loop set.
    EXPECT_EQ(round_trip("dropdown.index", "2"), "2");
    EXPECT_EQ(sample->dropdown.selected_text(), "c");
}

TEST_F(RegistryTest, ValuesThatDoNotReadAreRefused) {
    // Among the range cases, 99999999999 passes the 32-bit limit of 2147483647 and 1e39 passes the
    // largest float, about 3.4e38. A vector needs exactly three finite numbers, whichever
    // separator is used. "nosuch" fails on its path, yet must raise the same error type as a bad
    // value.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"whole", "1.5"},    {"whole", "99999999999"}, {"whole", ""},
        {"flag", "1"},       {"number", "x"},          {"dropdown.index", "9"},
        {"nosuch", "1"},     {"vector", "1 2"},        {"vector", "1 2 3 4"},
        {"vector", "1 x 3"}, {"vector", "1e39 0 0"},   {"vector", "nan 0 0"},
        {"vector", "1|2"},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_THROW(round_trip(field, value), platform::RegistryError) << field << "=" << value;
    }
}

TEST_F(RegistryTest, OperationsConvertTheirArgumentsAndCheckTheirCount) {
    // Resolving yields both the operation and the object that owns it, and run needs the two
    // together. The result is empty for an operation that returns nothing.
    auto run = [&](std::string_view name, std::vector<std::string> args) {
        auto resolved = platform::resolve_operation(registry, root, name);
        return resolved.operation->run(resolved.owner.object, args, memory.culture);
    };
    auto* sample = static_cast<Sample*>(handle.get());
    EXPECT_EQ(run("poke", {}), std::nullopt);
    EXPECT_EQ(sample->calls, 1);
    run("take", {"w", "2.5", "3"});
    EXPECT_EQ(sample->last, "w:2.500000:3");
    EXPECT_EQ(run("echo", {"hi"}), "hi!");
    // The count is checked in both directions: here one argument is missing, and further down poke
    // gets one too many.
    EXPECT_THROW(run("take", {"w", "2.5"}), platform::RegistryError);
    EXPECT_THROW(run("take", {"w", "x", "3"}), platform::RegistryError);
    EXPECT_THROW(run("poke", {"extra"}), platform::RegistryError);
    EXPECT_THROW(run("nosuch", {}), platform::RegistryError);
    // Parameter types appear under host-facing names: string_view as text, double as number,
    // int32_t as integer. An operation without parameters has no brackets, and registering poke
    // for setup as well does not list it twice.
    EXPECT_EQ(info->operation_names(), "poke take(text,number,integer) echo(text)");
}

// Over the system's own registry: every class a host can make is made, set
// up and shown field by field without a fault. A registration that points at
// the wrong member or forgets a factory shows here.
TEST(SystemRegistry, EveryClassMakesSetsUpAndShowsItsFields) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    for (const platform::ClassInfo* info : registry.classes()) {
        // An entry without a factory cannot be made by a host, so there is no object to check.
        if (!info->make) continue;
        // A new platform for each class keeps objects made earlier in the loop from affecting this
        // one.
        platform::MemoryPlatform memory(platform::NumberCulture::invariant(), "/data/hypotest",
                                        {"ana2", "workbench", "slides"});
        platform::ObjectHandle object = info->make(memory.context());
        // Fatal on purpose: the steps below would otherwise work on a null object.
        ASSERT_NE(object, nullptr) << info->name;
        if (info->setup) info->setup(object.get());
        for (const platform::FieldInfo& field : info->fields) {
            // A throw is recorded with its class and field name and the loop goes on, so one run
            // reports all the fields that fail.
            EXPECT_NO_THROW(platform::show_field(
                platform::resolve_field(registry, {info, object.get()}, field.name),
                memory.culture))
                << info->name << "." << field.name;
        }
    }
}

TEST(SystemRegistry, WorkbenchOffersEveryRunnerAndIsFoundWhileItLives) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    const platform::ClassInfo* info = registry.find("kod");
    ASSERT_NE(info, nullptr);
    for (const auto& runner : workbench::runners())
        EXPECT_NE(info->operation(runner.name), nullptr) << runner.name;

    // Declared outside the inner scope so that it outlives the object and can still be asked for
    // it afterwards.
    platform::MemoryPlatform memory;
    {
        platform::ObjectHandle object = info->make(memory.context());
        // Only make has run at this point, not setup, so being found under the marker and having a
        // selected alfa text both come from construction.
        EXPECT_EQ(memory.objects.find<workbench::kod>(workbench::kWorkbenchMarker), object.get());
        auto* made = static_cast<workbench::kod*>(object.get());
        EXPECT_EQ(made->alfa.selected_text(), "a=0,05");
    }
    EXPECT_EQ(memory.objects.find<workbench::kod>(workbench::kWorkbenchMarker), nullptr);
}

}  // namespace

namespace {

// What a host subscribes to for a path: the control, and every container the
// path passes through; a plain value or a list of pointers announces nothing,
// so a host reads those again after each change.
TEST(SystemRegistry, APathNamesWhatAnnouncesItsChanges) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    const platform::ClassInfo* info = registry.find("kod");
    platform::MemoryPlatform memory;
    platform::ObjectHandle object = info->make(memory.context());
    auto* wb = static_cast<workbench::kod*>(object.get());
    info->setup(object.get());
    // Stores a pointer to the same row that deg_parent holds, so "degs.0.ad" and "deg_parent.0.ad"
    // end at one control and differ only in the containers they pass through.
    wb->degs.push_back(&wb->deg_parent.at(0));
    auto resolve = [&](std::string_view path) {
        return platform::resolve_field(registry, {info, object.get()}, path);
    };
    const platform::Observable* row_name = &wb->deg_parent.at(0).fields.ad;
    const platform::Observable* rows = &wb->deg_parent;
    const platform::Observable* alpha = &wb->alfa;
    struct Case {
        const char* path;
        const platform::Observable* observed;
        std::vector<const platform::Observable*> hops;
        // False when the path crosses something that announces nothing, as with the pointer list
        // degs; hops alone could not tell that from a path with no containers, since both leave it
        // empty.
        bool hops_followed;
    };
    const std::vector<Case> cases = {
        {"sonuc", &wb->sonuc, {}, true},
        {"dad", nullptr, {}, true},
        {"alfa.index", alpha, {}, true},
        {"deg_parent", rows, {}, true},
        {"deg_parent.0.ad", row_name, {rows}, true},
        {"degs.0.ad", row_name, {}, false},
    };
    for (const Case& c : cases) {
        platform::ResolvedField resolved = resolve(c.path);
        // Compares addresses, so the path must lead to this very control and not to an equal one.
        // A plain value such as "dad" gives null.
        EXPECT_EQ(resolved.ref.observed, c.observed) << c.path;
        EXPECT_EQ(resolved.hops, c.hops) << c.path;
        EXPECT_EQ(resolved.hops_followed, c.hops_followed) << c.path;
    }
}

// A subscriber that outlives a control can tell that it is gone.
TEST(Observable, LifetimeEndsWithTheControl) {
    // A weak_ptr observes without owning, so holding it here does not prolong the lifetime being
    // tested.
    std::weak_ptr<const void> lifetime;
    {
        platform::InputField field;
        lifetime = field.lifetime();
        EXPECT_FALSE(lifetime.expired());
    }
    EXPECT_TRUE(lifetime.expired());
}

}  // namespace
