#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Scripts/Global/Definitions/Enums.h"
#include "Scripts/Utils/Travunes/AudioClipReference.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

using Games::Scripts::Utils::Travunes::AudioClipReference;

/// One entry of the sound table: the takes of a sound and how to play them. A take loads on first use and is kept.
class AudioInfoWithType {
public:
    void Declare(Fields& fields);

    /// Plays one of the takes, picked at random.
    void PlayClip(Ref<AudioSource> source);
    /// Stops the latest playing of this sound, but not another sound that has taken over its source since.
    void StopAudio();
    void SetName() { name = EnumName(type); }
    /// Whether the clip that the source played last is one of this entry's.
    bool IsOn(const AudioSource& source) const;

    std::string name;
    std::string address;
    AudioClipType type{};
    std::vector<AudioClipReference> clipReferences;
    float volume = 1;
    bool isLoop = false;

private:
    std::map<AudioClipReference, AssetHandle<const AudioClip>> _cacheOperations;
    Ref<AudioSource> _source;
};

/// A sound with a single clip, for a component that keeps its own outside the table.
class BaseAudio {
public:
    void Declare(Fields& fields);

    void PlayClip(Ref<AudioSource> source);
    /// As for a table entry.
    void StopAudio();

    AudioClipReference clipRef;
    float volume = 1;
    bool isLoop = false;

private:
    AssetHandle<const AudioClip> _cacheOperation;
    Ref<AudioSource> _source;
};

}  // namespace Qorbel::Lumvark::Global
