#include "document_exports.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>
#include <ostream>
#include <utility>
#include <vector>

#include "plot_pictures.h"
#include "report_content.h"
#include "report_pdf.h"
#include "saved_files.h"
#include "workbench/kod.h"

namespace cli {
namespace {

// The drawing needs fonts, which only a QGuiApplication has; the offscreen
// platform needs no display. Made once and kept for the process, as Qt
// asks of its application object.
// Qt's notes about its own setting-up (no runtime folder, say) are no
// business of the command line's output; its critical messages are.
void quiet_qt_notes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "hypotest-cli: " << message.toStdString() << '\n';
}

bool ensure_gui(std::ostream& err) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    if (QCoreApplication::instance()) {
        err << "hypotest-cli: the documents need a graphical application object\n";
        return false;
    }
    static int argc = 3;
    static char name[] = "hypotest-cli";
    static char platform_option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platform_option, platform, nullptr};
    qInstallMessageHandler(quiet_qt_notes);
    // Never destroyed: Qt's own objects may be gone by the time a static
    // would be, at exit.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return application != nullptr;
}

QString path_of(const std::string& path) {
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

bool write_pdf(const documents::ReportContent& content, const std::string& path,
               std::ostream& err) {
    if (auto refused = documents::write_whole_file(path_of(path), documents::report_pdf(content))) {
        err << "hypotest-cli: " << *refused << '\n';
        return false;
    }
    err << "WRITTEN: " << path << '\n';
    return true;
}

bool write_svg_plots(const documents::ReportContent& content, const std::string& folder,
                     std::ostream& err) {
    if (content.figures.empty()) {
        err << "hypotest-cli: this run has no plots; nothing written to " << folder << '\n';
        return true;
    }
    std::vector<std::pair<QString, QByteArray>> files;
    for (std::size_t i = 0; i < content.figures.size(); ++i)
        files.emplace_back(QStringLiteral("plot_%1.svg").arg(i + 1),
                           documents::figure_svg(content.figures[i]));
    if (auto refused = documents::write_into_folder(path_of(folder), files)) {
        err << "hypotest-cli: " << *refused << '\n';
        return false;
    }
    for (const auto& file : files)
        err << "WRITTEN: " << folder << '/' << file.first.toStdString() << '\n';
    return true;
}

}  // namespace

bool documents_available() {
    return true;
}

bool write_documents(const workbench::kod& workbench, const DocumentRequest& request,
                     std::optional<workbench::ApaLine> results_line, std::ostream& err) {
    if (!ensure_gui(err)) return false;
    const documents::ReportContent content =
        documents::report_content(workbench, std::move(results_line));
    bool written = true;
    if (request.pdf) written = write_pdf(content, *request.pdf, err) && written;
    if (request.svg_folder) written = write_svg_plots(content, *request.svg_folder, err) && written;
    return written;
}

}  // namespace cli
