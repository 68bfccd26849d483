// Builds: the workbench sees the platform below it.
#include "platform/registry.h"
