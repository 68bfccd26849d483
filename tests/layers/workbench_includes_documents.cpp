// Must not build: the core draws no documents; the Qt-side library above it
// reads the core, never the other way round.
#include "report_pdf.h"
