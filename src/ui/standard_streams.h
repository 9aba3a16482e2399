// The three standard descriptors, made safe before anything opens a file.
#pragma once

namespace vullo::ui {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// neither a file nor a connection the program opens later takes one of
// those numbers and receives what is meant for standard error (or is read
// as standard input). Child processes inherit the same safe descriptors.
// Call first in main, before any other descriptor is opened.
void openClosedStandardStreams();

}  // namespace vullo::ui
