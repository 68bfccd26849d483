// Must not build: the guide pages know nothing of the wizards.
#include "selector/testsecici.h"
