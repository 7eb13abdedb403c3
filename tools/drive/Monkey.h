#pragma once

#include "drive/Session.h"

namespace Drive {

/// Taps, double-taps, drags, presses the back key and leaves the app at random. It stops with the app in front.
void Monkey(Session& session, double seconds);

}  // namespace Drive
