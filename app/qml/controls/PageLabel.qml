import QtQuick
import QtQuick.Controls
import Hypotest

// A label that shows one field of a text screen's record, wrapped at its
// width. On a right-to-left page every line of it takes its own direction,
// so a line of numbers, a formula or an R command reads left to right inside
// the right-to-left text around it.
BoundLabel {
    text: Language.rightToLeft ? Language.shown(field.text) : field.text
    wrapMode: Text.Wrap
}
