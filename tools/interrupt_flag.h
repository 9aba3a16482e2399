// Ctrl+C for vullo-solve: SIGINT sets a flag that the search, the board
// reader and the exit status look at.
#pragma once

namespace vullo {

// Call first in main. Catches SIGINT without restarting interrupted calls,
// so that a read waiting on a terminal returns; a SIGINT that the caller
// set to be ignored stays ignored.
void catchInterrupts();

// Whether SIGINT has arrived since catchInterrupts().
bool interruptRequested();

}  // namespace vullo
