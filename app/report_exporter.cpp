/*
 * Turns the report that the workbench shows into files or clipboard content. An export finds the
 * workbench through the behaviour bridge, stops if there is no report text, gathers the content in
 * the screen's language, renders it to bytes and hands named files to write(). The outcome ends in
 * tell(), which updates the note and file list together. The helpers that pick numbers and write
 * files rely on the caller having checked that the workbench exists.
 */
#include "report_exporter.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "guide/languages.h"
#include "language.h"
#include "platform/files.h"
#include "plot_pictures.h"
#include "report_content.h"
#include "report_pdf.h"
#include "report_table.h"
#include "texts.h"
#include "workbench/kod.h"

namespace app {
namespace {

// The screen's language's caption of the record, or the English default
// where it has none (a host without the language object).
std::string caption_or(std::string_view key, const std::string& english) {
    // The language object is only borrowed here and is not deleted. A key such as "saved" is
    // looked up as "report_exports.saved", and an empty caption counts as none.
    const Language* language = Language::create(nullptr, nullptr);
    if (!language) return english;
    const QString caption = language->caption("report_exports." + std::string(key));
    return caption.isEmpty() ? english : caption.toStdString();
}

QString caption_text(std::string_view key, std::string_view english) {
    return QString::fromStdString(caption_or(key, std::string(english)));
}

// Each row ties a caption key to the field it fills. The field's own starting value is passed as
// the fallback, so a word without a caption keeps its default. A new word needs a row here, or it
// stays untranslated.
documents::DocumentWords screen_words() {
    documents::DocumentWords words;
    const std::pair<std::string_view, std::string*> fields[] = {
        {"doc_title", &words.title},         {"doc_data_sets", &words.data_sets},
        {"doc_date", &words.date},           {"doc_report", &words.report},
        {"doc_method", &words.method},       {"doc_results_line", &words.results_line},
        {"doc_plots", &words.plots},         {"doc_none", &words.no_data_sets},
        {"doc_histogram", &words.histogram}, {"doc_means", &words.means},
        {"doc_scatter", &words.scatter},     {"doc_table_bars", &words.table_bars},
        {"doc_profile", &words.profile},     {"doc_quantiles", &words.quantiles},
        {"doc_residuals", &words.residuals}, {"doc_probability", &words.probability},
    };
    for (const auto& [key, field] : fields) *field = caption_or(key, *field);
    return words;
}

// The date as the screen's language writes it in full.
std::string local_date(const QDate& date) {
    const Language* language = Language::create(nullptr, nullptr);
    const guide::LanguageRow* row = language ? guide::language_of(language->number()) : nullptr;
    if (!row) return {};
    // The locale comes from the screen's language and not from the device, so the date agrees with
    // the words around it when the two differ.
    const QLocale locale(QString::fromUtf8(row->code.data(), qsizetype(row->code.size())));
    return locale.toString(date, QLocale::LongFormat).toStdString();
}

// Takes the line as it stands on the screen, with its warning and note, rather than working it out
// again. An empty line gives nullopt.
std::optional<workbench::ApaLine> shown_results_line(const workbench::kod& workbench) {
    if (workbench.results_line.text().empty()) return std::nullopt;
    return workbench::ApaLine{workbench.results_line.text(), workbench.results_warning.text(),
                              workbench.results_note.text(), std::nullopt};
}

documents::ReportContent content_of(const workbench::kod& workbench) {
    documents::ReportContent content =
        documents::report_content(workbench, shown_results_line(workbench), screen_words());
    // Derived from the date already in the content, so both forms name the same day even if
    // midnight passes during the export.
    content.local_date = local_date(content.date);
    return content;
}

// The size is passed on because PDF and PNG data contain zero bytes, at which a plain C string
// would end.
std::string bytes_of(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

ReportExporter::ReportExporter(QObject* parent) : QObject(parent) {}

void ReportExporter::setBehaviour(BehaviourBridge* behaviour) {
    // Setting the same bridge again emits nothing, so bindings on it are not run for no reason.
    if (behaviour_ == behaviour) return;
    behaviour_ = behaviour;
    emit behaviourChanged();
}

workbench::kod* ReportExporter::workbench() const {
    if (!behaviour_) return nullptr;
    const platform::ObjectRef ref = behaviour_->object();
    // The cast below checks nothing at run time; the class name compared here is what makes it
    // valid. A bridge that is gone or has no object gives nullptr, which each export turns into
    // false.
    if (!ref.info || !ref.object || ref.info->name != "kod") return nullptr;
    return static_cast<workbench::kod*>(ref.object);
}

bool ReportExporter::exportPdf() {
    const workbench::kod* bench = workbench();
    // Without a report this returns false and leaves the previous note and files as they are.
    if (!bench || bench->sonuc.text().empty()) return false;
    // The inner pattern goes in with its %1 unfilled, for free_number to try. With report_1.pdf
    // and report_2.pdf in the folder it returns 3, and the file becomes report_3.pdf.
    const QString name =
        QStringLiteral("report_%1.pdf").arg(free_number(QStringLiteral("report_%1.pdf")));
    return write({{name.toStdString(), bytes_of(documents::report_pdf(content_of(*bench)))}});
}

bool ReportExporter::exportPng() {
    return export_pictures(Pictures::Png);
}

bool ReportExporter::exportSvg() {
    return export_pictures(Pictures::Svg);
}

bool ReportExporter::export_pictures(Pictures kind) {
    const workbench::kod* bench = workbench();
    if (!bench || bench->sonuc.text().empty()) return false;
    const documents::ReportContent content = content_of(*bench);
    if (content.figures.empty()) {
        tell(caption_text("no_plots", documents::texts::kNoPlots));
        return false;
    }
    const bool png = kind == Pictures::Png;
    // One number for the whole set: plots_3_1.png, plots_3_2.png, ...
    const QString extension = png ? QStringLiteral("png") : QStringLiteral("svg");
    // Only the first picture of each set is looked for, since every set has one. PNG and SVG sets
    // count separately because the extension is part of the pattern.
    const int number = free_number(QStringLiteral("plots_%1_1.") + extension);
    std::vector<std::pair<std::string, std::string>> named;
    for (std::size_t i = 0; i < content.figures.size(); ++i) {
        const documents::Figure& figure = content.figures[i];
        const QByteArray bytes =
            png ? documents::figure_png(figure, documents::png_size(figure, kPngWidth))
                : documents::figure_svg(figure);
        // Each arg() fills the lowest marker left, so the order matters: set 3, second figure, PNG
        // gives plots_3_2.png.
        const QString name = QStringLiteral("plots_%1_%2.%3").arg(number).arg(i + 1).arg(extension);
        named.emplace_back(name.toStdString(), bytes_of(bytes));
    }
    return write(named);
}

bool ReportExporter::copyTable() {
    const workbench::kod* bench = workbench();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!bench || bench->sonuc.text().empty() || !clipboard) return false;
    // The clipboard takes ownership of the data in setMimeData, so it is neither given a parent
    // nor deleted here.
    auto* mime = new QMimeData;
    // behaviour_ cannot be null here, as workbench() found the object through it. The program that
    // pastes picks the table or the plain text, whichever it supports.
    mime->setHtml(documents::report_table_html(bench->sonuc.text(), behaviour_->culture()));
    mime->setText(QString::fromStdString(bench->sonuc.text()));
    clipboard->setMimeData(mime);
    tell(caption_text("copied", documents::texts::kCopiedAsTable));
    return true;
}

// The smallest number from 1 that names no file of the data folder yet.
int ReportExporter::free_number(const QString& pattern) const {
    // Uses workbench() without a test, so callers must have found it non-null first.
    const QDir folder(QString::fromStdString(workbench()->context().data_folder.path()));
    int n = 1;
    while (QFileInfo::exists(folder.filePath(pattern.arg(n)))) ++n;
    return n;
}

// Through the folder's own writes: under its lock, every file whole or none.
bool ReportExporter::write(const std::vector<std::pair<std::string, std::string>>& named) {
    const workbench::kod* bench = workbench();
    const std::vector<platform::FileText> files(named.begin(), named.end());
    platform::WriteFailure failure;
    // The whole set goes in one call, so a failure on one picture does not leave part of a set
    // behind.
    if (!bench->context().files.write_texts(std::span(files), &failure)) {
        const std::string why =
            failure.reason.empty() ? failure.file : failure.file + ": " + failure.reason;
        // The log line is fixed English, while the note below puts the same reason into the
        // translated sentence at {0}.
        bench->context().log.write("export: not written: " + why);
        tell(caption_text("not_saved", documents::texts::kNotSaved)
                 .replace(QStringLiteral("{0}"), QString::fromStdString(why)));
        return false;
    }
    const QDir folder(QString::fromStdString(bench->context().data_folder.path()));
    QStringList paths, names;
    for (const auto& file : named) {
        paths << folder.filePath(QString::fromStdString(file.first));
        names << QString::fromStdString(file.first);
    }
    // A single file is named by its full path. Several are named after their folder once, as in
    // "/data: plots_1_1.png, plots_1_2.png", to keep the note short.
    const QString where = paths.size() == 1
                              ? paths.front()
                              : QDir::toNativeSeparators(folder.path()) + QStringLiteral(": ") +
                                    names.join(QStringLiteral(", "));
    tell(caption_text("saved", documents::texts::kSaved).replace(QStringLiteral("{0}"), where),
         paths);
    return true;
}

// Both values are stored before the signal, because note and files share it and their readers
// would otherwise see one old value. A call without files empties the list, so after a copy or a
// failure it does not show an earlier export's paths.
void ReportExporter::tell(QString note, QStringList files) {
    note_ = std::move(note);
    files_ = std::move(files);
    emit written();
}

}  // namespace app
