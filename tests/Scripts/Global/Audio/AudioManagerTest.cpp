/*
 * Drives the audio manager through its public calls and the volume events, and judges the result
 * by the addresses of the clips that its sources are playing. SpawnManager has to come first in
 * each test, as it creates the manager and its music source. Heard itself advances the game by one
 * frame, which lets a first load finish, so asking what is heard also moves time on.
 */
#include <set>

#include "Platform/Assets/Content.h"
#include "Scripts/Global/Audio/AudioFixture.h"
#include "Scripts/Global/Save/GameData.h"

namespace Qorbel::Lumvark::Global {
namespace {

using enum AudioClipType;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public AudioFixture {
protected:
    /// The clips that are playing a frame from now, when a first load has ended.
    std::vector<std::string> Heard() {
        Step();
        std::vector<std::string> clips;
        for (const auto& source : audio->GetObject().GetComponentsInChildren<AudioSource>())
            if (source->IsPlaying()) clips.push_back(source->Clip()->Address());
        return clips;
    }
};

TEST_F(AudioManagerTest, EveryKindIsHeardAndEveryShippedClipIsUsedWithoutTouchingTheBattlesDice) {
    SpawnManager();
    // This is a copy of the gameplay stream. If choosing a clip drew from the real one, the two
    // would no longer give the same next number at the end.
    RandomStream dice = Random::Gameplay();
    std::set<std::string> used;
    for (int kind = 0; kind < EnumCount<AudioClipType>; ++kind) {
        const auto type = static_cast<AudioClipType>(kind);
        // Repeated so often because a kind may have several clips to pick from, and every shipped
        // one has to turn up at least once.
        for (int take = 0; take < 60; ++take) {
            const auto source = audio->GetSourceAndPlayAudio(type);
            const auto heard = Heard();
            ASSERT_EQ(heard.size(), 1u) << EnumName(type);
            ASSERT_EQ(source->IsLooping(), type == BGM_Home || type == BGM_Battle || type == Laser_Beam);
            used.insert(heard.front());
            audio->StopAudio(type);
        }
    }
    EXPECT_THAT(used, testing::ElementsAreArray(Content::Get().List("Audio")));
    EXPECT_EQ(Random::Gameplay().Next(), dice.Next());
}

TEST_F(AudioManagerTest, AFullPoolDropsSoundsUntilOneEnds) {
    SpawnManager(R"({"maxSource": 2})");
    audio->PlayAudio(UI_Warning);
    Step();
    // Warning and Tap fill both sources, so the third request gets no source and is dropped, not
    // queued. After 0.2 seconds Tap has ended and Heal can take its place while Warning still
    // plays.
    audio->PlayAudio("Tap");
    Step();
    EXPECT_FALSE(audio->GetSourceAndPlayAudio(Regen_HP));
    EXPECT_THAT(Heard(), ElementsAre("Audio/Warning.ogg", "Audio/Tap.ogg"));

    RunFor(0.2f);
    BaseAudio own;
    own.clipRef = AudioClipReference("Audio/Heal.ogg");
    audio->PlayAudio(own);
    EXPECT_THAT(Heard(), ElementsAre("Audio/Warning.ogg", "Audio/Heal.ogg"));

    own.StopAudio();
    audio->StopAudio("Warning");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, GapsInTheTableAreSilent) {
    AddFile("Gone.ogg", Content::Get().Read("Audio/Heal.ogg"));
    SpawnManager(R"({"audioInfos": [{"type": "UI_Tap"}, {"type": "Regen_HP", "clipReferences": ["Gone.ogg"]}]})");
    AddFile("Gone.ogg", "");  // spoilt after the start, so that it cannot be decoded when it is first played
    // Three different gaps: Explosion is missing from the table and gets no source, UI_Tap has an
    // entry without clips and still gets one, and Regen_HP has a clip that fails to decode.
    EXPECT_FALSE(audio->GetSourceAndPlayAudio(Explosion));
    EXPECT_TRUE(audio->GetSourceAndPlayAudio(UI_Tap));
    audio->PlayAudio(Regen_HP);
    audio->PlayMusic(BGM_Home);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, StoppingReachesALoadingLoopButNotAnotherSoundOnTheSameSource) {
    SpawnManager();
    audio->PlayAudio(Laser_Beam);
    // The stop comes before the clip has loaded, so it also has to cancel the start that is still
    // to come.
    audio->StopAudio(Laser_Beam);
    EXPECT_THAT(Heard(), IsEmpty());

    audio->PlayAudio(Laser_Beam_Boss);
    // The boss's beam does not loop and is over after three seconds, which frees its source for
    // the warning. Stopping the beam by its kind must then leave the warning alone.
    RunFor(3);
    audio->PlayAudio(UI_Warning);
    Step();
    audio->StopAudio(Laser_Beam_Boss);
    EXPECT_THAT(Heard(), ElementsAre("Audio/Warning.ogg"));
}

TEST_F(AudioManagerTest, TheSwitchesHoldTheSoundAndAreSavedWhileTheGamesPauseDoesNeither) {
    SpawnManager();
    audio->PlayMusic(BGM_Home);
    audio->PlayAudio(Laser_Beam);
    EventDispatcher::Instance().Post<GameEvents::OnPause>();
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("Audio/Flame.ogg", "Audio/HomeMusic.ogg"));

    // With effects off a new sound gets no source, but the looping flame is only held: it is heard
    // again once they are back on.
    SwitchEffects(0);
    EXPECT_FALSE(audio->GetSourceAndPlayAudio(UI_Tap));
    EXPECT_THAT(Heard(), ElementsAre("Audio/HomeMusic.ogg"));
    GameData saved;
    audio->SaveData(saved);
    EXPECT_EQ(saved.SFXVolume, 0);
    EXPECT_EQ(saved.MusicVolume, 1);

    SwitchEffects(1);
    SwitchMusic(0);
    EXPECT_THAT(Heard(), ElementsAre("Audio/Flame.ogg"));
}

TEST_F(AudioManagerTest, SwitchingMusicOnPlaysTheTrackAskedForLast) {
    SpawnManager();
    GameData saved;
    saved.MusicVolume = 0;
    audio->LoadData(saved);
    audio->PlayMusic(BGM_Home);
    EXPECT_THAT(Heard(), IsEmpty());
    SwitchMusic(1);
    EXPECT_THAT(Heard(), ElementsAre("Audio/HomeMusic.ogg"));

    RunFor(5);
    SwitchMusic(0);
    // Requests made while music is off are remembered, and the last one counts. As that is the
    // track that was held, it goes on from 5 seconds; neither the detour over the battle track nor
    // the two silent seconds move it.
    audio->PlayMusic(BGM_Battle);
    audio->PlayMusic(BGM_Home);
    RunFor(2);
    SwitchMusic(1);
    EXPECT_NEAR(music->PlaybackTime(), 5, 0.05);

    SwitchMusic(0);
    audio->PlayMusic(BGM_Battle);
    SwitchMusic(1);
    EXPECT_THAT(Heard(), ElementsAre("Audio/BattleMusic.ogg"));

    // StopMusic also forgets the track, so switching off and on again brings nothing back.
    audio->StopMusic();
    SwitchMusic(0);
    SwitchMusic(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, ATrackThatIsStillLoadingYieldsToALaterOne) {
    SpawnManager();
    audio->PlayMusic(BGM_Home);
    Step();
    audio->PlayMusic(BGM_Battle);
    audio->PlayMusic(BGM_Home);
    EXPECT_THAT(Heard(), ElementsAre("Audio/HomeMusic.ogg"));
}

}  // namespace
}  // namespace Qorbel::Lumvark::Global
