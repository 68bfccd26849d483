#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace documents {

// Writes the whole file at `path` or nothing: a temporary file beside it,
// then a rename over it, so a crash leaves the old file or none, never half
// of the new one. The reason, naming the path, when it cannot.
std::optional<std::string> write_whole_file(const QString& path, const QByteArray& bytes);

// Each named file into `folder`, made first if missing; stops at the first
// refusal and says why.
std::optional<std::string> write_into_folder(
    const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files);

}  // namespace documents
