#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/Global/Audio/AudioInfo.h"
#include "Scripts/Global/Definitions/IDataPersistence.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Global {

/// Plays the music on a source of its own and the sound effects on a pool of sources, and keeps the switch for each.
/// A request that cannot be met (switched off, no such entry, every source busy) is dropped without a word.
class AudioManager : public Pellorin::Utilities::Singleton::PersistentMonoSingleton<AudioManager>,
                     public IDataPersistence {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayAudio(AudioClipType type);
    void PlayAudio(std::string_view address);
    void PlayAudio(BaseAudio& audio);
    /// Also gives the source, so that the caller can stop it; empty when the sound was dropped.
    Ref<AudioSource> GetSourceAndPlayAudio(AudioClipType type);
    void StopAudio(AudioClipType type);
    void StopAudio(std::string_view address);

    /// Replaces the music. While music is off, the track is only noted, to be played when it is switched on.
    void PlayMusic(AudioClipType type);
    void StopMusic();

    /// A pooled source that is not playing; empty when the pool is full and busy.
    static Ref<AudioSource> GetSource();

    /// 0 is off, anything else is on.
    float MusicVolume() const { return musicVolume; }
    float SfxVolume() const { return sfxVolume; }

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    void OnMusicVolumeChange(const GameEvents::OnMusicVolumeChanged& event);
    void OnSFXVolumeChange(const GameEvents::OnSFXVolumeChanged& event);
    /// These two take the record, so the game's own pause, which is posted without one, leaves the sound playing.
    void OnPause(const GameEvents::OnPause&);
    void OnResume(const GameEvents::OnResume&);

    /// Each gives null when the table has no such entry.
    AudioInfoWithType* Find(AudioClipType type);
    AudioInfoWithType* Find(std::string_view address);
    Ref<AudioSource> PlayEffect(AudioInfoWithType* entry);
    void SetMusicPaused(bool paused);
    void SetEffectsPaused(bool paused);

    Ref<AudioSource> musicSource;
    std::vector<AudioInfoWithType> audioInfos;
    int maxSource = 0;
    float musicVolume = 1;
    float sfxVolume = 1;
    std::vector<Ref<AudioSource>> _sources;
    /// The track asked for last, whether or not it could be heard.
    std::optional<AudioClipType> wantedMusic;
};

}  // namespace Qorbel::Lumvark::Global
