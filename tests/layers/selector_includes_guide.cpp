// Must not build: the wizards open guide pages by name, never through the
// guide layer.
#include "guide/dil_kontrol.h"
