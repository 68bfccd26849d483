// Must not build: the platform sees no layer above it.
#include "workbench/kod.h"
