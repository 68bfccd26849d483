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
};

// The analysis workbench: named data-set rows, their selection, the test
// list with its panels and the result text that the runners append to.
class kod {
  public:
    explicit kod(platform::ScreenContext& context);
    kod(const kod&) = delete;
    kod& operator=(const kod&) = delete;

    platform::TextLabel sonuc;
    platform::TextLabel deneme;
    platform::TextLabel secim_kutusu;
    platform::TextLabel u1, u2;
    std::vector<std::string> veriler;
    std::vector<std::string> ad;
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

    // Screen set-up, when the workbench screen opens.
    void setup();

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

    // The 15 test panels in the order of the test list.
    std::vector<platform::Panel*> test_panels();

    const platform::ScreenContext& context() const { return context_; }

  private:
    // Data-set and result storage.
    bool write_file(std::string_view name, std::string_view text);
    bool replace_rows(std::string_view dosyaad);
    void remove_all_rows();
    void restore_cells(std::string_view dosyaad);
    StorageStatus refuse(StorageStatus status, std::string label);
    StorageStatus lock_refused(platform::LockStatus status);
    StorageStatus save_rows(std::string_view dosyaad, const std::string& rows_text);
    StorageStatus save_result_under_lock();

    platform::ScreenContext& context_;
    platform::ReadResult::Status last_open_ = platform::ReadResult::Status::Absent;
};

}  // namespace workbench
