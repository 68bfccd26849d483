#include <string>
#include <vector>

#include "platform/text.h"
#include "workbench/data_sets_csv.h"
#include "workbench/data_sets_workbook.h"
#include "workbench/kod.h"
#include "workbench/result_files.h"
#include "workbench/texts.h"

// The data sets out of the app: every row a column under its name, in a
// workbook or in comma-separated text, beside the sheet of the rows' numbers.
namespace workbench {
namespace {

std::vector<ExportColumn> export_columns(const std::vector<platform::InputField*>& fields) {
    std::vector<ExportColumn> columns;
    columns.reserve(fields.size() / 2);
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        columns.push_back({fields[i]->text(), fields[i + 1]->shared_text().view()});
    return columns;
}

}  // namespace

StorageStatus kod::export_sets_xlsx() {
    if (textler.empty())
        return folder_writes_.refuse(StorageStatus::NothingToSave,
                                     std::string(texts::kNoSetsToExport));
    const std::optional<std::string> file = export_file(texts::kWorkbookExtension);
    if (!file) return StorageStatus::NameRefused;
    DataSetsWorkbook workbook =
        data_sets_workbook(export_columns(textler), texts::kWorkbookSheetName);
    if (!workbook.problem.empty())
        return folder_writes_.refuse(StorageStatus::TextRefused, std::move(workbook.problem));
    return write_export(*file, workbook.bytes);
}

StorageStatus kod::export_sets_csv() {
    if (textler.empty())
        return folder_writes_.refuse(StorageStatus::NothingToSave,
                                     std::string(texts::kNoSetsToExport));
    const std::optional<std::string> file = export_file(texts::kCsvExtension);
    if (!file) return StorageStatus::NameRefused;
    const std::string text =
        data_sets_csv(export_columns(textler), csv_form(context_.culture, csv_in_culture.is_on()));
    return write_export(*file, text);
}

// The save name the user typed names the export too, under the same rules
// as a save; a blank one gives the fixed name.
std::optional<std::string> kod::export_file(std::string_view extension) {
    if (platform::trim(dad).empty())
        return std::string(texts::kExportDefaultName) + std::string(extension);
    if (auto problem = save_name_problem(dad)) {
        (void)folder_writes_.refuse(StorageStatus::NameRefused,
                                    std::string(texts::kNameRefusedPrefix) + *problem +
                                        std::string(texts::kNameRefusedSuffix));
        return std::nullopt;
    }
    std::string file = dad + std::string(extension);
    // The sheet of the rows' numbers keeps its own file.
    if (same_file(file, texts::kSheetFile)) {
        (void)folder_writes_.refuse(StorageStatus::NameRefused,
                                    std::string(texts::kExportOverSheet));
        return std::nullopt;
    }
    return file;
}

// The values were read whole from their texts just now; a values file
// written to in the meantime may have given part old, part new.
StorageStatus kod::write_export(const std::string& file, std::string_view bytes) {
    if (auto changed = changed_source()) {
        return folder_writes_.refuse(StorageStatus::SourceChanged,
                                     std::string(texts::kSourceChangedStart) + *changed +
                                         std::string(texts::kSourceChangedEnd));
    }
    if (!folder_writes_.write_file(file, bytes)) return StorageStatus::WriteFailed;
    kayitadi.set_text(std::string(texts::kSetsExportedStart) + file +
                      std::string(texts::kSetsExportedEnd) + std::string(texts::kLineBreak) +
                      context_.data_folder.path());
    return StorageStatus::Done;
}

}  // namespace workbench
