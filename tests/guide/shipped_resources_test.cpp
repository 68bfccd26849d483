#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guide/critical_tables.h"
#include "guide/text_table.h"
#include "guide/texts.h"
#include "platform/disk_resources.h"
#include "platform/text.h"

namespace {

// The resources the app ships, from the repository.
const platform::DiskResources& shipped() {
    static const platform::DiskResources resources(HYPOTEST_RESOURCE_DIR);
    return resources;
}

// Every text table that is there: each language's table has as many
// records as the English one, and each of its guide records names its page
// in field 0 and has all nineteen shown fields, field 1 not empty.
TEST(ShippedTextTables, EveryTableHasEveryGuideRecordWhole) {
    std::optional<std::string> english =
        shipped().read(guide::texts::kLanguageTables[guide::texts::kDefaultLanguage]);
    for (std::string_view name : guide::texts::kLanguageTables) {
        std::optional<std::string> table = shipped().read(name);
        if (!table) continue;
        std::vector<std::string_view> records = guide::table_records(*table);
        if (english) {
            EXPECT_EQ(records.size(), guide::table_records(*english).size()) << name;
        }
        for (std::size_t i = 0; i < guide::texts::kGuidePages.size(); ++i) {
            std::size_t number = guide::texts::kFirstGuideRecord + i;
            ASSERT_LT(number, records.size()) << name << " lacks guide records";
            std::vector<std::string_view> fields = guide::record_fields(records[number]);
            std::string_view page = guide::texts::kGuidePages[i];
            EXPECT_EQ(fields.size(), std::size_t(guide::texts::kGuideFieldCount))
                << name << " record " << number << " (" << page << ")";
            EXPECT_EQ(platform::trim(fields[0]), page) << name << " record " << number;
            EXPECT_FALSE(fields.size() < 2 || guide::shown_field(fields[1]).empty())
                << name << " record " << number << " (" << page << ") has no field 1";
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
