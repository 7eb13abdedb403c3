#pragma once

#include "Platform/Assets/AssetReference.h"
#include "Platform/Audio/AudioClip.h"

namespace Games::Scripts::Utils::Travunes {

/// Names an audio clip by its address.
using AudioClipReference = Platform::AssetReference<const Platform::AudioClip>;

}  // namespace Games::Scripts::Utils::Travunes
