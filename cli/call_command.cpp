/*
 * Makes one registered object on in-memory services, runs named operations on it and prints what
 * happened. The arguments are first parsed whole into a CallRequest, so a malformed one stops the
 * command before an object exists. The object then works through a context whose screens, log and
 * system are recording wrappers; they write to one shared EventRecord, which keeps events of
 * different kinds in the order they occurred. Output is held back until the operations and the
 * fields to show have succeeded. Wrong requests surface as UsageError, which call_command turns
 * into a message and a usage exit status.
 */
#include "call_command.h"

#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "behaviour_registry.h"
#include "cli_app.h"
#include "host.h"
#include "platform/memory_services.h"
#include "platform/registry.h"
#include "shell/screen_catalogue.h"
#include "shipped_resources.h"

namespace cli {
namespace {

// Separate from the UsageError in arguments.h, and caught by call_command. Including that header
// here would make the unqualified name in call_command ambiguous.
struct UsageError {
    std::string message;
};

struct Operation {
    std::string path;
    std::vector<std::string> args;
};

// Each list keeps command-line order, but the kinds are applied in a fixed sequence: settings,
// sets, operations, shows. "--show x op" therefore shows x as it is after op.
struct CallRequest {
    std::string class_name;
    std::string culture = "en-US";
    std::string system_language = "English";
    unsigned seed = 1;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Operation> operations;
    std::vector<std::string> shows;
};

// What the operations caused, in the order they caused it.
class EventRecord {
  public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

// Passes each call on to the in-memory screens and records the loads. It holds references only, so
// the screens and the record must outlive it.
class RecordingScreens : public platform::Screens {
  public:
    RecordingScreens(platform::MemoryScreens& screens, EventRecord& record)
        : screens_(screens), record_(record) {}
    void load(std::string_view name) override {
        screens_.load(name);
        record_.add("load: " + std::string(name));
    }
    void load(int number) override {
        // The range is tested before the load, and the name is read after it, when the new screen
        // is current. With 5 screens, number 7 is out of range and is recorded as "load: 7".
        bool exists = number >= 0 && number < screens_.count();
        screens_.load(number);
        record_.add("load: " + (exists ? screens_.current_name() : std::to_string(number)));
    }
    std::string current_name() const override { return screens_.current_name(); }
    int current_number() const override { return screens_.current_number(); }
    int count() const override { return screens_.count(); }

  private:
    platform::MemoryScreens& screens_;
    EventRecord& record_;
};

// Lines go to the record alone; nothing is forwarded to another log.
class RecordingLog : public platform::DiagnosticLog {
  public:
    explicit RecordingLog(EventRecord& record) : record_(record) {}
    void write(std::string_view line) override { record_.add("log: " + std::string(line)); }

  private:
    EventRecord& record_;
};

// The device in memory; links the operations open are recorded, not opened.
class RecordingSystem : public platform::System {
  public:
    RecordingSystem(platform::MemorySystem& system, EventRecord& record)
        : system_(system), record_(record) {}
    platform::OperatingSystem operating_system() const override {
        return system_.operating_system();
    }
    std::string system_language() const override { return system_.system_language(); }
    void open_link(std::string_view url) override {
        // The in-memory system is told of the link as well, so its own state stays in step with
        // the record.
        system_.open_link(url);
        record_.add("link: " + std::string(url));
    }
    void open_folder(std::string_view path) override { system_.open_folder(path); }
    void copy_text(std::string_view text) override { system_.copy_text(text); }
    std::string pasted_text() const override { return system_.pasted_text(); }
    void quit() override { system_.quit(); }
    bool back_key_down() const override { return system_.back_key_down(); }
    std::optional<std::uint64_t> available_memory() const override {
        return system_.available_memory();
    }

