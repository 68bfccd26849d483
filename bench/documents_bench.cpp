/*
 * Runs one t test on a screen shared by all the benchmarks, then times what is made from its
 * result: the plot data alone, the PDF report, and each figure as SVG and PNG. The screen is
 * fetched before each loop, so making the samples and running the test are not timed. main needs a
 * Qt application in place before the benchmarks draw anything.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <random>
#include <sstream>
#include <string>

#include "plot_pictures.h"
#include "ratio_reporter.h"
#include "report_content.h"
#include "report_pdf.h"
#include "support/workbench_fixture.h"
#include "workbench/plot_data.h"

// The report's documents after a Student t test of two data sets of 10^6
// values each, against working out the plot data alone: the drawing's cost
// stays that of the capped bins, outliers and points, whatever the size.
namespace {

constexpr std::size_t kValues = 1'000'000;

std::string values_text(unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(10, 2);
    std::ostringstream text;
    // 17 significant digits are enough for a double to read back exactly; the stream's default is
    // 6.
    text.precision(17);
    for (std::size_t i = 0; i < kValues; ++i) text << (i ? " " : "") << normal(random);
    return text.str();
}

testing_support::WorkbenchScreen& two_sample_run() {
    // Made once and never deleted, so its destructor does not run after main's QGuiApplication has
    // gone.
    static testing_support::WorkbenchScreen* screen = [] {
        auto* made = new testing_support::WorkbenchScreen;
        // Different seeds give two different samples. Both must be added before StudentTTest()
        // runs on them.
        made->add_selected("a", values_text(1));
        made->add_selected("b", values_text(2));
        made->kod().StudentTTest();
        return made;
    }();
    return *screen;
}

void PlotData(benchmark::State& state) {
    const workbench::kod& workbench = two_sample_run().kod();
    for (auto _ : state) benchmark::DoNotOptimize(workbench::plots_for(workbench));
}
BENCHMARK(PlotData)->Unit(benchmark::kMillisecond);

void ReportPdf(benchmark::State& state) {
    const workbench::kod& workbench = two_sample_run().kod();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            documents::report_pdf(documents::report_content(workbench, std::nullopt)));
}
BENCHMARK(ReportPdf)->Unit(benchmark::kMillisecond);

void PlotsAsPngAndSvg(benchmark::State& state) {
    const workbench::kod& workbench = two_sample_run().kod();
    for (auto _ : state) {
        // The report content is built again in each iteration and counts in the time. The loop
        // keeps that temporary alive until its last figure is drawn.
        for (const documents::Figure& figure :
             documents::report_content(workbench, std::nullopt).figures) {
            benchmark::DoNotOptimize(documents::figure_svg(figure));
            benchmark::DoNotOptimize(
                documents::figure_png(figure, documents::png_size(figure, 1600)));
        }
    }
}
BENCHMARK(PlotsAsPngAndSvg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application is constructed, since Qt picks its platform plugin then.
    // Offscreen needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown the program name only, so the benchmark's own flags stay in argc and argv for
    // run_with_ratios. Qt holds a reference to this variable, which must outlive the application.
    int qt_argc = 1;
    QGuiApplication application(qt_argc, argv);
    return bench::run_with_ratios(argc, argv,
                                  {{"ReportPdf", "PlotData"}, {"PlotsAsPngAndSvg", "PlotData"}});
}
