/*
 * Boots the hub through the shared session fixture and checks two things the player perceives:
 * sound levels and camera movement. The volume tests store a settings document before the session
 * starts, then read back what was written to the mixer once the hub reaches its harvesting state.
 * The camera test steps the running hub frame by frame while it moves a bare object itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "audiofx/audio/Sounds.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "config/IConfigsService.h"
#include "config/records/CameraFollowTargetConfig.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

using engine::AudioMixer;
using session_test::Session;
using ::testing::IsSupersetOf;

// The camp started over a stored settings document; its mixer is what the player hears.
class HubVolumes : public Session {
protected:
    // The document goes in as raw text under the settings key, so a test can also store one that
    // does not parse. It must be applied before Start for the starting session to find it.
    const AudioMixer& StartHubWithSettings(const std::string& document) {
        StoreHubPlayer();
        engine::WriteBatch batch;
        batch.SetString(SettingsSaveData::Type().Key(), document);
        EXPECT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        EXPECT_TRUE(RunUntilState("HarvestingState"));
        auto* sounds = dynamic_cast<Sounds*>(&Project<ISounds>());
        // Throws because the fatal ASSERT macros need a void function, and this one returns a
        // reference.
        if (sounds == nullptr || sounds->volumeManager.Get() == nullptr ||
            sounds->volumeManager.Get()->Mixer() == nullptr) {
            throw std::logic_error("the project's sounds have no mixer");
        }
        EXPECT_FALSE(sounds->Events().buttonClickSE.empty());
        return *sounds->volumeManager.Get()->Mixer();
    }
};

TEST_F(HubVolumes, TheSavedSwitchesReachTheMixer) {
    SettingsSaveData settings;
    settings.effectsEnabled = false;
    const AudioMixer& mixer = StartHubWithSettings(SettingsSaveData::Type().Write(settings));
    // The superset match ignores order and other writes: effects, switched off, go to -80, while
    // music, left at its default, stays at 0.
    EXPECT_THAT(mixer.Writes(), IsSupersetOf({AudioMixer::Write{"SFX_Volume", -80.0f, true},
                                              AudioMixer::Write{"MUS_Volume", 0.0f, true}}));
    EXPECT_EQ(mixer.GetFloat("ReloadsVol"), -80.0f);
}

TEST_F(HubVolumes, AnUnreadableSettingsRecordPlaysBothAtFullVolume) {
    // The text breaks off inside the value false, so the switch it began to turn off must not take
    // effect.
    const AudioMixer& mixer = StartHubWithSettings("{\"effectsEnabled\": fals");
    EXPECT_THAT(mixer.Writes(), IsSupersetOf({AudioMixer::Write{"SFX_Volume", 0.0f, true},
                                              AudioMixer::Write{"MUS_Volume", 0.0f, true}}));
}

// The hub's camera follows a walking object with the default follow config and stops at the
// edge of its bounds.
TEST_F(Session, TheHubCameraFollowsAMovingObjectWithinItsBounds) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Camera(), nullptr);
    auto config = Project<IConfigsService>().GetDefaultCameraFollowTargetConfig();
    ASSERT_TRUE(session->RunUntil([&] { return config.IsDone(); }, 60, 1.0F / 60.0F));
    ASSERT_NE(config.Result(), nullptr);

    engine::Transform* walker = session->World().CreateGameObject("Walker")->transform();
    walker->SetPosition({-10, 0, 5});
    // The walker covers 0.2 * 60 = 12 units a second, from x -10 to 38 in four seconds, so it goes
    // well past this bound.
    camera->maxX = 20.0f;
    camera->SetFollowTarget(*walker, config.Result().get(), false, false, false);
    const engine::Vector3 offset = config.Result()->positionOffset;
    for (int second = 0; second < 4; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            walker->SetPosition(walker->Position() + engine::Vector3{0.2f, 0, 0});
            session->StepFrame(1.0F / 60.0F);
            ASSERT_LE(camera->Rig().Position().x, 20.0f);
        }
        // Beyond the bound the camera stands still while the walker goes on, so the gap is checked
        // only before that.
        if (walker->Position().x + offset.x < 20.0f) {
            // Trails the walker by about its speed over the smoothing, never more.
            EXPECT_LT(
                engine::Vector3::Distance(camera->Rig().Position(), walker->Position() + offset),
                3.0f);
        }
    }
    EXPECT_EQ(camera->Rig().Position().x, 20.0f);
    EXPECT_NEAR(camera->Rig().Position().z, walker->Position().z + offset.z, 0.5f);
}

}  // namespace
}  // namespace game
