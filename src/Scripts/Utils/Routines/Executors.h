#pragma once

#include "Scripts/Utils/Singleton/Singletons.h"
#include "common/Routines/RoutineHost.h"

namespace Games::Scripts::Utils {

/// The host of the kit's frame routines, apart from the game's.
class Executors : public Singleton::MonoSingleton<Executors, SharedRoutineHost<Executors>> {};

}  // namespace Games::Scripts::Utils
