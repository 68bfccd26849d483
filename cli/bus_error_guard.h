#pragma once

namespace cli {

// A values file is parsed from its mapped pages; should another program cut
// the file short meanwhile, reading past its new end raises SIGBUS. The
// guard turns that into a message and exit status 1 instead of a crash.
void guard_against_cut_files();

}  // namespace cli
