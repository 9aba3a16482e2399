// vullo-solve run as a child process through pipes, the way a script runs it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/child_io.h"

namespace vullo::test {

// Standard input is `input` through a pipe, or /dev/null; output and
// errors are caught through pipes.
ChildOutcome runSolver(const std::vector<std::string>& args, const std::optional<std::string>& input = std::nullopt);

}  // namespace vullo::test
