#include "bus_error_guard.h"

#include <signal.h>
#include <unistd.h>

#include "cli_app.h"

namespace cli {
namespace {

constexpr char kCutMessage[] =
    "hypotest-cli: stopped: a values file was cut short while it was read (run again)\n";

// Only what is safe inside a signal handler: one write, then _exit.
extern "C" void on_bus_error(int) {
    const ssize_t written = ::write(STDERR_FILENO, kCutMessage, sizeof kCutMessage - 1);
    (void)written;
    ::_exit(kExitFailedRun);
}

}  // namespace

void guard_against_cut_files() {
    struct sigaction action {};
    action.sa_handler = on_bus_error;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, nullptr);
}

}  // namespace cli
