#include "board_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/board_text.h"

namespace vullo {

namespace {
// The largest board's text is under 250 bytes, and the parser finds the
// first fault of any text within its first fourteen lines of at most
// fifteen bytes, so a longer prefix would change no answer; the cap keeps
// an endless input (a device, a pipe that never closes) from being read
// for ever.
constexpr std::size_t readCap = std::size_t{64} << 10;
}  // namespace

BoardFile readBoardFile(const std::string& path) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : path;
    std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {std::nullopt, "cannot open " + name + ": " + std::strerror(errno)};

    std::string text(readCap, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), file);
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;
    if (!standardInput) std::fclose(file);
    if (failed) return {std::nullopt, "cannot read " + name + ": " + std::strerror(readErrno)};
    text.resize(got);

    ParsedBoard parsed = boardFromText(text);
    if (!parsed.board) return {std::nullopt, name + ": " + describe(parsed.error)};
    return {std::move(parsed.board), {}};
}

}  // namespace vullo
