/*
 * Runs a test or the run-all sequence on a private kod and hands the outcome back. The constructor
 * copies the inputs, run() works on the copy and prepares the plots, and take_into() merges
 * report, records, notes and log into the workbench. They are linked by status_: it stays set only
 * after a run that was not stopped, and without it nothing is merged.
 */
#include "workbench/detached_run.h"

#include <utility>

#include "workbench/plot_data.h"
#include "workbench/texts.h"
#include "workbench/workbench_tests.h"

namespace workbench {

// copy_ is built on context_, which comes from platform_, so the members must stay declared in
// that order; destruction then runs the other way and the copy goes first.
DetachedRun::DetachedRun(kod& workbench, std::optional<std::size_t> test)
    : platform_(workbench.context().culture),
      context_(platform_.context_with({.without_memory = true})),
      copy_(std::make_unique<kod>(context_)),
      test_(test),
      originals_(workbench.veriler),
      last_run_before_(workbench.last_run) {
    kod& copy = *copy_;
    copy.veriler = workbench.veriler;
    copy.ad = workbench.ad;
    copy.alfa.set_options(workbench.alfa.options());
    copy.alfa.select(workbench.alfa.selected_index());
    for (std::size_t i = 0; i < typed_inputs().size(); ++i)
        copy.typed_field(i).set_text(workbench.typed_field(i).text());
    for (auto field : {&kod::singin, &kod::zm, &kod::zv, &kod::at, &kod::af, &kod::bt, &kod::bf})
        (copy.*field).set_text((workbench.*field).text());
    copy.sonuc_paneli.set_shown(workbench.sonuc_paneli.is_shown());
}

DetachedRun::~DetachedRun() = default;

void DetachedRun::run() {
    kod& copy = *copy_;
    // The workbench's thread may read or drop what it keeps with its own
    // buffers (their parsed numbers) at any time: the copy reads its own.
    for (platform::SharedText& text : copy.veriler) text = text.part(text.view());
    if (test_) {
        progress_.total = 1;
        status_ = copy.tests.at(*test_).run();
    } else {
        status_ = copy.tum_with_progress(progress_);
    }
    // A stop asked for at any time up to here discards the result, even if the test itself had
    // ended.
    if (progress_.stop) status_.reset();
    if (status_) plots_ = plots_after_run();
    progress_.done = progress_.total.load();
}

// The plots the screen shows next, for the workbench as the run leaves it:
// made here, they cost its thread nothing.
std::shared_ptr<const ReadyPlots> DetachedRun::plots_after_run() {
    kod& copy = *copy_;
    auto ready = std::make_shared<ReadyPlots>();
    ready->texts = std::move(originals_);
    ready->names = copy.ad;
    ready->last_run = copy.last_run.empty() ? last_run_before_ : copy.last_run;
    ready->cells = {copy.at.text(), copy.af.text(), copy.bt.text(), copy.bf.text()};
    // The effective last run is put in place only while the plots are made. If this run recorded
    // none, the earlier one serves, and restoring the empty value keeps take_into() from writing
    // it to the workbench.
    const std::string ran = std::move(copy.last_run);
    copy.last_run = ready->last_run;
    ready->plots = plots_for(copy);
    copy.last_run = ran;
    return ready;
}

std::optional<RunStatus> DetachedRun::take_into(kod& workbench) {
    if (!status_) return std::nullopt;
    kod& copy = *copy_;
    if (!copy.sonuc.text().empty()) workbench.sonuc.append(copy.sonuc.text());
    if (!copy.method_text.text().empty()) {
        std::string lines(workbench.method_text.text());
        // The break goes in only between old lines and new ones, so a first method line gets no
        // blank line before it.
        if (!lines.empty()) lines += texts::kLineBreak;
        lines += copy.method_text.text();
        workbench.method_text.set_text(std::move(lines));
    }
    for (RunRecord& record : copy.run_records) workbench.run_records.push_back(std::move(record));
    copy.run_records.clear();
    if (!copy.last_run.empty()) workbench.last_run = copy.last_run;
    // Notes replace rather than join: an empty note of the copy clears the workbench's.
    if (workbench.run_note.text() != copy.run_note.text())
        workbench.run_note.set_text(copy.run_note.text());
    if (workbench.run_all_note.text() != copy.run_all_note.text())
        workbench.run_all_note.set_text(copy.run_all_note.text());
    if (copy.sonuc_paneli.is_shown() && !workbench.sonuc_paneli.is_shown())
        workbench.sonuc_paneli.show();
    for (const std::string& line : platform_.log.lines()) workbench.context().log.write(line);
    if (plots_) workbench.ready_plots = std::move(plots_);
    return status_;
}

}  // namespace workbench
