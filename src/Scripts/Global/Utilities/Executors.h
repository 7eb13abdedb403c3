#pragma once

#include "common/Routines/RoutineHost.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Global {

/// The game's shared routine host. Its routines end with its scene.
class Executors final : public Pellorin::Utilities::Singleton::MonoSingleton<Executors, SharedRoutineHost<Executors>> {
};

}  // namespace Qorbel::Lumvark::Global
