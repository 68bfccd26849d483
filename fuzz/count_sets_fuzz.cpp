/*
 * Cuts the input into at most four rows and uses them twice. The readers first take each row
 * alone, and their counts, total and 0/1 verdict are compared with the parsed values. The same
 * rows then go as text into a new in-memory screen for each of four tests, whose run status and
 * last record are checked. A broken rule aborts, which the fuzzer reports as a crash.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "memory_workbench.h"
#include "platform/number_culture.h"
#include "workbench/count_sets.h"
#include "workbench/count_table_tests.h"
#include "workbench/number_list.h"

// Number lists read as counts and as paired 0/1 values, and the analyses of
// counts run on them as selected rows: no reader or runner may fail, and what
// they give must hold together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> rows = fuzzing::lines(text, 4);
    const platform::NumberCulture& culture = platform::NumberCulture::invariant();

    for (std::string_view row : rows) {
        const std::vector<double> values = workbench::read_number_list(row);
        const workbench::CountSet set = workbench::read_counts(values, "x", culture);
        if (!set.problem) {
            if (set.counts.size() != values.size()) std::abort();
            // The 64-bit start value makes accumulate add in 64 bits; a plain 0 would add in int
            // and could overflow.
            if (std::accumulate(set.counts.begin(), set.counts.end(), std::int64_t{0}) != set.total)
                std::abort();
            if (set.total > workbench::kMostCountTotal) std::abort();
        }
        const bool binary = !workbench::binary_problem(values, "x", culture);
        for (double v : values)
            if (binary && v != 0 && v != 1) std::abort();
    }

    for (const workbench::WorkbenchTest* test :
         {&workbench::definitions::kGoodnessOfFit, &workbench::definitions::kMcNemar,
          &workbench::definitions::kIndependence, &workbench::definitions::kCochranQ}) {
        // A new screen for each test keeps run_records free of earlier runs, which the check on a
        // failed run relies on.
        fuzzing::MemoryWorkbench screen;
        workbench::kod& kod = screen.kod();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            kod.dekle();
            // The row just added is the last one.
            workbench::DataSetRow& row = kod.deg_parent.at(kod.deg_parent.size() - 1);
            row.fields.ad.set_text("g" + std::to_string(i));
            row.fields.veri.set_text(std::string(rows[i]));
            row.toggle.degis();
        }
        const workbench::RunStatus status = test->run(kod);
        if (status == workbench::RunStatus::Completed && !kod.run_records.empty()) {
            const auto& counts = kod.run_records.back().counts;
            if (!counts || counts->total <= 0) std::abort();
            // Written as a negated range so that NaN, which fails every comparison, aborts too.
            if (!(counts->p >= 0 && counts->p <= 1)) std::abort();
            if (counts->exact_p && !(*counts->exact_p >= 0 && *counts->exact_p <= 1)) std::abort();
        }
        if (status == workbench::RunStatus::Failed && !kod.run_records.empty()) std::abort();
    }
    return 0;
}
