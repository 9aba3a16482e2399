#include "board_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/board/quoted_text.h"
#include "core/board/board_text.h"

namespace vullo {

namespace {
// The largest board's text is under 250 bytes; editors may add a few
// blank lines or spaces, but a text longer than this is no board. The cap
// keeps an endless input (a device, a pipe that never closes) from being
// read for ever; one byte more is read to tell a text that ends at the
// cap from one that goes on.
constexpr std::size_t readCap = std::size_t{64} << 10;

BoardFile failure(std::string error) { return {std::nullopt, std::move(error), false}; }
BoardFile interruption() { return {std::nullopt, {}, true}; }
}  // namespace

BoardFile readBoardFile(const std::string& path, const std::function<bool()>& stopRequested) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : quotedText(path);
    int fd = STDIN_FILENO;
    if (!standardInput) {
        // Opening a FIFO waits for a writer.
        while ((fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR)
            if (stopRequested()) return interruption();
        if (fd < 0) return failure("cannot open " + name + ": " + std::strerror(errno));
    }

    std::string text(readCap + 1, '\0');
    std::size_t got = 0;
    int readError = 0;
    bool stopped = false;
    while (got < text.size()) {
        if (stopRequested()) {
            stopped = true;
            break;
        }
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            readError = errno;
            break;
        }
    }
    if (!standardInput) ::close(fd);
    if (stopped) return interruption();
    if (readError != 0) return failure("cannot read " + name + ": " + std::strerror(readError));
    if (got > readCap)
        return failure(name + ": longer than " + std::to_string(readCap) + " bytes, too long for a board");
    text.resize(got);

    ParsedBoard parsed = boardFromText(text);
    if (!parsed.board) return failure(name + ": " + describe(parsed.error));
    return {std::move(parsed.board), {}, false};
}

}  // namespace vullo
