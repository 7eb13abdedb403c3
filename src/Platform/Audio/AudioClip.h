#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Assets/Assets.h"

namespace Platform {

/// A sound in an Ogg Vorbis file. Loading it decodes nothing and needs no device.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& address);
    /// A field that names a clip is refused at once for a file that is no sound.
    static constexpr bool ReadWhereNamed = true;

    /// In seconds.
    double Length() const { return length; }
    /// The file as it is on disk.
    std::string_view Encoded() const { return encoded; }

private:
    std::string encoded;
    double length = 0;
};

}  // namespace Platform
