/*
 * Builds the sound facade with a volume setter and checks the mixer writes and play records that
 * come out. Volumes start from the saved settings or from a new record, are held by the facade,
 * and reach the mixer when the settings calls push them through the setter. Sound events go to the
 * library, which records what was played. Build has to run first in a test, because the setter and
 * facade pointers are null until then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "audiofx/audio/AudioRigSupport.h"
#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/Sounds.h"
#include "engine/audio/AudioClock.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "support/FakeSaveDataService.h"

namespace game {
namespace {

using Write = engine::AudioMixer::Write;

// The parameter names must match those the setter writes, since the tests compare writes by name.
std::shared_ptr<const engine::AudioMixerSettings> GameMixer() {
    auto settings = std::make_shared<engine::AudioMixerSettings>();
    settings->name = "GameMixer";
    for (const char* name : {"MUS_Volume", "SFX_Volume", "UI_Volume"}) {
        settings->parameters.push_back({name, 0.0f});
    }
    return settings;
}

using test_music::ShortSoundEvents;

// The "Audio" object as its template builds it: the facade and the volume setter with a mixer.
class SoundsTest : public ::testing::Test {
protected:
    SoundsTest() { engine::AudioClock::ResetForTests(); }

    void Build(bool withMixer = true) {
        // The guard lives until Build returns, so the components are added, wired and constructed
        // while it is held.
        auto dormant = world.Dormant();
        engine::GameObject* audio = world.CreateGameObject("Audio");
        setter = audio->AddComponent<MixerVolumeSetter>();
        if (withMixer) {
            setter->mixer = engine::AssetRef<engine::AudioMixerSettings>("GameMixer", GameMixer());
        }
        sounds = audio->AddComponent<Sounds>();
        sounds->volumeManager = setter;
        sounds->Construct(saves, library);
    }
    // Dereferences the mixer, so it may be called only after a Build with one.
    std::vector<Write> Writes() const { return setter->Mixer()->Writes(); }
    void StoreSettings(bool effects, bool music, bool haptics) {
        auto settings = std::make_shared<SettingsSaveData>();
        settings->effectsEnabled = effects;
        settings->musicEnabled = music;
        settings->hapticsEnabled = haptics;
        saves.SaveData(settings);
    }

    // Members are destroyed in reverse order: the world and its components go before the library
    // and the save service that the facade was given, and the log capture goes last.
    engine::LogCapture log;
    test_support::FakeSaveDataService saves;
    ShortSoundEvents events;
    engine::SoundEventLibrary library{events};
    engine::World world;
    MixerVolumeSetter* setter = nullptr;
    Sounds* sounds = nullptr;
};

TEST_F(SoundsTest, InitVolumesWritesTheStoredSwitchesToTheEffectsAndMusicGroups) {
    struct Case {
        bool effects;
        bool music;
        float sfxDb;
        float musDb;
    };
    // A switch that is off gives -80 dB and one that is on gives 0 dB. The comparison also fixes
    // the order: effects first, then music.
    for (const Case c : {Case{false, true, -80.0f, 0.0f}, Case{true, false, 0.0f, -80.0f},
                         Case{true, true, 0.0f, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << "effects " << c.effects << ", music " << c.music);
        StoreSettings(c.effects, c.music, true);
        Build();
        sounds->InitVolumes();
        EXPECT_EQ(Writes(), (std::vector<Write>{{"SFX_Volume", c.sfxDb, true},
                                                {"MUS_Volume", c.musDb, true}}));
        EXPECT_EQ(sounds->SoundVolume(), c.effects ? 1.0f : 0.0f);
        EXPECT_EQ(sounds->MusicVolume(), c.music ? 1.0f : 0.0f);
        // The next Build adds a new setter, and a second setter removes itself while the first is
        // there, so this pair has to go first.
        sounds->gameObject()->Destroy();
    }
}

TEST_F(SoundsTest, VolumesOutsideZeroToOneAndNotANumberClampToSilentOrFull) {
    Build();
    // The offset is added to a scale that runs straight from -80 to 0 dB: a volume of 0.5 gives
    // -40, then -43 with the offset. Silence stays at -80 rather than dropping to -83, and full
    // volume ends at -3. NaN counts as silent.
    setter->effects.offsetDb = -3.0f;
    struct Case {
        float volume;
        float db;
    };
    for (const Case c :
         {Case{-0.5f, -80.0f}, Case{0.0f, -80.0f}, Case{0.5f, -43.0f}, Case{1.0f, -3.0f},
          Case{7.0f, -3.0f}, Case{std::numeric_limits<float>::quiet_NaN(), -80.0f}}) {
        SCOPED_TRACE(c.volume);
        sounds->SetSoundVolume(c.volume);
        sounds->SetSoundSettings();
        ASSERT_FALSE(Writes().empty());
        EXPECT_EQ(Writes().back(), (Write{"SFX_Volume", c.db, true}));
    }
}

TEST_F(SoundsTest, SettingAVolumeAloneWritesNothing) {
    Build();
    sounds->SetSoundVolume(0.0f);
    sounds->SetMusicVolume(0.0f);
    EXPECT_TRUE(Writes().empty());
    // Both volumes were changed, yet this call writes the music group alone.
    sounds->SetMusicSettings();
    EXPECT_EQ(Writes(), (std::vector<Write>{{"MUS_Volume", -80.0f, true}}));
}

TEST_F(SoundsTest, ARecordMadeHereHasHapticsOffWhileAStoredOneKeepsItsFlag) {
    Build();
    sounds->InitVolumes();
    // Nothing was stored before, so InitVolumes saved a record itself, with effects and music on
    // and haptics off.
    ASSERT_TRUE(saves.HasData<SettingsSaveData>());
    EXPECT_FALSE(saves.LoadData<SettingsSaveData>()->hapticsEnabled);
    EXPECT_EQ(Writes(),
              (std::vector<Write>{{"SFX_Volume", 0.0f, true}, {"MUS_Volume", 0.0f, true}}));

    StoreSettings(true, true, true);
    // A second call must read the stored record and not replace it with a fresh one, or the
    // haptics flag would be lost.
    sounds->InitVolumes();
    EXPECT_TRUE(saves.LoadData<SettingsSaveData>()->hapticsEnabled);
}

TEST_F(SoundsTest, WithoutAMixerTheWritesAreSkipped) {
    Build(false);
    sounds->InitVolumes();
    EXPECT_EQ(setter->Mixer(), nullptr);
    // The volume is still taken from the settings although there is no mixer to write it to.
    EXPECT_EQ(sounds->SoundVolume(), 1.0f);
}

TEST_F(SoundsTest, ASecondVolumeSetterRemovesItselfAndTheFirstKeepsWriting) {
    Build();
    engine::GameObject* copy = world.CreateGameObject("Audio (copy)");
    copy->AddComponent<MixerVolumeSetter>();
    // The copy's setter is already gone when AddComponent has returned. The single write below
    // goes through the first setter's mixer.
    EXPECT_EQ(copy->GetComponent<MixerVolumeSetter>(), nullptr);
    sounds->SetSoundSettings();
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(SoundsTest, EventsPlayThroughTheLibraryFlatOrAtAPositionAndAnEmptyKeyPlaysNothing) {
    Build();
    sounds->Play2D("Sound buttonClickSE", {});
    engine::SoundParameters delayed;
    delayed.startDelay = 0.25f;
    sounds->PlayAt("Sound lootDropSpawn", {1, 0, 2}, delayed);
    sounds->Play2D("", {});

    const auto& records = library.Records();
    // Three calls were made, but the empty key leaves no record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].key, "Sound buttonClickSE");
    EXPECT_EQ(records[0].mode, engine::SoundMode::Flat);
    EXPECT_EQ(records[1].mode, engine::SoundMode::AtPosition);
    EXPECT_EQ(records[1].position, (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(records[1].startDelay, 0.25f);
}

TEST_F(SoundsTest, ATemplateWithoutATableIsLoggedAndHandsOutAnEmptyOne) {
    Build();
    // Build never assigns the facade's event table. That is logged as an error, while Events()
    // still returns a table whose keys are empty, so callers need no check.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no sound-event table"));
    EXPECT_TRUE(sounds->Events().buttonClickSE.empty());
}

}  // namespace
}  // namespace game
