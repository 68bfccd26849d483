#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/screen_context.h"
#include "workbench/apa_line.h"
#include "workbench/data_set_row.h"
#include "workbench/parsed_sets.h"
#include "workbench/run_notes.h"
#include "workbench/result_files.h"
#include "workbench/run_record.h"
#include "workbench/saved_sets.h"
#include "workbench/selection_owners.h"
#include "workbench/folder_writes.h"
#include "workbench/storage_status.h"
#include "workbench/undo_stack.h"

namespace workbench {

// How a runner ended. A failed run (refused data, an unreadable typed value,
// unequal paired sizes) also ends the run-all sequence; a count message does
// not.
enum class RunStatus { Completed, Failed };

struct WorkbenchState;
struct RunProgress;
struct ReadyPlots;
struct SheetColumns;

// The significance level an option of the alpha list names ("a=0,05" is
// 0.05); none for an option added by hand.
std::optional<double> alpha_level(std::string_view option);

class kod;

// A value typed for a test as the layout shows it: its field and name.
struct TypedInputEntry {
    std::string field;
    std::string label;
    std::string note;  // the field of the line under it
    platform::InputField* value = nullptr;
};

// A test of the test list as the layout shows it: its texts, its panel, its
// typed values and its run, made for one workbench from the test's row.
struct TestEntry {
    std::string name;
    std::string runner;
    std::string panel_name;
    std::string guide_page;
    // How many selected data sets the test takes, in words; empty for a
    // test of typed values.
    std::string needs;
    // Which of the screen's words for a need stands for it (give_needs_words).
    std::optional<std::size_t> needs_word;
    platform::Panel* panel = nullptr;
    std::vector<TypedInputEntry> inputs;
    kod* workbench = nullptr;
    RunStatus (*runs)(kod& workbench) = nullptr;

    RunStatus run();
};

// The analysis workbench: named data-set rows, their selection, the test
// list with its panels and the result text that the runners append to.
class kod {
  public:
    explicit kod(platform::ScreenContext& context);
    // Hands the screen's state to the host's memory, and brings the draft up
    // to date, when the host keeps them.
    ~kod();
    kod(const kod&) = delete;
    kod& operator=(const kod&) = delete;

    // The short names below are the workbench's own, kept as the screen and
    // the saved files know them; each says in a word what it holds or does.

    // The result text: the report every run appends to.
    platform::TextLabel sonuc;
    // Beside the report, never in it: for each run since the result text was
    // last emptied, where p came from and how ties were ranked.
    platform::TextLabel method_text;
    // The runner of the last completed test run ("" before one and after
    // sonucsil): the plots beside the report follow it.
    std::string last_run;
    // Beside the report, one for each run since the result text was last
    // emptied: what the run found, as figures (see RunRecord).
    std::vector<RunRecord> run_records;
    // The plots of the last run made away from the screen's thread, worked
    // out there too: plots_for takes them while they still fit.
    std::shared_ptr<const ReadyPlots> ready_plots;
    // A diagnostic label (see ilkyaz).
    platform::TextLabel deneme;
    // The selection text: each selected set's name after a space.
    platform::TextLabel secim_kutusu;
    // Both say where the data folder is ("here:" and its path).
    platform::TextLabel u1, u2;
    // The values texts of the selected sets, in selection order.
    std::vector<platform::SharedText> veriler;
    // Their names, beside veriler.
    std::vector<std::string> ad;
    // Declared before the rows: the rows' toggles reach it while they go.
    SelectionOwners selection_owners;
    // The values texts of the rows and the selection, each read once.
    ParsedSets parsed_sets;
    // The agreement panel and the usage panel.
    platform::Panel soz_panel;
    platform::Panel use_panel;
    // The test list.
    platform::Dropdown testler;
    // The row template every data-set row is made from.
    RowTemplate deg_go;
    // The container of the rows.
    platform::Container<DataSetRow> deg_parent;
    // Each row's name field and values field, in row order.
    std::vector<platform::InputField*> textler;
    // The rows found when saved rows replace them all.
    std::vector<DataSetRow*> degs;
    // The number of the next row dekle makes ("group_<dsira>").
    std::int32_t dsira = 1;
    // The last result number.
    std::int32_t sira = 0;
    // The save confirmation.
    platform::TextLabel kayitadi;
    // The names of the saved row sets.
    platform::Dropdown Maindropdown;
    // The save name.
    std::string dad;
    // The sign test's reference median.
    platform::InputField singin;
    // The z test's reference mean and standard deviation.
    platform::InputField zm, zv;
    // The significance level.
    platform::Dropdown alfa;
    // A result panel that several tests show.
    platform::Panel sonuc_paneli{false};
    // The two-by-two table's cells: A true, A false, B true, B false.
    platform::InputField at, af, bt, bf;
    // Every test of the test list, for the layout's test section.
    std::vector<TestEntry> tests;

