#pragma once

#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Types.h"
#include "Support/RuntimeTest.h"

namespace Qorbel::Lumvark::Global {

/// Sets up an audio manager, by default the shipped one, and works its switches as the settings popup does.
class AudioFixture : public RuntimeTest {
protected:
    AudioFixture() { RegisterGlobalTypes(TypeRegistry::Get()); }

    void SpawnManager(const std::string& overrides = "{}") {
        const auto object =
            Spawn(R"({"extends": "Services/Audio.prefab", "components": {"AudioManager": )" + overrides + "}}");
        audio = object->GetComponent<AudioManager>();
        music = object->Find("Music")->GetComponent<AudioSource>();
    }

    static void SwitchMusic(float volume) {
        EventDispatcher::Instance().Post(GameEvents::OnMusicVolumeChanged{volume});
    }
    static void SwitchEffects(float volume) {
        EventDispatcher::Instance().Post(GameEvents::OnSFXVolumeChanged{volume});
    }

    Ref<AudioManager> audio;
    Ref<AudioSource> music;
};

}  // namespace Qorbel::Lumvark::Global
