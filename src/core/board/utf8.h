// Reading UTF-8 one code point at a time, strictly: no overlong forms, no
// surrogates, nothing past U+10FFFF. Shared by whatever has to name the
// characters of a text in a one-line message.
#pragma once

#include <cstddef>
#include <string_view>

namespace vullo {

struct Utf8CodePoint {
    std::size_t length;  // 0: the byte at the position does not start well-formed UTF-8
    char32_t value;
};

// The well-formed sequence at text[at]. Precondition: at < text.size().
Utf8CodePoint decodeUtf8(std::string_view text, std::size_t at);

// Code points past ASCII that a terminal acts on or that reorder or break
// the line around them: C1 controls, line and paragraph separators,
// bidirectional marks, embeddings and isolates.
bool isInvisibleControl(char32_t c);

}  // namespace vullo