  private:
    platform::MemorySystem& system_;
    EventRecord& record_;
};

std::vector<std::string> screen_names() {
    std::vector<std::string> names;
    for (const auto& entry : shell::kScreens) names.emplace_back(entry.name);
    return names;
}

// Keeps a value with line feeds on one line of output. Other characters, a backslash included,
// pass unchanged.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// "name" or "name(a,b)"; arguments are cut at commas.
Operation parse_operation(std::string_view token) {
    std::size_t open = token.find('(');
    if (open == std::string_view::npos) return Operation{std::string(token), {}};
    // The token holds at least "(", so back() is valid here.
    if (token.back() != ')')
        throw UsageError{"operation '" + std::string(token) + "' lacks its closing ')'"};
    Operation operation{std::string(token.substr(0, open)), {}};
    // The 2 removed are the parentheses: for "f(a,b)", open is 1 and the size 6, which leaves 3
    // characters, "a,b". "f()" leaves none and so has no arguments, rather than one empty one.
    std::string_view inside = token.substr(open + 1, token.size() - open - 2);
    if (inside.empty()) return operation;
    std::size_t start = 0;
    // Empty pieces are kept: "a,,b" gives three arguments and "a," gives two, the last one empty.
    while (true) {
        std::size_t comma = inside.find(',', start);
        operation.args.emplace_back(inside.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return operation;
}

// Moves i onto the value, so the loop in parse_request goes on behind it. Only the two-word
// spelling is known here; "--seed=7" ends as an unknown option.
std::string next_value(std::span<const std::string_view> args, std::size_t& i) {
    std::string_view name = args[i];
    if (i + 1 >= args.size()) throw UsageError{std::string(name) + " needs a value"};
    return std::string(args[++i]);
}

unsigned parse_seed(std::string_view text) {
    unsigned seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars takes no sign for an unsigned type and stops at the first character that doesn't
    // fit, so "-1" and "7x" both fail; the comparison with the end catches the second. 4294967296
    // fails as out of range where unsigned has 32 bits.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError{"--seed needs a whole number from 0 to 4294967295, not '" +
                         std::string(text) + "'"};
    }
    return seed;
}

// A whole number in the 32-bit range is stored as an integer setting ("lang",
// "font_size"), anything else as a text setting ("son_sahne").
void preset_setting(platform::Settings& settings, const std::string& key,
                    const std::string& value) {
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // "-5" becomes an integer, and "007" becomes 7. "+5", "3 " and 2147483648 stay text, because
    // from_chars rejects them or stops early.
    if (!value.empty() && error == std::errc{} && end == value.data() + value.size())
        settings.set_int(key, number);
    else
        settings.set_text(key, value);
}

CallRequest parse_request(std::span<const std::string_view> args) {
    if (args.empty()) throw UsageError{"call needs a class name"};
    CallRequest request;
    // The first word is the class whatever it looks like; options and operations are looked for
    // only behind it.
    request.class_name = std::string(args[0]);
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--culture") {
            request.culture = next_value(args, i);
        } else if (arg == "--system-language") {
            request.system_language = next_value(args, i);
        } else if (arg == "--seed") {
            request.seed = parse_seed(next_value(args, i));
        } else if (arg == "--set") {
            std::string assignment = next_value(args, i);
            std::size_t equals = assignment.find('=');
            if (equals == std::string::npos)
                throw UsageError{"--set needs FIELD=VALUE, not '" + assignment + "'"};
            request.sets.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
        } else if (arg == "--setting") {
            std::string assignment = next_value(args, i);
            std::size_t equals = assignment.find('=');
            if (equals == std::string::npos || equals == 0)
                throw UsageError{"--setting needs KEY=VALUE, not '" + assignment + "'"};
            request.settings.emplace_back(assignment.substr(0, equals),
                                          assignment.substr(equals + 1));
        } else if (arg == "--show") {
            request.shows.push_back(next_value(args, i));
        } else if (arg.starts_with("--")) {
            // Must stay behind the known options and before the operations, or a mistyped option
            // would be run as an operation.
            throw UsageError{"unknown option '" + std::string(arg) + "'"};
        } else {
            request.operations.push_back(parse_operation(arg));
        }
    }
    return request;
}

int run_call(const CallRequest& request, std::ostream& out) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    const platform::ClassInfo* info = registry.find(request.class_name);
    // A class registered without a make function can't be created, so it gets the same answer as a
    // name that isn't registered.
    if (!info || !info->make) {
        throw UsageError{"unknown class '" + request.class_name +
                         "'; classes: " + registry.makeable_names()};
    }
    std::optional<platform::NumberCulture> culture =
        platform::NumberCulture::for_tag(request.culture);
    if (!culture) throw UsageError{"unknown culture '" + request.culture + "'"};

    platform::MemoryPlatform memory(*culture, default_data_folder(), screen_names());
    memory.random = platform::SeededRandom(request.seed);
    memory.system.language = request.system_language;
    memory.system.memory_of_device = true;
    for (const auto& [key, value] : request.settings) preset_setting(memory.settings, key, value);
    CliResources resources;
    // The record, the wrappers and the context are declared before the object, so they are
    // destroyed after it, also when an exception unwinds. The object can still use them while it
    // is being destroyed.
    EventRecord record;
    RecordingScreens screens(memory.screens, record);
    RecordingLog log(record);
    RecordingSystem system(memory.system, record);
    // One command keeps nothing of the user's work between screens.
    platform::ScreenContext context = memory.context_with({.log = &log,
                                                           .screens = &screens,
                                                           .system = &system,
                                                           .resources = &resources,
                                                           .without_memory = true});

    platform::ObjectHandle object = info->make(context);
    // Borrows the pointer; the handle above keeps the ownership and must stay alive as long as
    // root is used.
    platform::ObjectRef root{info, object.get()};
    try {
        // Fields are set before the set-up, so the set-up already works with the given values.
        for (const auto& [field, value] : request.sets) {
            platform::set_field(platform::resolve_field(registry, root, field), value);
        }
        if (info->setup) info->setup(object.get());
        for (const Operation& operation : request.operations) {
            // Each path is resolved just before its operation runs, not up front: an earlier
            // operation may have added the row that a path such as deg_parent.1 names.
            platform::ResolvedOperation resolved =
                platform::resolve_operation(registry, root, operation.path);
            std::optional<std::string> result =
                resolved.operation->run(resolved.owner.object, operation.args, *culture);
            // Added once the operation has returned, so the loads, log lines and links it caused
            // stand before its result. An operation that returns nothing adds no line.
            if (result) record.add("result: " + escaped(*result));
        }
        // Collected before anything is printed: a field that doesn't resolve throws here and
        // leaves standard output empty, even though the operations have run.
        std::vector<std::string> shown;
        for (const std::string& field : request.shows) {
            shown.push_back(field + "=" +
                            escaped(platform::show_field(
                                platform::resolve_field(registry, root, field), *culture)));
        }
        for (const std::string& line : record.lines()) out << line << "\n";
        for (const std::string& line : shown) out << line << "\n";
    } catch (const platform::RegistryError& error) {
        // Registry errors from sets, operations and shows get the same treatment as a malformed
        // argument.
        throw UsageError{error.what()};
    }
    return kExitOk;
}

}  // namespace

// Parsing and running share one try block, so both kinds of wrong request end in the same message
// form. Exceptions of other types pass through to the caller.
int call_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    try {
        return run_call(parse_request(args), out);
    } catch (const UsageError& error) {
        err << "hypotest-cli call: " << error.message << "\n(see hypotest-cli --help)\n";
        return kExitUsage;
    }
}

}  // namespace cli
