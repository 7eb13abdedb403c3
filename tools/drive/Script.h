#pragma once

#include <iosfwd>

#include "drive/GameRun.h"

namespace Drive {

/// Carries out commands, one a line, as they arrive, and flushes each answer.
/// The first that cannot be carried out throws a `CommandError` that names its line.
void RunScript(GameRun& game, std::istream& commands, std::ostream& answers);

}  // namespace Drive
