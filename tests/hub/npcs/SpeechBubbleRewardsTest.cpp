/*
 * Moves an NPC's speech bubble through its stages and checks what a reward component on the same
 * object grants, how often, and which checkpoint it completes. Place builds the object and injects
 * it from a container of fakes around the configuration and checkpoint services. The tests then
 * set the reward's fields and call ReachStage, whose stage changes set off the grant. Results are
 * read from the recording rewards, the stock inventory, the log and the checkpoint service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTestScene.h"
#include "hub/npcs/EnhancerSpeechBubbleResourceReward.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "hub/npcs/ScientistSpeechBubbleGrantTravel.h"
#include "objectives/CheckpointService.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/RecordingRewards.h"
#include "support/Roofs.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace game;

constexpr const char* kEnhancerCheckpoint = "ENHANCER_CHARMS_BUBBLE";

// An NPC's bubble stage with a reward member beside it, on the shipped configuration.
class BubbleRewards : public ::testing::Test {
protected:
    // Most bindings point at members of this fixture, so a test reads the same instances the
    // components write to. The checkpoint service is the exception: the container creates it, and
    // checkpoints() resolves it.
    BubbleRewards() {
        configs.service.Load();
        auto& c = container;
        c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
        c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        c.Bind<IInventory>().To<test_support::StockInventory>().FromInstance(inventory);
        c.Bind<IRewardService>().To<test_support::RecordingRewards>().FromInstance(rewards);
        c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
        c.Bind<IBuildingVisibilityService>().To<test_support::Roofs>().FromInstance(roofs);
        c.BindInterfacesTo<CheckpointService>();
        c.Build();
    }
    // Runs before the members are torn down, so the placed components go while the container and
    // the fakes they were given still exist.
    ~BubbleRewards() override {
        for (engine::GameObject* object : placed_) {
            object->Destroy();
        }
    }

    template <typename Reward>
    Reward& Place(bool withBubble = true) {
        engine::GameObject* object = nullptr;
        Reward* reward = nullptr;
        {
            // The guard lasts to the closing brace: components, stage list and injected
            // dependencies are all in place before the world leaves the dormant state.
            auto dormant = world.Dormant();
            object = world.CreateGameObject("NpcStage");
            // Without a bubble the `bubble` member stays null, so ReachStage must not follow
            // Place(false).
            if (withBubble) {
                bubble = object->AddComponent<NpcSequenceElementSpeechBubbleTitleAndButton>();
                bubble->speechBubbleStages.resize(kStages);
            }
            reward = object->AddComponent<Reward>();
            container.Instantiator().InjectGameObject(*object);
        }
        placed_.push_back(object);
        return *reward;
    }
    // Moves the bubble on until it stands at `stage`, one of its stages.
    void ReachStage(int stage) {
        // A failed ASSERT returns from this helper alone, not from the calling test. A stage the
        // bubble has already passed makes the loop a no-op, as nothing moves it back.
        ASSERT_LE(stage, kStages);
        while (bubble->StageIndex() < stage) {
            bubble->AdvanceStage();
        }
    }
    static constexpr int kStages = 4;
    ICheckpointService& checkpoints() { return container.Resolve<ICheckpointService>(); }

    // Declared first, so it is already capturing while the other members are built and is the last
    // to go.
    engine::LogCapture log;
    engine::World world;
    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    config_test::ServiceRig configs;
    // Takes the configuration service, so `configs` has to stay above it; `ui` and `container`
    // depend on `uiScene` and `world` in the same way.
    test_support::StockInventory inventory{configs.service};
    test_support::RecordingRewards rewards;
    engine::UiTestScene uiScene;
    game::testing::FakeUiManager ui{uiScene.RootCanvas()};
    test_support::FakeLocalization texts;
    test_support::Roofs roofs;
    engine::DiContainer container{world};
    NpcSequenceElementSpeechBubbleTitleAndButton* bubble = nullptr;

private:
    std::vector<engine::GameObject*> placed_;
};

// `reached` is the stage the bubble stands at for the first check. `grants` lists the expected
// records in order, and an empty list also means the checkpoint must still be open.
struct EnhancerCase {
    const char* name;
    bool grantCharms;
    int reached;
    std::vector<std::string> grants;
};

const EnhancerCase kEnhancerCases[] = {
    {"TrinketsAtItsStage", false, 2, {"200 Ammo (ENHANCER_REWARD)", "2 Battery (ENHANCER_REWARD)"}},
    {"CharmsAtItsStage",
     true,
     2,
     {"5 CharmBook (ENHANCER_REWARD)", "5 CharmPowder (ENHANCER_REWARD)"}},
    {"NothingBeforeItsStage", false, 1, {}},
};

class EnhancerBubbleReward : public BubbleRewards,
                             public ::testing::WithParamInterface<EnhancerCase> {};

TEST_P(EnhancerBubbleReward, GrantsItsStarterPackOnceAtItsStage) {
    const EnhancerCase& c = GetParam();
    auto& reward = Place<EnhancerSpeechBubbleResourceReward>();
    reward.checkpoint = kEnhancerCheckpoint;
    reward.speechBubbleIndex = 2;
    reward.grantCharms = c.grantCharms;
    ReachStage(c.reached);
    EXPECT_EQ(rewards.grants, c.grants);
    EXPECT_EQ(checkpoints().IsCheckpointCompleted(kEnhancerCheckpoint), !c.grants.empty());
    // Its stage again (a first time for a bubble held before it): one grant at most.
    bubble->OnStageIndexChanged().Raise(2);
    // Both packs record two entries. The rows that reached stage 2 already hold 2 and stay there;
    // the row stopped at stage 1 goes from 0 to 2 here.
    EXPECT_EQ(rewards.grants.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnhancerBubbleReward, ::testing::ValuesIn(kEnhancerCases),
                         [](const ::testing::TestParamInfo<EnhancerCase>& info) {
                             // The name becomes the test's suffix, so it must be unique among the
                             // cases and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(BubbleRewards, TheScientistsStageGivesGasMasksOnlyWhileItsCheckpointIsNew) {
    auto& reward = Place<ScientistSpeechBubbleGrantTravel>();
    reward.speechBubbleIndex = 1;
    ReachStage(1);
    EXPECT_EQ(inventory.Amount("ZombieNestsGasMask"), 3);
    // Three masks arrive under one source entry, so they were added as a single gain. This reward
    // goes to the inventory directly, not through the recorded rewards.
    EXPECT_EQ(inventory.gainSources, (std::vector<std::string>{"scientist_reward"}));
    EXPECT_TRUE(checkpoints().IsCheckpointCompleted("SCIENTIST_REWARD_ITEM_GIVE"));
    bubble->OnStageIndexChanged().Raise(1);
    EXPECT_EQ(inventory.Amount("ZombieNestsGasMask"), 3) << "reached again: nothing more";
    ReachStage(2);
    EXPECT_EQ(inventory.Amount("ZombieNestsGasMask"), 3);
}

TEST_F(BubbleRewards, TheScientistsStageListensOnlyWhileEnabled) {
    auto& reward = Place<ScientistSpeechBubbleGrantTravel>();
    reward.speechBubbleIndex = 1;
    // Switched off before the bubble moves, so stage 1 passes unheard and neither the inventory
    // nor the checkpoint changes.
    reward.SetEnabled(false);
    ReachStage(1);
    EXPECT_EQ(inventory.Amount("ZombieNestsGasMask"), 0);
    EXPECT_FALSE(checkpoints().IsCheckpointCompleted("SCIENTIST_REWARD_ITEM_GIVE"));
}

TEST_F(BubbleRewards, WithoutABubbleStageBesideItTheRewardLogsAndGrantsNothing) {
    Place<EnhancerSpeechBubbleResourceReward>(false);
    Place<ScientistSpeechBubbleGrantTravel>(false);
    // The name in the message is the one Place gives to the object.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "NpcStage has no speech-bubble stage beside it; it grants nothing"));
    EXPECT_TRUE(rewards.grants.empty());
}

}  // namespace
