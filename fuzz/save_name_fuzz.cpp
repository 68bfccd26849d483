/*
 * Feeds arbitrary bytes as a save name to a workbench held in memory and aborts when the outcome
 * breaks the save rules. A report is saved first, so that one file already exists to collide with,
 * and the file names and write count are then noted as a baseline. The status of otokaydet2
 * decides which checks run against that baseline, those for a refusal or those for a finished
 * save.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "memory_workbench.h"
#include "workbench/saved_files.h"

// Any save name: refused with nothing written, or saved into exactly its
// five files (and the names list), none of which was there before, and
// listed as the last option.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string name(reinterpret_cast<const char*>(data), size);
    fuzzing::MemoryWorkbench screen;
    workbench::kod& kod = screen.kod();
    platform::MemoryFiles& files = screen.platform().files;
    kod.sozlesme_kayit();
    kod.sonuc.set_text("report");
    kod.sonuckaydet();  // results_1.txt
    const auto before = files.list_names();
    const std::size_t written_before = files.written().size();

    workbench::StorageStatus status = kod.otokaydet2(name);
    if (status == workbench::StorageStatus::NameRefused) {
        if (!kod.save_name_problem(name) || files.written().size() != written_before ||
            !kod.kayitadi.text().starts_with(workbench::texts::kNameRefusedPrefix))
            std::abort();
        return 0;
    }
    if (status != workbench::StorageStatus::Done || kod.save_name_problem(name)) std::abort();
    if (name.find_first_of("@#") != std::string::npos || name.find("..") != std::string::npos)
        std::abort();
    // Listed in the order the writes must happen, with the names list last, because the loop below
    // compares by position.
    const std::string expected[] = {name + "_af.txt", name + "_at.txt",
                                    name + "_bf.txt", name + "_bt.txt",
                                    name + ".txt",    std::string(workbench::texts::kNamesFile)};
    const auto& written = files.written();
    if (written.size() != written_before + 6) std::abort();
    for (std::size_t i = 0; i < 6; ++i) {
        if (written[written_before + i] != expected[i]) std::abort();
        bool existed = std::find(before.begin(), before.end(), expected[i]) != before.end();
        // Index 5 is the names list, which may exist already, so only the first five must be new.
        if (existed && i < 5) std::abort();  // a save never lands on another file
    }
    const auto& options = kod.Maindropdown.options();
    if (options.empty() || options.back() != name) std::abort();
    return 0;
}
