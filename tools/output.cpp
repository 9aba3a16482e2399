#include "output.h"

#include <unistd.h>

#include <algorithm>
#include <array>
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
    constexpr std::string_view prefix = "vullo-solve: ";
    // One write when the line fits the buffer on the stack; no allocation
    // either way.
    std::array<char, 1024> buffer;
    if (prefix.size() + line.size() + 1 <= buffer.size()) {
        char* end = std::copy(prefix.begin(), prefix.end(), buffer.data());
        end = std::copy(line.begin(), line.end(), end);
        *end++ = '\n';
        (void)writeAll(STDERR_FILENO, {buffer.data(), static_cast<std::size_t>(end - buffer.data())});
        return;
    }
    if (writeAll(STDERR_FILENO, prefix) == 0 && writeAll(STDERR_FILENO, line) == 0) (void)writeAll(STDERR_FILENO, "\n");
}

ExitStatus writeOutput(std::string_view text, std::string_view what) {
    const int error = writeAll(STDOUT_FILENO, text);
    if (error == 0) return exitDone;
    complain("cannot write " + std::string(what) + ": " + std::strerror(error));
    return exitWriteFailed;
}

}  // namespace vullo
