#pragma once

#include <QByteArray>
#include <QString>

#include "report_content.h"

namespace documents {

// The document's text as rich text for QTextDocument: the title, the data
// sets' names, the date, the report in a monospace font, the method line,
// the results line and the heading of the plots that follow it.
QString report_html(const ReportContent& content);

// An A4 PDF of the content: its text laid out by QTextDocument, then each
// plot drawn as vectors, moved whole to a new page where the rest of the
// page cannot hold it. Needs a QGuiApplication (fonts).
QByteArray report_pdf(const ReportContent& content);

}  // namespace documents
