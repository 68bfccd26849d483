#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/screen_context.h"
#include "workbench/data_set_row.h"
#include "workbench/parsed_sets.h"
#include "workbench/selection_owners.h"

namespace workbench {

// How a runner ended. A failed run (refused data, an unreadable typed value,
// unequal paired sizes) also ends the run-all sequence; a count message does
// not.
enum class RunStatus { Completed, Failed };

// What became of a storage operation. The screen ignores it (the
// confirmation label says what the user needs to know); the command-line
// workbench turns it into a message and an exit status.
enum class StorageStatus {
    Done,
    NothingToSave,    // no rows: nothing written
    NameRefused,      // the save name cannot be a file name: nothing written
    TextRefused,      // a row's text cannot be kept by the file: nothing written
    WriteFailed,      // a write failed; nothing of that save was changed
    NotListed,        // saved, but there is no names file to list it in
    NamesUnreadable,  // the names file is there but cannot be read: nothing written
    FolderBusy,       // another process held the folder's lock too long: nothing written
    CounterAtEnd,     // no result number is left: nothing written
    Asked,            // the name is saved already: nothing written until the
                      // replace question is answered
};

struct WorkbenchState;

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
    // How many selected data sets the test takes, in words and as a range
    // (most_sets -1: no upper bound); empty and 0 for a test of typed values.
    std::string needs;
    std::int32_t fewest_sets = 0;
    std::int32_t most_sets = 0;
    platform::Panel* panel = nullptr;
    std::vector<TypedInputEntry> inputs;
    kod* workbench = nullptr;
    RunStatus (kod::*runs)() = nullptr;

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

    platform::TextLabel sonuc;
    // Beside the report, never in it: for each run since the result text was
    // last emptied, where p came from and how ties were ranked.
    platform::TextLabel method_text;
    // The runner of the last completed test run ("" before one and after
    // sonucsil): the plots beside the report follow it.
    std::string last_run;
    platform::TextLabel deneme;
    platform::TextLabel secim_kutusu;
    platform::TextLabel u1, u2;
    std::vector<platform::SharedText> veriler;
    std::vector<std::string> ad;
    // Declared before the rows: the rows' toggles reach it while they go.
    SelectionOwners selection_owners;
    // The values texts of the rows and the selection, each read once.
    ParsedSets parsed_sets;
    platform::Panel soz_panel;
    platform::Panel use_panel;
    platform::Dropdown testler;
    platform::Panel DescriptiveStatistics_panel{false}, KolmogorovSmirnovTest_panel{false},
        ZTest_panel{false}, sign_panel{false}, StudentTTest_panel{false},
        PairedStudentTTest_panel{false}, OneWayAnovaTest_panel{false}, MannWhitneyTest_panel{false},
        WilcoxonSignedRankTest_panel{false}, KruskalWallisTest_panel{false},
        PearsonRTest_panel{false}, SpearmanRhoTest_panel{false}, KendallTauTest_panel{false},
        LinearRegression_panel{false}, ki_kare_panel{false};
    RowTemplate deg_go;
    platform::Container<DataSetRow> deg_parent;
    std::vector<platform::InputField*> textler;
    std::vector<DataSetRow*> degs;
    std::int32_t dsira = 1;
    std::int32_t sira = 0;
    platform::TextLabel kayitadi;
    platform::Dropdown Maindropdown;
    std::string dad;
    platform::InputField singin;
    platform::InputField zm, zv;
    platform::Dropdown alfa;
    platform::Panel sonuc_paneli{false};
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
    // Under each typed value: what it needs, or why it cannot be read.
    platform::TextLabel singin_note, zm_note, zv_note, at_note, af_note, bt_note, bf_note;
    // What the last import of a comma-separated file came to.
    platform::TextLabel import_note;
    // The saved reports, newest first, and the one opened.
    platform::Dropdown saved_reports;
    platform::TextLabel opened_report;

    // Screen set-up, when the workbench screen opens.
    void setup();
    // Once per frame: the save control and the draft follow the screen.
    void frame_end();

    void dekle();
    void listelea();
    void test_sec();
    void pgizle();
    void sonucsil();
    void ilkyaz();

    std::string yuvarlayaz(std::string_view on, double degerim) const;
    static std::vector<double> veri_hizli(std::string_view metin);
    static std::vector<std::string> missing_hizli(std::string_view metin);

    // Verdicts at the level selected in alfa.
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

    // Data-set and result storage.
    StorageStatus yazilankaydet();
    StorageStatus otokaydet2(std::string_view dosyaad);
    void listele();
    // listele, saying whether the names file could be read.
    StorageStatus refresh_list();
    void secileniac();
    // True when the data-set file was there to read.
    bool otoac2(std::string_view dosyaad);
    bool otoac2e(std::string_view dosyaad);
    // How the data-set file of the last otoac2 or otoac2e read.
    platform::ReadResult::Status last_open_status() const { return last_open_; }
    // Why the last open was refused for want of memory; empty when it was not.
    const std::string& last_open_refusal() const { return last_open_refusal_; }
    void otoac2dialog();
    StorageStatus sonuckaydet();
    std::int32_t siraal();
    StorageStatus sozlesme_kayit();
    StorageStatus otokaydet2e(std::string_view dosyaad);
    StorageStatus excelicerik();
    StorageStatus kaydet();
    void ac();
    // Why dosyaad cannot be saved under; nullopt when it can.
    std::optional<std::string> save_name_problem(std::string_view dosyaad) const;
    // Why the rows cannot be saved as they stand (the label's whole text);
    // nullopt when they can.
    std::optional<std::string> row_text_problem() const;

    // The two-by-two chi-square.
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
    // One row per column of a comma-separated file; false (and the reason in
    // import_note) when nothing could be read from it.
    bool import_sheet(std::string_view file_name, std::string_view text);
    // The file chosen for import could not be opened at all.
    void import_unreadable(std::string_view file_name);

    void list_reports();
    // Shows the report chosen in saved_reports; false when it is not there.
    bool open_report();
    // The whole result text to the clipboard.
    void copy_report();

    // A row's name or values changed, or rows came or went.
    void rows_edited() { draft_stale_ = true; }
    // The selection text rebuilt from ad, after a selected row's name changed.
    void rebuild_selection_text();

    // The 15 test panels in the order of the test list.
    std::vector<platform::Panel*> test_panels();

    const platform::ScreenContext& context() const { return context_; }

  private:
    // Data-set and result storage.
    bool write_file(std::string_view name, std::string_view text);
    bool replace_rows(std::string_view dosyaad);
    // Logs and keeps the message, and true, when the device has less memory
    // free than opening the data-set file `name` of `size` bytes needs.
    bool refuse_open(const std::string& name, std::uintmax_t size, std::uintmax_t need);
    void remove_all_rows();
    void restore_cells(std::string_view dosyaad);
    StorageStatus refuse(StorageStatus status, std::string label);
    StorageStatus lock_refused(platform::LockStatus status);
    StorageStatus save_rows(std::string_view dosyaad, const std::string& rows_text);
    StorageStatus save_result_under_lock();

    DataSetRow& make_row(std::string name, std::string values);
    void remove_own_entry(const sayvever& row);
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
    bool names_saved_set(std::string_view dosyaad) const;

    platform::ScreenContext& context_;
    platform::ReadResult::Status last_open_ = platform::ReadResult::Status::Absent;
    std::string last_open_refusal_;
    bool draft_stale_ = false;
    int frames_since_draft_ = 0;
    std::optional<std::string> pending_save_;
};

}  // namespace workbench
