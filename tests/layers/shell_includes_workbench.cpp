// Must not build: the shell does not reach into the workbench.
#include "workbench/kod.h"
