import QtQuick
import QtQuick.Dialogs

// The file dialog of the workbench's import. The workbench makes it only
// when the user first asks for it, so a device without the dialog's modules
// still opens the workbench; its title and filters are the workbench's
// captions in the current language.
FileDialog {
}
