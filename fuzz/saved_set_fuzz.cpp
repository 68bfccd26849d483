#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "memory_workbench.h"
#include "platform/text.h"

// Rows and cells from any text (a line each: the four cells af, at, bf, bt,
// then name and values of every row), saved and reopened on a fresh screen:
// the same rows and cells come back, or the save is refused and nothing is
// written. The one change a reopened set may show is the one the file form
// has: white space before the first name and after the last values goes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parts = fuzzing::lines(text, 4 + 2 * 8);
    if (parts.size() < 6) return 0;

    fuzzing::MemoryWorkbench first;
    workbench::kod& saver = first.kod();
    platform::MemoryFiles& files = first.platform().files;
    saver.sozlesme_kayit();
    platform::InputField* cells[] = {&saver.af, &saver.at, &saver.bf, &saver.bt};
    for (std::size_t i = 0; i < 4; ++i) cells[i]->set_text(std::string(parts[i]));
    saver.otoac2dialog();
    std::vector<std::string> fields;
    for (std::size_t i = 4; i + 1 < parts.size(); i += 2) {
        saver.dekle();
        auto& row = saver.deg_parent.at(saver.deg_parent.size() - 1);
        row.fields.ad.set_text(std::string(parts[i]));
        row.fields.veri.set_text(std::string(parts[i + 1]));
        fields.emplace_back(parts[i]);
        fields.emplace_back(parts[i + 1]);
    }
    const std::size_t written_before = files.written().size();
    workbench::StorageStatus status = saver.otokaydet2("s");
    if (status == workbench::StorageStatus::TextRefused) {
        bool separator = false;
        for (const std::string& field : fields)
            separator = separator || field.find('@') != std::string::npos;
        if (!separator || files.written().size() != written_before) std::abort();
        return 0;
    }
    if (status != workbench::StorageStatus::Done) std::abort();

    fuzzing::MemoryWorkbench second;
    for (const std::string& name : files.list_names())
        second.platform().files.write_text(name, *files.read_text(name));
    workbench::kod& opener = second.kod();
    if (!opener.otoac2("s")) std::abort();
    fields.front() = std::string(platform::trim_start(fields.front()));
    fields.back() = std::string(platform::trim_end(fields.back()));
    if (opener.textler.size() != fields.size()) std::abort();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (opener.textler[i]->text() != fields[i]) std::abort();
    }
    platform::InputField* reopened[] = {&opener.af, &opener.at, &opener.bf, &opener.bt};
    for (std::size_t i = 0; i < 4; ++i) {
        if (reopened[i]->text() != parts[i]) std::abort();
    }
    return 0;
}
