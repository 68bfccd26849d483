/*
 * Writes the same column of numbers in three forms, a plain number list, a delimited text and a
 * workbook zipped in memory, then times reading each back. The column benchmarks take out "score"
 * and parse it, so they end with the same parsed numbers as the plain list. The preview benchmarks
 * read the whole file content instead. Each input is a static built before the timed loop, and
 * main compares columns with the plain list and previews with columns.
 */
#include <benchmark/benchmark.h>
#include <zip.h>

#include <random>
#include <string>
#include <vector>

#include "platform/number_culture.h"
#include "ratio_reporter.h"
#include "workbench/file_columns.h"
#include "workbench/import_content.h"
#include "workbench/number_list.h"

// A column of a million values taken from a comma-separated file and from a
// workbook, against reading the same numbers from a values file (the floor:
// one parse of a number list).
namespace {

constexpr int kRows = 1'000'000;

std::vector<std::string> numbers() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(0, 99'999);
    std::vector<std::string> out;
    out.reserve(kRows);
    // Each text is a whole number from 0 to 99 999 with a fixed fraction: 42 becomes "42.25".
    for (int i = 0; i < kRows; ++i) out.push_back(std::to_string(value(random)) + ".25");
    return out;
}

// One shared set of texts, so the three forms hold the same numbers in the same order.
const std::vector<std::string>& values() {
    static const std::vector<std::string> all = numbers();
    return all;
}

std::string list_text() {
    std::string text;
    for (const std::string& v : values()) text += v + ' ';
    return text;
}

std::string csv_text() {
    // The "score" heading is the name the column benchmarks ask for. The second column holds 1 in
    // every row, so a data line reads "42.25;1".
    std::string text = "score;group\n";
    for (const std::string& v : values()) text += v + ";1\n";
    return text;
}

// A workbook of one sheet, zipped in memory by libzip.
std::string xlsx_bytes() {
    // The heading is an inline string, so the workbook needs no shared strings part.
    std::string sheet = "<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>score</t></is></c></row>";
    // Row 1 is the heading, so value i goes to row i + 2: the first to row 2, the last to row 1
    // 000 001.
    for (int i = 0; i < kRows; ++i)
        sheet += "<row r=\"" + std::to_string(i + 2) + "\"><c><v>" + values()[std::size_t(i)] + "</v></c></row>";
    sheet += "</sheetData></worksheet>";
    const std::string book = "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>";
    // The Id must equal the r:id in the workbook part, and the Target is relative to xl/; together
    // they lead from sheet "S" to its XML.
    const std::string rels =
        "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's hold on the source. This extra reference keeps the buffer
    // alive so that the bytes can be read afterwards; zip_source_free below releases it.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    const std::pair<const char*, const std::string*> parts[] = {
        {"xl/workbook.xml", &book}, {"xl/_rels/workbook.xml.rels", &rels},
        {"xl/worksheets/sheet1.xml", &sheet}};
    // The last 0 of zip_source_buffer leaves the memory with the caller. libzip reads it only in
    // zip_close, so book, rels and sheet must live until then.
    for (const auto& [name, text] : parts)
        zip_file_add(archive, name, zip_source_buffer(archive, text->data(), text->size(), 0), 0);
    // The zip is written into target here; before this call there is nothing to read back.
    zip_close(archive);
    zip_source_open(target);
    // The position at the end gives the size. The second seek returns to the start, without which
    // the read would find no bytes.
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

void ValuesFileMillion(benchmark::State& state) {
    // The library may call this function several times with different iteration counts; the static
    // keeps the text from being built again each time.
    static const std::string text = list_text();
    for (auto _ : state) benchmark::DoNotOptimize(workbench::read_number_list(text));
}
BENCHMARK(ValuesFileMillion)->Unit(benchmark::kMillisecond);

// The column as a number list, and that list parsed as a run parses it.
void CsvColumnMillion(benchmark::State& state) {
    static const std::string text = csv_text();
    for (auto _ : state) {
        // column.values is again a number list in text, so the parse below it makes the work
        // comparable with ValuesFileMillion.
        const workbench::FileColumn column = workbench::read_file_column(
            text, "score", platform::NumberCulture::invariant(), 10'000'000);
        benchmark::DoNotOptimize(workbench::read_number_list(column.values));
    }
}
BENCHMARK(CsvColumnMillion)->Unit(benchmark::kMillisecond);

void XlsxColumnMillion(benchmark::State& state) {
    // Zipping happens once, before the loop; unzipping and reading the XML are part of each timed
    // pass.
    static const std::string bytes = xlsx_bytes();
    for (auto _ : state) {
        const workbench::FileColumn column = workbench::read_file_column(
            bytes, "score", platform::NumberCulture::invariant(), 10'000'000);
        benchmark::DoNotOptimize(workbench::read_number_list(column.values));
    }
}
BENCHMARK(XlsxColumnMillion)->Unit(benchmark::kMillisecond);

// The import's preview of the same files: every column with its counts and
// its number list, which Take hands to the rows as they stand.
void CsvPreviewMillion(benchmark::State& state) {
    static const std::string text = csv_text();
    // No parse of the number list follows here, unlike in CsvColumnMillion.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            workbench::read_import_content(text, platform::NumberCulture::invariant()));
}
BENCHMARK(CsvPreviewMillion)->Unit(benchmark::kMillisecond);

void XlsxPreviewMillion(benchmark::State& state) {
    static const std::string bytes = xlsx_bytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            workbench::read_import_content(bytes, platform::NumberCulture::invariant()));
}
BENCHMARK(XlsxPreviewMillion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Previews are measured against the column benchmarks, not the plain list, so ratios multiply:
    // a preview at 2 times a column that is itself 3 times the list costs 6 times the list.
    return bench::run_with_ratios(argc, argv,
                                  {{"CsvColumnMillion", "ValuesFileMillion"},
                                   {"XlsxColumnMillion", "ValuesFileMillion"},
                                   {"CsvPreviewMillion", "CsvColumnMillion"},
                                   {"XlsxPreviewMillion", "XlsxColumnMillion"}});
}
