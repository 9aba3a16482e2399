#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vullo {

int writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // not for a non-empty write; no endless loop if it comes
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void complain(std::string_view line) {
    std::string text = "vullo-solve: ";
    text.append(line);
    text += '\n';
    (void)writeAll(STDERR_FILENO, text);
}

ExitStatus writeOutput(std::string_view text, std::string_view what) {
    const int error = writeAll(STDOUT_FILENO, text);
    if (error == 0) return exitDone;
    complain("cannot write " + std::string(what) + ": " + std::strerror(error));
    return exitWriteFailed;
}

}  // namespace vullo