    // The draft of the rows from an earlier run, offered at set-up.
    platform::Panel draft_panel{false};
    platform::TextLabel draft_question;
    // Asked before a save replaces the data sets saved under a name.
    platform::Panel replace_panel{false};
    platform::TextLabel replace_question;
    // The save control: usable while the save name holds more than blanks.
    platform::Button save_control;
    // Why the saved-names list stays empty until the agreement is accepted.
    platform::TextLabel saved_names_note;
    // What the last import of a comma-separated file came to.
    platform::TextLabel import_note;
    // The saved reports, newest first, and the one opened.
    platform::Dropdown saved_reports;
    platform::TextLabel opened_report;
    // Under a test's run control and under run-all's, never in the report:
    // why the last run left no report (the reason the diagnostic log gets),
    // or which tests of the last run-all did not run and where it stopped.
    // Emptied when a run starts.
    platform::TextLabel run_note;
    platform::TextLabel run_all_note;
    RunNotes run_notes{run_note, run_all_note};
    // Under the run control of the test shown: what it needs when the
    // selection does not fit it; empty when it fits.
    platform::TextLabel selection_needs;
    // The last run's results line in the screen's language, with the warning
    // above it and the note under it; empty while no style was given (the
    // command line) or for a run without one (the descriptive statistics).
    platform::TextLabel results_line, results_warning, results_note;
    // The deleted rows and cleared reports that can still be taken back,
    // and the bar that offers the newest: its line, and a count that moves
    // with each offer, so that the bar stays its full time after each.
    UndoStack undo_steps;
    platform::Panel undo_panel{false};
    platform::TextLabel undo_message;
    std::int32_t undo_offers = 0;
    // The words of that note and of each test's `needs` in the screen's
    // language (give_needs_words); the English of texts.h while not given.
    std::vector<std::string> needs_words;
    // The draft's and the replace question in the screen's language
    // (give_question_words), "{0}" the save name; the English of texts.h
    // while empty.
    std::string draft_words;
    std::string replace_words;

    // Screen set-up, when the workbench screen opens.
    void setup();
    // Once per frame: the save control and the draft follow the screen.
    void frame_end();
    // Brings selection_needs up to date with the selection and the test shown.
    void explain_selection();
    // The screen's words for what a test of one, of two, of two or more, of
    // one or more and of one or two data sets needs, and the sentence of the
    // note around them ({0} the need, {1} the count selected): the tests'
    // needs and the note take them.
    void give_needs_words(std::string one, std::string two, std::string two_or_more,
                          std::string one_or_more, std::string one_or_two, std::string sentence);
    // The screen's words for the draft's and the replace question; a
    // question showing takes them at once.
    void give_question_words(std::string draft, std::string replace);

    // Adds a row.
    void dekle();
    // Fills the test list.
    void listelea();
    // Shows the panel of the test chosen in testler.
    void test_sec();
    // For the test whose panel shows: selects the rows holding values when
    // they are as many as it takes (see rows_to_select), as the screen does
    // when a test is chosen and as values are typed.
    void select_fitting_rows();
    // Hides every test panel.
    void pgizle();
    // Empties the result text.
    void sonucsil();
    // Writes the second selected set's values and name to deneme.
    void ilkyaz();

    // A line break, `on`, a space and the value at four places.
    std::string yuvarlayaz(std::string_view on, double degerim) const;
    // The numbers of a values text, and its tokens that are none.
    static std::vector<double> veri_hizli(std::string_view metin);
    static std::vector<std::string> missing_hizli(std::string_view metin);

    // Verdicts at the level selected in alfa: of a difference, of a
    // relation, of normality.
    std::string testyorumk(double p) const;
    std::string testyorumi(double p) const;
    std::string testyorumn(double p) const;

    // Runners. Each appends its report (or its message) to sonuc. They are
    // operations without arguments for the screen; the status they return
    // serves the run-all sequence and the command-line workbench.
    RunStatus Descriptivestatistics();

    // One-sample tests.
    RunStatus ZTest();
    RunStatus SignTest();
    RunStatus KolmogorovSmirnovTest();

    // Two-sample comparisons.
    RunStatus StudentTTest();
    RunStatus MannWhitneyTest();
    RunStatus PairedStudentTTest();
    RunStatus WilcoxonSignedRankTest();

