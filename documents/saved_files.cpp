/*
 * Saves byte arrays through QSaveFile and reports failure as a message, with an empty optional for
 * success; the folder writer hands its files one by one to the single-file writer.
 */
#include "saved_files.h"

#include <QDir>
#include <QSaveFile>

#include "texts.h"

namespace documents {

std::optional<std::string> write_whole_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const auto refused = [&] {
        return std::string(texts::kCannotWrite) + path.toStdString() + ": " +
               file.errorString().toStdString();
    };
    if (!file.open(QIODevice::WriteOnly)) return refused();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return refused();
    }
    // Nothing appears at the path before this commit, and an error in the final rename surfaces
    // only here.
    if (!file.commit()) return refused();
    return std::nullopt;
}

std::optional<std::string> write_into_folder(
    const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files) {
    if (!QDir().mkpath(folder)) return std::string(texts::kCannotMakeFolder) + folder.toStdString();
    const QDir dir(folder);
    for (const auto& [name, bytes] : files) {
        // Files committed before a refusal stay in the folder.
        if (std::optional<std::string> refused = write_whole_file(dir.filePath(name), bytes))
            return refused;
    }
    return std::nullopt;
}

}  // namespace documents
