// The worked examples of the English guide pages, checked against the
// workbench: each page whose test the workbench runs gives its data sets in
// its example as 'name: values' lines, and its findings quote the report's
// test values line by line. The test reads the data from the page, runs the
// runner on it, and looks for every printed line in the findings, so a page
// never shows figures that the workbench does not print.
//
// Pages of tests that the workbench does not run take their figures from R;
// resources/text/README.md lists the R commands behind each figure.
//
// A translated table keeps the data lines, the typed inputs and the quoted
// report lines exactly, so the same check runs on every table present.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "guide/languages.h"
#include "platform/text.h"
#include "support/workbench_fixture.h"
#include "workbench/runners.h"

namespace {

using testing_support::WorkbenchScreen;

constexpr std::size_t kExampleField = 6;
constexpr std::size_t kPackageStepsField = 9;
constexpr std::size_t kFindingsField = 11;

const int kEnglish = guide::language_coded("en")->number;
constexpr std::size_t kLanguages = guide::kLanguages.size();

// Empty when the language has no table.
std::string read_table(int language) {
    const std::filesystem::path path =
        std::filesystem::path(HYPOTEST_TEXT_DIR) / (std::to_string(language) + ".txt");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& table(int language) {
    static const std::array<std::string, kLanguages> tables = [] {
        std::array<std::string, kLanguages> read;
        for (int language = 0; language < int(kLanguages); ++language) {
            read[static_cast<std::size_t>(language)] = read_table(language);
        }
        return read;
    }();
    return tables.at(static_cast<std::size_t>(language));
}

const std::string& english_table() {
    return table(kEnglish);
}

// The record whose field 0 is `page`, cut into fields.
std::vector<std::string_view> page_fields(std::string_view page, int language = kEnglish) {
    for (std::string_view record : platform::split_at(table(language), '#')) {
        std::vector<std::string_view> fields = platform::split_at(record, '@');
        if (fields.front() == page) return fields;
    }
    return {};
}

std::vector<std::string_view> lines_of(std::string_view text) {
    return platform::split_at(text, '\n');
}

bool has_line(std::string_view text, std::string_view line) {
    std::vector<std::string_view> lines = lines_of(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The rest of the line of `text` that begins with "label: ".
std::optional<std::string> labelled_value(std::string_view text, std::string_view label) {
    const std::string start = std::string(label) + ": ";
    for (std::string_view line : lines_of(text)) {
        if (line.starts_with(start)) {
            return std::string(platform::trim(line.substr(start.size())));
        }
    }
    return std::nullopt;
}

// What a page's findings quote from the report: everything after the
// test-values line, or, for the two-by-two table, after the results rule.
std::vector<std::string> quoted_report(const std::vector<std::string>& report) {
    auto from = std::find(report.begin(), report.end(), workbench::texts::kTestValues);
    if (from == report.end()) {
        from = std::find(report.begin(), report.end(), workbench::texts::kResultsRule);
    }
    if (from == report.end()) return {};
    std::vector<std::string> quoted;
    for (auto line = from + 1; line != report.end(); ++line) {
        if (!line->empty()) quoted.push_back(*line);
    }
    return quoted;
}

struct TypedInput {
    std::string_view field;  // the workbench's input field
    std::string_view label;  // its caption on the workbench screen, as the page writes it
};

struct WorkbenchPage {
    std::string_view page;
    std::string_view runner;
    std::string_view list_entry;
    std::vector<std::string_view> data_sets;  // in selection order
    std::vector<TypedInput> inputs;
    // The data sets whose rows the steps switch to "categorical".
    std::vector<std::string_view> categorical = {};
};

struct PageInTable {
    int language;
    WorkbenchPage page;
};

// Names a case by its page and table in failure messages.
void PrintTo(const PageInTable& test, std::ostream* out) {
    *out << test.page.page << " in " << test.language << ".txt";
}

const std::vector<WorkbenchPage>& workbench_pages() {
    static const std::vector<WorkbenchPage> pages = {
        {"1_nonpar", "SignTest", "Sign Test", {"hours"}, {{"singin", "Reference median"}}},
        {"2_par", "StudentTTest", "Student T Test", {"lecture", "video"}, {}},
        {"2_nonpar", "MannWhitneyTest", "Mann Whitney Test", {"group_A", "group_B"}, {}},
        {"2_kat",
         "Ki_kare",
         "Chi-Square",
         {},
         {{"at", "A, True"}, {"af", "A, False"}, {"bt", "B, True"}, {"bf", "B, False"}}},
        {"2b_par", "PairedStudentTTest", "Paired Student T Test", {"before", "after"}, {}},
        {"2b_nonpar",
         "WilcoxonSignedRankTest",
         "Wilcoxon Signed Rank Test",
         {"before", "after"},
         {}},
        {"3_par", "OneWayAnovaTest", "One Way Anova Test", {"fert_A", "fert_B", "fert_C"}, {}},
        {"3_nonpar", "KruskalWallisTest", "Kruskal Wallis Test", {"sales", "admin", "support"}, {}},
        {"il_par", "PearsonRTest", "PearsonR Test", {"hours", "score"}, {}},
        {"il_nonpar", "SpearmanRhoTest", "Spearman Rho Test", {"judge_1", "judge_2"}, {}},
        {"il_bas_reg", "LinearRegression", "Simple Linear Regression", {"practice", "correct"}, {}},
        {"1_kat", "ChiSquareGoodnessOfFitTest", "Chi-Square Goodness of Fit Test", {"menus"}, {}},
        {"2b_kat", "McNemarTest", "McNemar Test", {"table"}, {}},
        {"3_kat",
         "ChiSquareIndependenceTest",
         "Chi-Square Independence Test",
         {"science", "arts", "business"},
         {}},
        {"3b_kar", "CochranQTest", "Cochran Q Test", {"task1", "task2", "task3"}, {}},
        {"3b_par",
         "RepeatedMeasuresAnovaTest",
         "Repeated Measures Anova Test",
         {"week1", "week4", "week8"},
         {}},
        {"3b_nonpar", "FriedmanTest", "Friedman Test", {"V1", "V2", "V3"}, {}},
        {"il_mul_reg",
         "MultipleLinearRegression",
         "Multiple Linear Regression",
         {"exam", "study", "sleep"},
         {}},
        {"il_loj", "LogisticRegression", "Logistic Regression", {"passed", "hours"}, {}},
        {"il_loj 1",
         "LogisticRegression",
         "Logistic Regression",
         {"pass", "tutored", "private"},
         {},
         {"tutored", "private"}},
    };
    return pages;
}

// The pages in English, or in every other language of the list.
std::vector<PageInTable> pages_in(bool english) {
    std::vector<PageInTable> cases;
    for (const guide::LanguageRow& language : guide::kLanguages) {
        if ((language.number == kEnglish) != english) continue;
        for (const WorkbenchPage& page : workbench_pages()) cases.push_back({language.number, page});
    }
    return cases;
}

// The ways the tables put a name in quotation marks.
constexpr std::array<std::array<std::string_view, 2>, 7> kQuotes = {
    {{"\"", "\""}, {"„", "“"}, {"“", "”"}, {"«", "»"}, {"« ", " »"}, {"「", "」"}, {"‹", "›"}}};

bool quotes(std::string_view text, std::string_view name) {
    return std::any_of(kQuotes.begin(), kQuotes.end(), [&](const auto& quote) {
        const std::string quoted =
            std::string(quote[0]) + std::string(name) + std::string(quote[1]);
        return text.find(quoted) != std::string_view::npos;
    });
}

class GuideExample : public testing::TestWithParam<PageInTable> {
  protected:
    void SetUp() override {
        if (table(GetParam().language).empty()) {
            GTEST_SKIP() << "no table for language " << GetParam().language;
        }
    }
};

TEST_P(GuideExample, FindingsQuoteWhatTheWorkbenchPrintsForTheExampleData) {
    const WorkbenchPage& page = GetParam().page;
    std::vector<std::string_view> fields = page_fields(page.page, GetParam().language);
    ASSERT_GT(fields.size(), kFindingsField) << page.page;
    std::string_view example = fields[kExampleField];
    std::string_view steps = fields[kPackageStepsField];

    WorkbenchScreen screen;
    for (std::string_view name : page.data_sets) {
        std::optional<std::string> values = labelled_value(example, name);
        ASSERT_TRUE(values) << page.page << ": no '" << name << ": ' line in the example";
        workbench::DataSetRow& row = screen.add_selected(name, *values);
        if (std::find(page.categorical.begin(), page.categorical.end(), name) !=
            page.categorical.end())
            row.toggle.categorical.set_on(true);
    }
    for (const TypedInput& input : page.inputs) {
        std::optional<std::string> value = labelled_value(steps, input.label);
        ASSERT_TRUE(value) << page.page << ": no '" << input.label << ": ' line in the steps";
        workbench::find_input_field(screen.kod(), input.field)->set_text(*value);
    }
    const workbench::RunnerEntry* runner = workbench::find_runner(page.runner);
    ASSERT_NE(runner, nullptr) << page.runner;
    EXPECT_EQ(runner->run(screen.kod()), workbench::RunStatus::Completed);

    std::vector<std::string> quoted = quoted_report(screen.result_lines());
    ASSERT_FALSE(quoted.empty()) << page.page << ": the run printed no test values";
    for (const std::string& line : quoted) {
        EXPECT_TRUE(has_line(fields[kFindingsField], line))
            << page.page << ": the findings do not quote the line '" << line << "'";
    }
}

TEST_P(GuideExample, StepsNameTheTestListEntryAsTheWorkbenchShowsIt) {
    const WorkbenchPage& page = GetParam().page;
    std::vector<std::string_view> fields = page_fields(page.page, GetParam().language);
    ASSERT_GT(fields.size(), kPackageStepsField) << page.page;

    WorkbenchScreen screen;
    const std::vector<std::string>& entries = screen.kod().testler.options();
    EXPECT_NE(std::find(entries.begin(), entries.end(), page.list_entry), entries.end())
        << page.list_entry;
    EXPECT_TRUE(quotes(fields[kPackageStepsField], page.list_entry))
        << page.page << ": the steps do not name \"" << page.list_entry << "\" in quotation marks";
}

std::string case_name(const testing::TestParamInfo<PageInTable>& info) {
    std::string name(info.param.page.page);
    std::replace(name.begin(), name.end(), ' ', '_');
    if (info.param.language == kEnglish) return name;
    return "Language" + std::to_string(info.param.language) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(EnglishTable, GuideExample,
                         testing::ValuesIn(pages_in(true)), case_name);
INSTANTIATE_TEST_SUITE_P(TranslatedTables, GuideExample,
                         testing::ValuesIn(pages_in(false)), case_name);

// The wizards load the pages by name, and the pages are records 1 to 21 in
// this order.
TEST(EnglishTable, GuidePagesAreRecordsOneToTwentyOneInWizardOrder) {
    constexpr std::array<std::string_view, 21> kPages = {
        "1_par",     "1_nonpar", "1_kat",     "2_par",      "2_nonpar", "2_kat",    "2b_par",
        "2b_nonpar", "2b_kat",   "3_par",     "3_nonpar",   "3_kat",    "3b_par",   "3b_nonpar",
        "3b_kar",    "il_par",   "il_nonpar", "il_bas_reg", "il_loj",   "il_loj 1", "il_mul_reg"};
    std::vector<std::string_view> records = platform::split_at(english_table(), '#');
    ASSERT_GT(records.size(), kPages.size());
    for (std::size_t k = 0; k < kPages.size(); ++k) {
        EXPECT_EQ(platform::split_at(records[k + 1], '@').front(), kPages[k]) << "record " << k + 1;
    }
}

}  // namespace
