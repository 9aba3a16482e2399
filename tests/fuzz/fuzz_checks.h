// What every fuzz target asks of a reader, whatever the bytes it is fed:
// a refusal is one clear line, and what it accepts writes back as a text
// that reads back the same. A broken promise prints what was expected and
// aborts, so libFuzzer keeps the input that broke it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/board/utf8.h"

namespace vullo::fuzz {

// The bytes libFuzzer hands over, as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void broken(const char* promise, std::string_view detail = {}) {
    std::fprintf(stderr, "broken: %s\n%.*s\n", promise, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void require(bool kept, const char* promise, std::string_view detail = {}) {
    if (!kept) broken(promise, detail);
}

// A reason a person reads in one line: not empty, UTF-8, and no byte that
// ends the line or moves or recolours a terminal's text.
inline void requireOneLine(std::string_view reason) {
    require(!reason.empty(), "a refusal says why");
    for (std::size_t at = 0; at < reason.size();) {
        const Utf8CodePoint c = decodeUtf8(reason, at);
        require(c.length > 0, "a refusal is UTF-8", reason);
        require(c.value >= 0x20 && c.value != 0x7F && !isInvisibleControl(c.value),
                "a refusal holds no control character", reason);
        at += c.length;
    }
}

}  // namespace vullo::fuzz
