/*
 * Plays sounds on sources handed in by the caller and stops them again. `PlayClip` remembers the
 * source and passes it a cached load, so the clip may start later; `StopAudio` uses both to tell
 * whether the source is still playing this sound. Table entries keep one load per take,
 * `BaseAudio` a single one.
 */
#include "Scripts/Global/Audio/AudioInfo.h"

#include <algorithm>
#include <ranges>

#include "Scripts/Utils/Extension/GetRandom.h"

namespace Qorbel::Lumvark::Global {
namespace {

using Games::Scripts::Utils::Extension::GameExtension::GetRandom;

bool Holds(const AudioSource& source, const AssetHandle<const AudioClip>& load) {
    // The first test keeps a source without a clip from matching a load that has no result.
    return source.Clip() && source.Clip() == load.Result();
}

/// A clip that is still loading has to be stopped too, or a loop would start later with nobody left to end it.
bool HoldsOrAwaits(const AudioSource& source, const AssetHandle<const AudioClip>& load) {
    return !load.IsDone() || Holds(source, load);
}

}  // namespace

void AudioInfoWithType::Declare(Fields& fields) {
    fields.Add("address", address);
    fields.Require("type", type);
    fields.Add("clipReferences", clipReferences);
    fields.Add("volume", volume);
    fields.Add("isLoop", isLoop);
}

void AudioInfoWithType::PlayClip(Ref<AudioSource> source) {
    if (!source || clipReferences.empty()) return;
    _source = source;
    const AudioClipReference& take = GetRandom(clipReferences, Random::Cosmetic());
    // A take seen for the first time gets an invalid handle here, which the next line replaces
    // with a real load; later plays reuse it.
    auto& load = _cacheOperations[take];
    if (!load.IsValid()) load = take.LoadAssetAsync();
    source->PlayWhenLoaded(load, volume, isLoop);
}

void AudioInfoWithType::StopAudio() {
    // Forgetting the source makes a second stop do nothing. `isOurs` dereferences it, so the null
    // test below has to come first.
    const Ref<AudioSource> source = std::exchange(_source, nullptr);
    const auto isOurs = [&](const auto& load) { return HoldsOrAwaits(*source, load); };
    if (source && std::ranges::any_of(_cacheOperations | std::views::values, isOurs)) source->Stop();
}

// Stricter than `StopAudio`: a clip that is still loading does not count as being on the source.
bool AudioInfoWithType::IsOn(const AudioSource& source) const {
    return std::ranges::any_of(_cacheOperations | std::views::values,
                               [&](const auto& load) { return Holds(source, load); });
}

void BaseAudio::Declare(Fields& fields) {
    fields.Require("clipRef", clipRef);
    fields.Add("volume", volume);
    fields.Add("isLoop", isLoop);
}

void BaseAudio::PlayClip(Ref<AudioSource> source) {
    if (!source) return;
    _source = source;
    if (!_cacheOperation.IsValid()) _cacheOperation = clipRef.LoadAssetAsync();
    source->PlayWhenLoaded(_cacheOperation, volume, isLoop);
}

void BaseAudio::StopAudio() {
    const Ref<AudioSource> source = std::exchange(_source, nullptr);
    if (source && HoldsOrAwaits(*source, _cacheOperation)) source->Stop();
}

}  // namespace Qorbel::Lumvark::Global
