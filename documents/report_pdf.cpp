#include "report_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <string_view>

#include "fonts.h"

namespace documents {
namespace {

// Dots per inch of the PDF's coordinates: fine enough that text and lines
// stand where they are meant, the drawing stays vectors at any size.
constexpr int kResolution = 300;
constexpr double kMarginMillimetres = 18;
constexpr double kPlotsHeadingPoints = 22;

QString escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString heading(const std::string& text) {
    return QStringLiteral("<h3>") + escaped(text) + QStringLiteral("</h3>");
}

// Kept as typed: its line breaks and its runs of spaces line the figures up.
QString monospace(std::string_view text) {
    return QStringLiteral(
               "<p style=\"white-space: pre-wrap; font-family: 'Noto Sans Mono', 'Noto Sans Mono "
               "CJK SC'; "
               "font-size: 9pt;\">") +
           escaped(text) + QStringLiteral("</p>");
}

QString paragraph(std::string_view text) {
    return QStringLiteral("<p style=\"white-space: pre-wrap;\">") + escaped(text) +
           QStringLiteral("</p>");
}

// Where the last line of the text ends on its last page. A line that the
// page break moved down stands at its new place; the block around it may
// not say so.
double text_end_on_last_page(QTextDocument& document, double page_height) {
    double bottom = 0;
    for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0) continue;
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        const QRectF frame = document.documentLayout()->blockBoundingRect(block);
        bottom = frame.top() + last.y() + last.height();
        break;
    }
    const double pages_before = static_cast<double>(document.pageCount() - 1);
    return bottom - pages_before * page_height;
}

// The heading over the plots, drawn with the first of them so that the two
// stay on one page.
void paint_plots_heading(QPainter& painter, const QString& text, const QRectF& area) {
    painter.save();
    QFont font = document_font();
    font.setPixelSize(static_cast<int>(area.height() * 0.6));
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, area.height() * 0.002);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

// Any letter spacing turns ligatures off: a reader copying "significant"
// from the PDF gets its letters, not the one glyph "ﬁ".
void without_ligatures(QTextDocument& document) {
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(0.1);
    all.mergeCharFormat(spaced);
}

}  // namespace

QString report_html(const ReportContent& content) {
    const DocumentWords& words = content.words;
    QString html = QStringLiteral("<h2>") + escaped(words.title) + QStringLiteral("</h2>");
    std::string names;
    for (const std::string& name : content.data_sets) names += (names.empty() ? "" : ", ") + name;
    html += QStringLiteral("<p><b>") + escaped(words.data_sets) + QStringLiteral(":</b> ") +
            escaped(names.empty() ? words.no_data_sets : names) + QStringLiteral("</p>");
    QString date = content.date.toString(Qt::ISODate);
    if (!content.local_date.empty())
        date += QStringLiteral(" (") + escaped(content.local_date) + ')';
    html += QStringLiteral("<p><b>") + escaped(words.date) + QStringLiteral(":</b> ") + date +
            QStringLiteral("</p>");
    html += heading(words.report) + monospace(content.report);
    if (!content.method.empty()) html += heading(words.method) + paragraph(content.method);
    if (content.results_line) {
        html += heading(words.results_line);
        if (!content.results_line->warning.empty())
            html += paragraph(content.results_line->warning);
        html += paragraph(content.results_line->line);
        if (!content.results_line->note.empty()) html += paragraph(content.results_line->note);
    }
    return html;
}

QByteArray report_pdf(const ReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    writer.setTitle(QString::fromStdString(content.words.title));
    writer.setCreator(QStringLiteral("Hypotest"));
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(kResolution).size());

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    QFont font = document_font();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // The plots under the text start at the page's margin; so does the text.
    document.setDocumentMargin(0);
    document.setPageSize(page.size());
    document.setHtml(report_html(content));
    without_ligatures(document);

    QPainter painter(&writer);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        painter.save();
        const double top = page.height() * i;
        painter.translate(0, -top);
        document.drawContents(&painter, QRectF(0, top, page.width(), page.height()));
        painter.restore();
    }

    double y = text_end_on_last_page(document, page.height());
    for (std::size_t i = 0; i < content.figures.size(); ++i) {
        const QSizeF size = titled_size(content.figures[i]);
        const double unit = page.width() / size.width();
        const double heading = i == 0 ? kPlotsHeadingPoints * unit : 0;
        const double gap = (i == 0 ? 8 : 12) * unit;
        const double height = size.height() * unit;
        if (y + gap + heading + height > page.height() && y > 0) {
            writer.newPage();
            y = 0;
        } else {
            y += gap;
        }
        if (i == 0) {
            paint_plots_heading(painter, QString::fromStdString(content.words.plots),
                                QRectF(0, y, page.width(), heading));
            y += heading;
        }
        paint_titled(painter, content.figures[i], QRectF(0, y, page.width(), height), unit);
        y += height;
    }
    painter.end();
    return bytes;
}

}  // namespace documents
