#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "behaviour_bridge.h"

namespace workbench {
class kod;
}

namespace app {

// The report card's exports, for its layout: the report with its plots as
// a PDF, the plots alone as PNG pictures or SVG drawings, each written
// whole into the workbench's data folder under the next free number
// (report_1.pdf, plots_1_1.png, ...), and the report copied as a table
// beside its plain text. `note` says where the files went, or why none
// was written, in the screen's language.
class ReportExporter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        app::BehaviourBridge* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)
    Q_PROPERTY(QString note READ note NOTIFY written)
    // The paths the last export wrote, for a test or a share sheet.
    Q_PROPERTY(QStringList files READ files NOTIFY written)

  public:
    // Wide enough for a printed page at 300 dots per inch.
    static constexpr int kPngWidth = 1600;

    explicit ReportExporter(QObject* parent = nullptr);

    BehaviourBridge* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourBridge* behaviour);
    QString note() const { return note_; }
    QStringList files() const { return files_; }

    // Each true when it wrote or copied what it was asked to.
    Q_INVOKABLE bool exportPdf();
    Q_INVOKABLE bool exportPng();
    Q_INVOKABLE bool exportSvg();
    // The report as text/html (a table) and text/plain on the clipboard.
    Q_INVOKABLE bool copyTable();

  signals:
    void behaviourChanged();
    void written();

  private:
    enum class Pictures { Png, Svg };
    workbench::kod* workbench() const;
    bool export_pictures(Pictures kind);
    bool write(const std::vector<std::pair<std::string, std::string>>& named);
    int free_number(const QString& pattern) const;
    void tell(QString note, QStringList files = {});

    QPointer<BehaviourBridge> behaviour_;
    QString note_;
    QStringList files_;
};

}  // namespace app
