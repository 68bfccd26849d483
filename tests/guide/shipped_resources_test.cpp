#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "guide/critical_tables.h"
#include "guide/text_table.h"
#include "guide/languages.h"
#include "guide/texts.h"
#include "platform/disk_resources.h"
#include "platform/text.h"
#include "shell/screen_catalogue.h"

namespace {

// The resources the app ships, from the repository.
const platform::DiskResources& shipped() {
    static const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    return resources;
}

// Every text table that is there: each language's table has as many
// records as the English one, and each guide page of the screen catalogue
// has a record of its name with all nineteen shown fields, field 1 not empty.
TEST(ShippedTextTables, EveryTableHasEveryGuideRecordWhole) {
    std::optional<std::string> english = shipped().read(guide::language_coded("en")->table);
    for (const guide::LanguageRow& language : guide::kLanguages) {
        const std::string_view name = language.table;
        std::optional<std::string> table = shipped().read(name);
        if (!table) continue;
        std::vector<std::string_view> records = guide::table_records(*table);
        if (english) {
            EXPECT_EQ(records.size(), guide::table_records(*english).size()) << name;
        }
        for (const shell::ScreenRow& screen : shell::kScreens) {
            if (screen.kind != shell::ScreenKind::guide_page) continue;
            const std::string_view page = screen.record;
            auto named = std::find_if(records.begin(), records.end(), [&](std::string_view r) {
                return platform::trim(guide::record_fields(r).front()) == page;
            });
            ASSERT_NE(named, records.end()) << name << " has no record " << page;
            const auto number = named - records.begin();
            std::vector<std::string_view> fields = guide::record_fields(*named);
            EXPECT_EQ(fields.size(), std::size_t(guide::texts::kGuideFieldCount))
                << name << " record " << number << " (" << page << ")";
            EXPECT_FALSE(fields.size() < 2 || guide::shown_field(fields[1]).empty())
                << name << " record " << number << " (" << page << ") has no field 1";
        }
    }
}

// The record names the layouts ask the screen host for, as they stand in
// the layouts' text: `ScreenHost.record("name")` or, for a record of
// captions, `ScreenHost.captions("name")`.
std::set<std::string> records_layouts_name() {
    std::set<std::string> names;
    const std::regex asked(R"re(ScreenHost\.(?:record|captions)\("([^"]+)"\))re");
    const auto layouts = std::filesystem::path(HYPOTEST_LAYOUT_DIR).parent_path();
    for (const auto& file : std::filesystem::recursive_directory_iterator(layouts)) {
        if (file.path().extension() != ".qml") continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

// A record is found by its name, numbered by the default language's table:
// every name the catalogue or a layout gives stands in field 0 of exactly
// one record of every table, at the same number, so a misspelt name or a
// table whose records went out of step fails here, not on a blank screen.
TEST(ShippedTextTables, EveryRecordNamedByTheCatalogueOrALayoutIsInEveryTableOnce) {
    std::set<std::string> names = records_layouts_name();
    ASSERT_FALSE(names.empty()) << "no layout asks for a record by name";
    for (const shell::ScreenRow& screen : shell::kScreens)
        if (!screen.record.empty()) names.emplace(screen.record);
    const auto numbers_of = [](const std::string& table, const std::string& wanted) {
        std::vector<std::ptrdiff_t> numbers;
        std::vector<std::string_view> records = guide::table_records(table);
        for (std::size_t i = 0; i < records.size(); ++i)
            if (platform::trim(guide::record_fields(records[i]).front()) == wanted)
                numbers.push_back(std::ptrdiff_t(i));
        return numbers;
    };
    std::optional<std::string> fallback =
        shipped().read(guide::language_of(guide::texts::kDefaultLanguage)->table);
    ASSERT_TRUE(fallback) << "the default language's table is not shipped";
    for (const std::string& name : names) {
        const std::vector<std::ptrdiff_t> expected = numbers_of(*fallback, name);
        EXPECT_EQ(expected.size(), 1u) << "record " << name << " in the default table";
        for (const guide::LanguageRow& language : guide::kLanguages) {
            std::optional<std::string> table = shipped().read(language.table);
            if (table) {
                EXPECT_EQ(numbers_of(*table, name), expected) << language.table << " " << name;
            }
        }
    }
}

// The shipped critical-value tables are the ones the statistics layer gives
// (scripts/make-critical-tables writes them).
TEST(ShippedCriticalTables, MatchTheStatisticsLayer) {
    for (const guide::CriticalTable& table : guide::critical_tables()) {
        std::optional<std::string> file = shipped().read(table.resource);
        ASSERT_TRUE(file) << table.resource << " is not shipped";
        EXPECT_EQ(*file, table.csv)
            << table.resource << " is stale: run scripts/make-critical-tables";
    }
}

struct Printed {
    const char* resource;
    const char* line_start;  // the row's first cell and a comma
    std::size_t column;      // from 0, the row's label being column 0
    const char* value;
};

// Cells against R, printed to the tables' three (four for z) decimals.
TEST(ShippedCriticalTables, CellsAgreeWithR) {
    const Printed cells[] = {
        {"tables/t.csv", "10,", 2, "2.228"},              // R: qt(0.975, 10) = 2.22813885198627
        {"tables/t.csv", "1,", 1, "6.314"},               // R: qt(0.95, 1) = 6.31375151467504
        {"tables/t.csv", "120,", 3, "2.617"},             // R: qt(0.995, 120) = 2.61742114510687
        {"tables/t.csv", "∞,", 1, "1.645"},               // R: qnorm(0.95) = 1.64485362695147
        {"tables/t.csv", "∞,", 2, "1.960"},               // R: qnorm(0.975) = 1.95996398454005
        {"tables/t.csv", "∞,", 3, "2.576"},               // R: qnorm(0.995) = 2.5758293035489
        {"tables/chi_square.csv", "1,", 2, "3.841"},      // R: qchisq(0.95, 1) = 3.84145882069412
        {"tables/chi_square.csv", "30,", 3, "50.892"},    // R: qchisq(0.99, 30) = 50.8921813115171
        {"tables/chi_square.csv", "100,", 1, "118.498"},  // R: qchisq(0.9, 100) = 118.498003811062
        {"tables/f_0.05.csv", "1,", 1, "161.448"},        // R: qf(0.95, 1, 1) = 161.447638797588
        {"tables/f_0.01.csv", "1,", 1, "4052.181"},       // R: qf(0.99, 1, 1) = 4052.18069547682
        {"tables/f_0.05.csv", "20,", 3, "3.098"},         // R: qf(0.95, 3, 20) = 3.09839121214078
        {"tables/f_0.10.csv", "120,", 18, "1.265"},       // R: qf(0.9, 120, 120) = 1.2645726680095
        {"tables/f_0.01.csv", "30,", 10, "2.979"},        // R: qf(0.99, 10, 30) = 2.97909356363388
        {"tables/z.csv", "1.9,", 7, "0.9750"},            // R: pnorm(1.96) = 0.97500210485178
        {"tables/z.csv", "0.0,", 1, "0.5000"},            // R: pnorm(0) = 0.5
        {"tables/z.csv", "3.4,", 10, "0.9998"},           // R: pnorm(3.49) = 0.999758489726432
    };
    for (const Printed& cell : cells) {
        std::optional<std::string> file = shipped().read(cell.resource);
        ASSERT_TRUE(file) << cell.resource;
        std::string found;
        for (std::string_view line : platform::split_at(*file, '\n')) {
            if (!line.starts_with(cell.line_start)) continue;
            std::vector<std::string_view> fields = platform::split_at(line, ',');
            ASSERT_LT(cell.column, fields.size()) << cell.resource << " " << cell.line_start;
            found = fields[cell.column];
            break;
        }
        EXPECT_EQ(found, cell.value) << cell.resource << " row " << cell.line_start;
    }
}

}  // namespace
