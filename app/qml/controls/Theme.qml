pragma Singleton
import QtQuick
import Hypotest

// The app's one set of colours and text sizes. Every text colour here reads
// at 4.5:1 or more on the white and near-white backgrounds it is used on;
// sizes follow the app's text size.
QtObject {
    // A deep teal: white text on it, and it as text on white, read at 4.5:1
    // and more.
    readonly property color accent: "#00695c"
    readonly property color accentPale: "#e0f2f1"
    readonly property color accentEdge: "#80cbc4"
    readonly property color accentFaint: "#b2dfdb"
    readonly property color textOnAccent: "#ffffff"
    readonly property color ink: "#212121"
    readonly property color plotInk: "#263238"
    readonly property color bodyText: "#37474f"
    readonly property color strongQuietText: "#455a64"
    // Notes, hints and placeholders.
    readonly property color quietText: "#546e7a"
    readonly property color warningText: "#b71c1c"
    // A chosen data set's sign.
    readonly property color chosenText: "#1b5e20"
    readonly property color amber: "#8d4f00"
    readonly property color redBar: "#b71c1c"
    readonly property color blueBar: "#0d47a1"
    readonly property color rule: "#cfd8dc"
    readonly property color paper: "#fafafa"
    readonly property color stripe: "#f5f7f8"
    readonly property color white: "#ffffff"
    // The bar under the screen and the background of worked formulas.
    readonly property color shade: "#eceff1"
    readonly property color formulaShade: "#f1f4f5"
    // A faint mark (the ends of the text-size scale), never text.
    readonly property color faint: "#90a4ae"
    // The focus ring's two edges: one reads on any light, one on any dark
    // background.
    readonly property color ringDark: "#1c1c1c"
    readonly property color ringLight: "#ffffff"

    // The app's text size applied to a size made for the default one.
    readonly property real textScale: TextSize.scale
    function scaled(size) { return Math.round(size * TextSize.scale) }

    readonly property int bodySize: scaled(14)
    readonly property int smallSize: scaled(12)
    readonly property int noteSize: scaled(13)
    readonly property int headingSize: scaled(15)
    readonly property int titleSize: scaled(18)
    readonly property int signSize: scaled(20)
    readonly property int backGlyphSize: scaled(24)
}
