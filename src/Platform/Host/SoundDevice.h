#pragma once

#include <string>

namespace Platform {

/// Sends the current Runtime's sound to the speakers for as long as that Runtime lives, and decodes the short clips
/// in `clipFolder` ahead of their first use. Without a device it says so in the log and gives false: the game runs on
/// in silence.
bool AttachSoundDevice(const std::string& clipFolder = "Audio");

}  // namespace Platform
