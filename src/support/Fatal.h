// Ways the game reports a failure it cannot go on from. Each shows the
// library's message box(es) and ends the process with status 1.
#pragma once

// "message", then "REPORT:  <allegro_error>\n", then exit.
[[noreturn]] void failWithReport(const char* message);

// The graphics mode could not be set: back to text mode so the messages can
// be read, then the two messages and exit.
[[noreturn]] void failVideoMode();

// One message naming a file (format with one %s), then exit: one line on
// standard error ("holly-hollow: ..."), a box as well in live play in a
// window (never in a replay), and a recording's last line written.
[[noreturn]] void failWithFile(const char* format, const char* path);

// Exit status of every fatal failure.
const int FATAL_EXIT_STATUS = 1;

// What happens to a fatal failure's first message instead of the message box
// and the exit: a harness that loads many files in one process (a fuzz
// target) puts in a handler that throws, and catches it. The handler must
// not return; if it does, the game ends as usual. None restores the usual
// ending.
typedef void (*FatalHandler)(const char* message);
void setFatalHandler(FatalHandler handler);
