// The layouts reach their captions by key and the rows and panels of an
// object list by the list's and the field's names. Both are plain strings
// in the layouts' text, so a misspelt one would show only as an empty label
// and a line in the log: here every key and every element path each layout
// gives is resolved against the caption records, every shipped table and
// the registered classes, and no layout may number a text or build a path
// from pieces.

#include "guide/caption_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour_registry.h"
#include "guide/languages.h"
#include "guide/text_table.h"
#include "platform/disk_resources.h"
#include "platform/text.h"
#include "shell/screen_catalogue.h"

namespace {

struct Layout {
    std::string name;  // its path under app/qml
    std::string text;
};

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = [] {
        std::vector<Layout> found;
        const auto root = std::filesystem::path(HYPOTEST_LAYOUT_DIR).parent_path();
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.path().extension() != ".qml") continue;
            std::ifstream in(file.path(), std::ios::binary);
            found.push_back({std::filesystem::relative(file.path(), root).string(),
                             std::string((std::istreambuf_iterator<char>(in)), {})});
        }
        return found;
    }();
    return all;
}

// Every first group of the pattern in every layout, with where it stands.
std::vector<std::pair<std::string, std::string>> matches(const std::regex& pattern) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const Layout& layout : layouts())
        for (std::sregex_iterator it(layout.text.begin(), layout.text.end(), pattern), end;
             it != end; ++it)
            found.emplace_back(layout.name, (*it)[1].str());
    return found;
}

const platform::DiskResources& shipped() {
    static const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    return resources;
}

// The fields of the record named `name` in a table; nothing when the table
// has no such record.
std::optional<std::vector<std::string_view>> record_named(const std::string& table,
                                                          std::string_view name) {
    for (std::string_view record : guide::table_records(table)) {
        std::vector<std::string_view> fields = guide::record_fields(record);
        if (platform::trim(fields.front()) == name) return fields;
    }
    return std::nullopt;
}

std::vector<std::pair<int, std::string>> shipped_tables() {
    std::vector<std::pair<int, std::string>> tables;
    for (const guide::LanguageRow& language : guide::kLanguages)
        if (std::optional<std::string> table = shipped().read(language.table))
            tables.emplace_back(language.number, *table);
    return tables;
}

