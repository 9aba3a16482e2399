// Writing vullo-solve's output and its complaints.
#pragma once

#include <string_view>

namespace vullo {

// The exit statuses of vullo-solve.
enum ExitStatus : int {
    exitDone = 0,          // the answer (result, help, version) was written
    exitWriteFailed = 1,   // standard output could not take it
    exitOutOfMemory = 1,   // an allocation failed; nothing more was written
    exitBadInput = 2,      // bad arguments, or a board file that is not one
    exitInterrupted = 130  // Ctrl+C; what was found so far was written
};

// Writes all of text to the descriptor, going on after interrupted calls.
// Returns 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view text);

// "vullo-solve: " + line + newline on standard error; a failure to write it
// cannot be reported anywhere and is ignored. It allocates nothing, so it
// can say that memory ran out.
void complain(std::string_view line);

// Writes text to standard output; when that fails, complains that it
// cannot write `what` and returns exitWriteFailed, else exitDone.
ExitStatus writeOutput(std::string_view text, std::string_view what);

}  // namespace vullo
