#include "workbench/input_notes.h"

#include <gtest/gtest.h>

#include "support/workbench_fixture.h"
#include "workbench/workbench_tests.h"

namespace {

using testing_support::WorkbenchScreen;
using workbench::TypedValue;

const platform::NumberCulture& english() {
    return platform::NumberCulture::invariant();
}
const platform::NumberCulture& turkish() {
    static const platform::NumberCulture culture = *platform::NumberCulture::for_tag("tr-TR");
    return culture;
}

TEST(InputNotes, PastedCellsBecomeANumberList) {
    const struct {
        const char* pasted;
        const char* list;
    } cases[] = {
        {"1\n2\n3\n", "1 2 3"},                // a column
        {"1\r\n2.5\r\n\r\n3\r\n", "1 2.5 3"},  // with carriage returns and a blank cell
        {"4\t5\t6", "4 5 6"},                  // a row of cells
        {"1\t2\n3\t4\n", "1 2 3 4"},           // a block, row by row
        {" 7 \n\t8  9", "7 8 9"},              // blanks around the cells
        {"x\ny", "x y"},                       // words stay for the summary to name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(workbench::pasted_as_number_list(c.pasted), std::optional<std::string>(c.list))
            << c.pasted;
    }
    // Typed text stays as it is, double spaces included: the reading rules
    // count them.
    EXPECT_EQ(workbench::pasted_as_number_list("1  2 "), std::nullopt);
}

TEST(InputNotes, SummarySaysWhatWasReadAndWhatNot) {
    const struct {
        const char* values;
        const char* summary;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"5", "1 number"},
        {"1 2 3 4", "4 numbers"},
        {"1 2 x 4 5", "4 numbers; not read: x"},
        {"1  2 999999999999", "2 numbers; 2 missing"},
        {"a b c d e f g", "0 numbers; not read: a, b, c, d, e, ..."},
        {"1\t2 3", "1 number; not read: 1\t2"},
        {"1,234 NaN", "2 numbers"},
        // A comma that groups no thousands is a decimal written the other way.
        {"4,55 4,20 3,90 4,10 4,75",
         "0 numbers; not read: 4,55, 4,20, 3,90, 4,10, 4,75; write decimals with a point (4.55)"},
        {"1,5 NaN", "1 number; not read: 1,5; write decimals with a point (4.55)"},
        {"a b c d e 1,5 2",
         "1 number; not read: a, b, c, d, e, ...; write decimals with a point (4.55)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workbench::number_list_summary(c.values), c.summary) << c.values;
}

// Once for a text with any comma, on a device that writes decimal commas;
// it names the first piece that reads with its comma as a group mark.
TEST(InputNotes, DecimalCommaWarnsOnlyWhereCommasAreDecimals) {
    const struct {
        const char* values;
        const platform::NumberCulture* culture;
        const char* warning;
    } cases[] = {
        {"2 1,5 3,25", &turkish(),
         "this device writes decimals with ',': lists use a decimal point"},
        {"1.5 2", &turkish(), ""},
        {"x,y 2,5 1,000 3,000", &turkish(),
         "this device writes decimals with ',': lists use a decimal point; 1,000 reads as 1000"},
        {"1,000", &turkish(),
         "this device writes decimals with ',': lists use a decimal point; 1,000 reads as 1000"},
        {"999,999,999,999 ,", &turkish(),
         "this device writes decimals with ',': lists use a decimal point"},
        {"1,5 1,000", &english(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workbench::decimal_comma_warning(c.values, *c.culture), c.warning) << c.values;
}

TEST(InputNotes, TypedValuesSayWhyTheyCannotBeUsed) {
    const platform::NumberCulture& tr = turkish();
    const struct {
        const char* typed;
        TypedValue kind;
        const platform::NumberCulture* culture;
        const char* note;
    } cases[] = {
        {"", TypedValue::Number, &english(), "needed: a number, such as 2.5"},
        {"", TypedValue::Number, &tr, "needed: a number, such as 2,5"},
        {"2.5", TypedValue::Number, &english(), ""},
        {"2,5", TypedValue::Number, &tr, ""},
        {"1.000", TypedValue::Number, &tr, ""},  // a thousand, written as Turkish writes it
        {"abc", TypedValue::Number, &english(), "abc is not a number; type one such as 2.5"},
        {"1.5", TypedValue::Number, &tr, "1.5 reads as 15: this device writes decimals with ','"},
        {"1,5", TypedValue::Number, &english(),
         "1,5 reads as 15: this device writes decimals with '.'"},
        {"NaN", TypedValue::Number, &english(), ""},
        {"NaN", TypedValue::Median, &english(), "NaN is not a number; type one such as 2.5"},
        {"", TypedValue::Count, &english(), "needed: a whole number, such as 12"},
        {"12", TypedValue::Count, &english(), ""},
        {"2.5", TypedValue::Count, &english(),
         "2.5 is not a count; type a whole number such as 12"},
        {"-1", TypedValue::Count, &english(), "-1 is not a count; type a whole number such as 12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(workbench::typed_value_note(c.typed, c.kind, *c.culture), c.note)
            << c.typed << " in " << c.culture->tag();
    }
}

// The lines follow the fields as the user types, on the row and under the
// typed values; a pasted column turns into a list in the field itself.
TEST(InputNotes, LinesFollowTheFieldsOnTheScreen) {
    WorkbenchScreen screen("tr-TR");
    auto& k = screen.kod();
    auto& row = screen.add_row("a", "1 2");
    EXPECT_EQ(row.toggle.summary.text(), "2 numbers");
    row.toggle.type_values("1,5\n2\nx\n");
    EXPECT_EQ(row.fields.veri.text(), "1,5 2 x");
    EXPECT_EQ(row.toggle.summary.text(),
              "1 number; not read: 1,5, x; write decimals with a point (4.55)");
    EXPECT_EQ(row.toggle.warning.text(),
              "this device writes decimals with ',': lists use a decimal point");
    row.fields.veri.set_text("1 2");
    EXPECT_EQ(row.toggle.warning.text(), "");

    // A pasted column into a selected row reaches the selection as a list.
    row.toggle.degis();
    row.toggle.type_values("4\n5\n");
    EXPECT_EQ(k.veriler, std::vector<std::string>{"4 5"});
    // Typed text stays as typed; so does text a reopened set puts there.
    row.toggle.type_values("4  5");
    EXPECT_EQ(row.fields.veri.text(), "4  5");
    row.fields.veri.set_text("1\t2");
    EXPECT_EQ(row.fields.veri.text(), "1\t2");
    EXPECT_EQ(row.toggle.summary.text(), "0 numbers; not read: 1\t2");

    EXPECT_EQ(k.typed_note(workbench::typed_position("zm")).text(),
              "needed: a number, such as 2,5");
    k.zm.set_text("x");
    EXPECT_EQ(k.typed_note(workbench::typed_position("zm")).text(),
              "x is not a number; type one such as 2,5");
    k.at.set_text("3");
    EXPECT_EQ(k.typed_note(workbench::typed_position("at")).text(), "");
    k.bf.set_text("3,5");
    EXPECT_EQ(k.typed_note(workbench::typed_position("bf")).text(),
              "3,5 is not a count; type a whole number such as 12");
}

}  // namespace
