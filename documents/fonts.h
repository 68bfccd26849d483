#pragma once

#include <QFont>
#include <QStringList>

namespace documents {

// The documents' one typeface: Noto Sans, with the Chinese of the simplified
// Chinese face (not whichever CJK face fontconfig would pick first) and the
// Arabic of the Arabic face; the report's own monospace face likewise.
inline QFont document_font(bool monospace = false) {
    QFont font;
    font.setFamilies(monospace ? QStringList{"Noto Sans Mono", "Noto Sans Mono CJK SC"}
                               : QStringList{"Noto Sans", "Noto Sans CJK SC", "Noto Sans Arabic"});
    return font;
}

}  // namespace documents