    // Several-sample comparisons.
    RunStatus OneWayAnovaTest();
    RunStatus KruskalWallisTest();

    // Correlation tests and simple linear regression.
    RunStatus PearsonRTest();
    RunStatus SpearmanRhoTest();
    RunStatus KendallTauTest();
    RunStatus LinearRegression();

    // The run-all sequence.
    RunStatus tum();
    // The same, telling `progress` of each runner done; asked to stop, it
    // ends before the next runner.
    RunStatus tum_with_progress(RunProgress& progress);

    // Data-set and result storage. Saves the rows under the save name (dad).
    StorageStatus yazilankaydet();
    // Saves the rows and the table's cells under `dosyaad`.
    StorageStatus otokaydet2(std::string_view dosyaad);
    // Fills Maindropdown from the names file.
    void listele();
    // listele, saying whether the names file could be read.
    StorageStatus refresh_list();
    // Reopens the rows saved under the name chosen in Maindropdown.
    void secileniac();
    // Reopens the rows and the table's cells saved under `dosyaad`; otoac2e
    // leaves the cells as they are. True when the data-set file was there to
    // read.
    bool otoac2(std::string_view dosyaad);
    bool otoac2e(std::string_view dosyaad);
    // How the data-set file of the last otoac2 or otoac2e read.
    platform::ReadResult::Status last_open_status() const {
        return saved_sets_.last_open_status();
    }
    // Whether the last otoac2 or otoac2e found the folder locked by another
    // process past the wait, and so opened nothing.
    bool last_open_busy() const { return saved_sets_.last_open_busy(); }
    // A cell file that the last otoac2 found but could not read (unreadable
    // or too large): its cell and the ones after it kept their texts.
    const std::optional<CellProblem>& last_cell_problem() const {
        return saved_sets_.last_cell_problem();
    }
    // Why the last open was refused for want of memory; empty when it was not.
    const std::string& last_open_refusal() const { return saved_sets_.last_open_refusal(); }
    // Removes every row.
    void otoac2dialog();
    // Saves the result text under the next result number.
    StorageStatus sonuckaydet();
    // Advances the result counter and returns the new number.
    std::int32_t siraal();
    // Records the accepted agreement.
    StorageStatus sozlesme_kayit();
    // Writes the rows' numbers to the sheet; `dosyaad` is not used.
    StorageStatus otokaydet2e(std::string_view dosyaad);
    // Writes a sample sheet.
    StorageStatus excelicerik();
    // Writes a three-line sample file; ac reads it back.
    StorageStatus kaydet();
    void ac();
    // Why dosyaad cannot be saved under; nullopt when it can.
    std::optional<std::string> save_name_problem(std::string_view dosyaad) const;
    // Why the rows cannot be saved as they stand (the label's whole text);
    // nullopt when they can.
    std::optional<std::string> row_text_problem() const;

    // The two-by-two table's chi-square.
    RunStatus Ki_kare();

    // The draft offered at set-up: take its rows, or throw it away.
    void restore_draft();
    void discard_draft();
    // The answer to the replace question.
    StorageStatus replace_confirmed();
    void replace_cancelled();
    // Writes the rows' numbers to the sheet and says where it went.
    StorageStatus export_sheet();
    void open_data_folder();

    // Removes the row at `index` (in row order); the other rows keep their
    // names, and a selected row's entry leaves the selection.
    void delete_row(std::int32_t index);
    // The clear control: empties the result text as sonucsil does, keeping
    // what it held for undo.
    void clear_report();
    // Takes back the newest deletion or clearing still kept.
    void undo();
    // The bar's time is up; what it offered can still be taken back.
    void hide_undo();
    // One row per column of a comma-separated file; false (and the reason in
    // import_note) when nothing could be read from it.
    bool import_sheet(std::string_view file_name, std::string_view text);
    // The same for a file read already (read_sheet_columns), away from the
    // screen's thread perhaps.
    bool take_sheet(std::string_view file_name, SheetColumns&& sheet);
    // The file chosen for import could not be opened at all.
    void import_unreadable(std::string_view file_name);
    // The cells copied from a spreadsheet, as an import of the clipboard's
    // text: one data set per column, named from a header row when there is one.
    bool paste_sets();

