// Must not build: the workbench does not reach into the shell.
#include "shell/sahneac.h"