TEST(CaptionKeys, ResolveToTheirRecordAndField) {
    struct Case {
        const char* key;
        std::optional<int> field;
    };
    const Case cases[] = {
        {"ana2.title", 1},
        {"ana2.quit", 13},
        {"workbench.add_row", 5},
        {"guide_index.il_loj 1", 28},
        {"ana2.", std::nullopt},
        {"ana2.titel", std::nullopt},
        {"anna2.title", std::nullopt},
        {"title", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<guide::CaptionField> found = guide::caption_field(c.key);
        EXPECT_EQ(found ? std::optional<int>(found->field) : std::nullopt, c.field) << c.key;
    }
    EXPECT_EQ(guide::caption_key("workbench", 5), "workbench.add_row");
    EXPECT_EQ(guide::caption_key("workbench", 0), "");
    EXPECT_EQ(guide::caption_key("nowhere", 1), "");
}

// Each record names every shown field once and no field more, in every
// table: a field added without a name, or a name whose field went, fails.
TEST(CaptionRecords, NameEveryFieldOfTheirRecordInEveryTable) {
    const auto tables = shipped_tables();
    ASSERT_FALSE(tables.empty());
    for (const guide::CaptionRecord& record : guide::caption_records()) {
        std::set<std::string_view> keys(record.keys.begin(), record.keys.end());
        EXPECT_EQ(keys.size(), record.keys.size()) << record.record << " names a field twice";
        for (const auto& [language, table] : tables) {
            const auto fields = record_named(table, record.record);
            ASSERT_TRUE(fields) << language << ".txt has no record " << record.record;
            EXPECT_EQ(fields->size(), guide::caption_labels(record))
                << language << ".txt, record " << record.record;
        }
    }
}

// The main menu's entries and the guide index's lines are named after the
// screens they open, so the catalogue's fields and the keys stay in step.
TEST(CaptionRecords, MenuAndIndexFieldsAreNamedAfterTheirScreens) {
    int entry = shell::kGuideIndexFirstEntry;
    for (const shell::ScreenRow& row : shell::kScreens) {
        if (row.menu_field > 0) {
            EXPECT_EQ(guide::caption_key("ana2", row.menu_field), "ana2." + std::string(row.name));
        }
        if (row.kind == shell::ScreenKind::guide_page) {
            EXPECT_EQ(guide::caption_key("guide_index", entry++),
                      "guide_index." + std::string(row.name));
        }
    }
}

// Every text of a layout that starts with a caption record's name and a dot
// ("workbench.add_row", as a key, an argument or an entry of a list of
// captions) names a field that every table fills.
TEST(LayoutCaptions, EveryKeyOfEveryLayoutIsInEveryTable) {
    std::string records;
    for (const guide::CaptionRecord& record : guide::caption_records())
        records += (records.empty() ? "" : "|") + std::string(record.record);
    const auto keys = matches(std::regex("\"((?:" + records + ")\\.[^\"]*)\""));
    ASSERT_FALSE(keys.empty()) << "no layout names a caption";
    const auto tables = shipped_tables();
    {
        for (const auto& [layout, key] : keys) {
            const std::optional<guide::CaptionField> field = guide::caption_field(key);
            if (!field) {
                ADD_FAILURE() << layout << ": no caption " << key;
                continue;
            }
            for (const auto& [language, table] : tables) {
                const auto fields = record_named(table, field->record);
                ASSERT_TRUE(fields) << language << ".txt has no record " << field->record;
                const bool filled =
                    std::size_t(field->field) < fields->size() &&
                    !guide::shown_field((*fields)[std::size_t(field->field)]).empty();
                EXPECT_TRUE(filled)
                    << layout << ": " << key << " is empty in " << language << ".txt";
            }
        }
    }
}

TEST(LayoutCaptions, EveryRecordALayoutMakesNamesItsFields) {
    const auto records = matches(std::regex(R"re(ScreenHost\.captions\("([^"]*)"\))re"));
    ASSERT_FALSE(records.empty());
    for (const auto& [layout, record] : records)
        EXPECT_NE(guide::caption_record(record), nullptr) << layout << ": " << record;
}

// A field of some registered class's object list, or an operation of its
// elements.
bool element_resolves(const std::string& list, const std::string& field) {
    const platform::Registry& registry = hypotest::behaviour_registry();
    for (const platform::ClassInfo* info : registry.classes()) {
        const platform::FieldInfo* holder = info->field(list);
        if (!holder || holder->kind != platform::FieldKind::Objects) continue;
        const platform::ClassInfo* element = registry.find(holder->element_class);
        if (element && (element->field(field) || element->operation(field))) return true;
    }
    return false;
}

// `element("deg_parent", row.index, "onay")`, and the two-level form
// `element("tests", i, "inputs", j, "label")`.
TEST(LayoutPaths, EveryElementPathOfEveryLayoutResolves) {
    const std::regex control(R"re(\.element\("(\w+)",[^,()]+\))re");
    const std::regex one(R"re(\.element\("(\w+)",[^,()]+,\s*"(\w+)"\))re");
    const std::regex two(R"re(\.element\("(\w+)",[^,()]+,\s*"(\w+)",[^,()]+,\s*"(\w+)"\))re");
    int found = 0;
    const platform::Registry& registry = hypotest::behaviour_registry();
    const auto is_list = [&](const std::string& name) {
        for (const platform::ClassInfo* info : registry.classes())
            if (const platform::FieldInfo* field = info->field(name))
                if (field->kind == platform::FieldKind::Controls) return true;
        return false;
    };
    for (const Layout& layout : layouts()) {
        for (std::sregex_iterator it(layout.text.begin(), layout.text.end(), control), end;
             it != end; ++it, ++found)
            EXPECT_TRUE(is_list((*it)[1])) << layout.name << ": " << (*it)[1];
        for (std::sregex_iterator it(layout.text.begin(), layout.text.end(), one), end; it != end;
             ++it, ++found)
            EXPECT_TRUE(element_resolves((*it)[1], (*it)[2]))
                << layout.name << ": " << (*it)[1] << " / " << (*it)[2];
        for (std::sregex_iterator it(layout.text.begin(), layout.text.end(), two), end; it != end;
             ++it, ++found) {
            EXPECT_TRUE(element_resolves((*it)[1], (*it)[2]))
                << layout.name << ": " << (*it)[1] << " / " << (*it)[2];
            EXPECT_TRUE(element_resolves((*it)[2], (*it)[3]))
                << layout.name << ": " << (*it)[2] << " / " << (*it)[3];
        }
    }
    EXPECT_GT(found, 0) << "no layout names an element path";
    EXPECT_TRUE(element_resolves("deg_parent", "onay"));
    EXPECT_FALSE(element_resolves("deg_parent", "onya"));
    EXPECT_FALSE(element_resolves("deg_paren", "onay"));
}

// A field or operation of some registered class: a path's first name.
bool names_a_member(const std::string& path) {
    const std::string first = path.substr(0, path.find('.'));
    for (const platform::ClassInfo* info : hypotest::behaviour_registry().classes())
        if (info->field(first) || info->operation(first)) return true;
    return false;
}

// Every path or operation a layout spells out (`path: "sonuc"`,
// `operation: "dekle"`, `call("listele")`, `value("target")`) names a field
// or an operation of a registered class, so a misspelt one fails here even
// on a panel no test opens.
TEST(LayoutPaths, EveryLiteralPathNamesAFieldOrOperation) {
    const auto literal = matches(
        std::regex(R"re((?:\b(?:path|operation):\s*|\.(?:value|call|set|select|hasOperation)\())re"
                   R"re("([A-Za-z_][\w.]*)")re"));
    ASSERT_GT(literal.size(), 50u);
    for (const auto& [layout, path] : literal)
        EXPECT_TRUE(names_a_member(path)) << layout << ": " << path;
    EXPECT_TRUE(names_a_member("deg_parent.0.onay"));
    EXPECT_FALSE(names_a_member("sonux"));
}

// A numbered label ("textler.13", "textler." + n), a label list sized by
// hand, or a path glued together from pieces (`row.base + "onay"`).
TEST(LayoutPaths, NoLayoutNumbersATextOrBuildsAPath) {
    const std::regex numbered(
        R"re(textler|new Array\(|\b(field|caption|question|help|label|go|page|stepBackText|stepOnText)\s*:\s*\d)re");
    const std::regex glued(
        R"re(\b(path|operation)\s*:[^\n]*\+|\bbase\s*\+|\."\s*\+|(value|call|set|material)\([^)]*\+)re");
    for (const Layout& layout : layouts()) {
        std::istringstream lines(layout.text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            EXPECT_FALSE(std::regex_search(line, numbered))
                << layout.name << ":" << number << ": " << line;
            EXPECT_FALSE(std::regex_search(line, glued))
                << layout.name << ":" << number << ": " << line;
        }
    }
}

}  // namespace
