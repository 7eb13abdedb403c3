#pragma once

#include "Scripts/Global/Audio/AudioManager.h"

namespace Qorbel::Lumvark::UI {

/// The sound that answers every control.
inline void PlayTap() { Global::AudioManager::Instance().PlayAudio(Global::AudioClipType::UI_Tap); }

}  // namespace Qorbel::Lumvark::UI
