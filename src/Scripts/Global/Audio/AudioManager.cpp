/*
 * Looks sounds up in a table and plays them, effects on pooled sources and music on one of its
 * own. The two volumes act as switches: at 0 new effects are dropped, while music is remembered in
 * `wantedMusic`. Volume and pause events all go through `SetMusicPaused` and `SetEffectsPaused`,
 * which pause, continue or, for music, start the track that is wanted by now.
 */
#include "Scripts/Global/Audio/AudioManager.h"

#include <algorithm>

#include "Scripts/Global/Save/GameData.h"

namespace Qorbel::Lumvark::Global {

void AudioManager::Declare(Fields& fields) {
    fields.Require("musicSource", musicSource);
    fields.Add("audioInfos", audioInfos);
    fields.Require("maxSource", maxSource);
}

void AudioManager::OnValidate() {
    for (AudioInfoWithType& entry : audioInfos) entry.SetName();
}

void AudioManager::OnEnable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.Register<GameEvents::OnMusicVolumeChanged>(this, &AudioManager::OnMusicVolumeChange);
    bus.Register<GameEvents::OnSFXVolumeChanged>(this, &AudioManager::OnSFXVolumeChange);
    bus.Register<GameEvents::OnResume>(this, &AudioManager::OnResume);
    bus.Register<GameEvents::OnPause>(this, &AudioManager::OnPause);
}

void AudioManager::OnDisable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.Unregister<GameEvents::OnMusicVolumeChanged>(this, &AudioManager::OnMusicVolumeChange);
    bus.Unregister<GameEvents::OnSFXVolumeChanged>(this, &AudioManager::OnSFXVolumeChange);
    bus.Unregister<GameEvents::OnResume>(this, &AudioManager::OnResume);
    bus.Unregister<GameEvents::OnPause>(this, &AudioManager::OnPause);
}

void AudioManager::PlayAudio(AudioClipType type) { PlayEffect(Find(type)); }

void AudioManager::PlayAudio(std::string_view address) { PlayEffect(Find(address)); }

void AudioManager::PlayAudio(BaseAudio& audio) {
    // Tested before a source is fetched, so a switched-off sound does not enlarge the pool.
    if (sfxVolume != 0) audio.PlayClip(GetSource());
}

Ref<AudioSource> AudioManager::GetSourceAndPlayAudio(AudioClipType type) { return PlayEffect(Find(type)); }

void AudioManager::StopAudio(AudioClipType type) {
    if (AudioInfoWithType* entry = Find(type)) entry->StopAudio();
}

void AudioManager::StopAudio(std::string_view address) {
    if (AudioInfoWithType* entry = Find(address)) entry->StopAudio();
}

void AudioManager::PlayMusic(AudioClipType type) {
    AudioInfoWithType* entry = Find(type);
    // A track that is unknown or has no clips leaves the present music and `wantedMusic` as they
    // were.
    if (!musicSource || !entry || entry->clipReferences.empty()) return;
    // Noted before the volume test, so that switching music on later can start this track.
    wantedMusic = type;
    if (musicVolume == 0) return;
    musicSource->Stop();  // An earlier track that is still loading must not start over this one.
    entry->PlayClip(musicSource);
}

void AudioManager::StopMusic() {
    // Without this, the next resume or volume change would start the track again.
    wantedMusic.reset();
    if (musicSource) musicSource->Stop();
}

Ref<AudioSource> AudioManager::GetSource() {
    AudioManager& manager = Instance();
    // Idle sources are reused before the pool grows. With a `maxSource` of 8, the ninth sound at
    // once gets no source.
    for (const Ref<AudioSource>& source : manager._sources)
        if (!source->IsPlaying()) return source;
    if (std::ssize(manager._sources) >= manager.maxSource) return nullptr;
    return manager._sources.emplace_back(manager.GetObject().AddComponent<AudioSource>());
}

void AudioManager::LoadData(const GameData& data) {
    // Only the numbers are taken over here; no source is paused or started.
    musicVolume = data.MusicVolume;
    sfxVolume = data.SFXVolume;
}

void AudioManager::SaveData(GameData& data) {
    data.MusicVolume = musicVolume;
    data.SFXVolume = sfxVolume;
}

void AudioManager::OnMusicVolumeChange(const GameEvents::OnMusicVolumeChanged& event) {
    musicVolume = event.NewVolume;
    SetMusicPaused(musicVolume == 0);
}

void AudioManager::OnSFXVolumeChange(const GameEvents::OnSFXVolumeChanged& event) {
    sfxVolume = event.NewVolume;
    SetEffectsPaused(sfxVolume == 0);
}

void AudioManager::OnPause(const GameEvents::OnPause&) {
    SetMusicPaused(true);
    SetEffectsPaused(true);
}

void AudioManager::OnResume(const GameEvents::OnResume&) {
    // A resume does not override the switches: what is at 0 is paused again rather than continued.
    SetMusicPaused(musicVolume == 0);
    SetEffectsPaused(sfxVolume == 0);
}

AudioInfoWithType* AudioManager::Find(AudioClipType type) {
    // The first match wins if two entries share a type. The pointer leads into `audioInfos` and
    // holds only while that vector keeps its elements in place.
    const auto found = std::ranges::find(audioInfos, type, &AudioInfoWithType::type);
    return found == audioInfos.end() ? nullptr : &*found;
}

AudioInfoWithType* AudioManager::Find(std::string_view address) {
    const auto found = std::ranges::find(audioInfos, address, &AudioInfoWithType::address);
    return found == audioInfos.end() ? nullptr : &*found;
}

Ref<AudioSource> AudioManager::PlayEffect(AudioInfoWithType* entry) {
    if (sfxVolume == 0) return nullptr;
    const Ref<AudioSource> source = GetSource();
    if (!entry) return nullptr;
    // With every source busy, `source` is empty: `PlayClip` then does nothing and the caller gets
    // the empty reference.
    entry->PlayClip(source);
    return source;
}

void AudioManager::SetMusicPaused(bool paused) {
    // `PlayMusic` sets `wantedMusic` only after finding both the music source and the entry, which
    // is why neither is tested again below.
    if (!wantedMusic) return;
    const bool underWay = musicSource->IsPaused() || musicSource->IsPlaying();
    if (paused) musicSource->Pause();
    else if (underWay && Find(*wantedMusic)->IsOn(*musicSource)) musicSource->UnPause();
    else PlayMusic(*wantedMusic);
}

void AudioManager::SetEffectsPaused(bool paused) {
    // Reaches the whole pool, whichever sound each source was last given.
    for (const Ref<AudioSource>& source : _sources) paused ? source->Pause() : source->UnPause();
}

}  // namespace Qorbel::Lumvark::Global
