// Text from outside -- arguments, file names, names a player typed, words
// read from a file -- as it appears inside a one-line message.
#pragma once

#include <string>
#include <string_view>

namespace vullo {

// The text between single quotes, with everything that could end the line,
// move the cursor, recolour or reorder the terminal's text written as an
// escape: \n \t \r, other control bytes and bytes that are not UTF-8 as
// \xNN, C1 controls, line separators and bidirectional controls as \uNNNN,
// and \\ and \' for the backslash and the quote. Other UTF-8 stays as it is.
std::string quotedText(std::string_view text);

}  // namespace vullo