    void list_reports();
    // Shows the report chosen in saved_reports; false when it is not there.
    bool open_report();
    // The whole result text to the clipboard.
    void copy_report();
    // The screen's way of writing the results line: its text table's
    // "apa_line" record, the fields joined by "@" (no field holds one).
    void give_results_style(std::string fields);
    void copy_results_line();
    // The style given last; none while none was (the command line).
    const std::optional<ApaStyle>& results_style() const { return results_style_; }
    // The first effect size the results line states, as its line computed
    // it; none when it states none. In step with the last run.
    const std::optional<ApaLine::Effect>& results_effect() {
        follow_results_line();
        return results_effect_;
    }

    // A row's name or values changed, or rows came or went.
    void rows_edited() { draft_stale_ = true; }
    // The selection text rebuilt from ad, after a selected row's name changed.
    void rebuild_selection_text();

    // The test panels in the order of the test list.
    std::vector<platform::Panel*> test_panels();
    // The panel of a test of the test list ("StudentTTest_panel"), by its
    // registered name or by its place in the list; null for no such test.
    platform::Panel* test_panel(std::string_view name);
    platform::Panel& test_panel_at(std::size_t position) { return test_panel_table_[position]; }
    // A test's typed value and the line under it (what it needs, or why it
    // cannot be read), by its place among every test's typed values (see
    // typed_inputs).
    platform::InputField& typed_field(std::size_t position) { return *typed_fields_[position]; }
    platform::TextLabel& typed_note(std::size_t position) { return typed_notes_[position]; }

    const platform::ScreenContext& context() const { return context_; }

    // The data sets, each a column under its name, as a workbook or as
    // comma-separated text in the data folder, named by the save name (or
    // "data_sets" while it is blank); kayitadi says where the file went.
    StorageStatus export_sets_xlsx();
    StorageStatus export_sets_csv();
    // Whether export_sets_csv writes semicolons and decimal commas rather
    // than the standard commas and decimal points.
    platform::Toggle csv_in_culture;
    // Shown where the device's culture writes decimal commas: only there
    // does csv_in_culture change the file.
    platform::Panel csv_culture_choice{false};

  private:
    // The file an export of that extension goes to; nullopt (after telling
    // why) when the save name cannot be a file's.
    std::optional<std::string> export_file(std::string_view extension);
    StorageStatus write_export(const std::string& file, std::string_view bytes);

    void remove_all_rows();
    // otoac2 (with the cells) and otoac2e (without).
    bool open_under_lock(std::string_view dosyaad, bool with_cells);
    // The path of a values file that changed since it was mapped, among the
    // rows' texts; nullopt when none did.
    std::optional<std::string> changed_source() const;

    DataSetRow& make_row(std::string name, std::string values);
    DataSetRow& insert_row(std::size_t position, std::string name,
                           const platform::SharedText& values);
    void remove_row(std::size_t position);
    std::optional<std::size_t> own_entry(const sayvever& row) const;
    void remove_own_entry(const sayvever& row);
    DeletedRow row_as_it_stands(std::size_t position) const;
    void restore_row(DeletedRow step);
    void restore_report(ClearedReport step);
    void offer_undo(std::string message);
    void watch_typed_values();
    void explain_typed_values();
    void explain_saved_names();
    void follow_save_name();
    bool restore_kept_state();
    WorkbenchState kept_state();
    void offer_draft();
    void write_draft();
    StorageStatus save_and_confirm(const std::string& name);
    StorageStatus save_confirmed(const std::string& name);

    platform::ScreenContext& context_;
    // The folder's files, by what they keep; their refusals show in kayitadi.
    FolderWrites folder_writes_{context_, kayitadi};
    SavedSets saved_sets_{context_, folder_writes_};
    ResultFiles result_files_{context_, folder_writes_};
    // One panel for each test, in the order of the test list: the tests'
    // definitions name them, so a test adds none here.
    std::deque<platform::Panel> test_panel_table_;
    // The typed values that are no members of their own, and where each
    // typed value is, in the order of typed_inputs; the notes under them.
    std::deque<platform::InputField> typed_field_table_;
    std::vector<platform::InputField*> typed_fields_;
    std::deque<platform::TextLabel> typed_notes_;
    // Keeps the results line in step with the last run (follow_results_line).
    void follow_results_line();
    std::optional<ApaStyle> results_style_;
    std::optional<ApaLine::Effect> results_effect_;
    static constexpr std::size_t kNoLineShown = static_cast<std::size_t>(-1);
    std::size_t results_shown_for_ = 0;
    bool draft_stale_ = false;
    int frames_since_draft_ = 0;
    std::optional<std::string> pending_save_;
    // Shows the question before a save replaces the sets saved under `name`.
    void ask_replace(const std::string& name);
};

}  // namespace workbench
