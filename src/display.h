#pragma once

// The program's hold on the desktop's display: why it could not be had, and letting go of it.
namespace display {

// From here until opened(), Qt's platform messages are kept back. Should the application object
// fail to start, the program prints the cause in a line or two and ends with status 1: which of
// WAYLAND_DISPLAY and DISPLAY were tried, or which platform plugin is missing, or Qt's reason.
void explainFailure();
void opened();

// Ends the process at once with `status`, after flushing its output and, in a sanitizer build,
// checking for leaks. Nothing is saved, so the platform's teardown need not run.
[[noreturn]] void endNow(int status);

} // namespace display
