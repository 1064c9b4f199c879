/*
 * Checks which hint the scavengers' place shows, and when it is decided. The tests set the unlock,
 * the level and the saved NPCs, place the handler and run world frames until its delayed decision
 * has fallen. Changing those values alone tells a placed handler nothing, so a later change is
 * followed by the event for changed objectives. The bubbles come from a pool on the world-space
 * layer, and the tests read them both through the handler and by searching the layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/NpcConfig.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "hub/npcs/NpcService.h"
#include "hub/npcs/ScavengerPopupHandler.h"
#include "objectives/popups/SpeechBubble.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/CompletedObjectives.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/NullZonesFacade.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/hub/npcs/BubbleLayer.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/world/WorldSpaceDialog.h"

// Named: its fakes share names with other files of its unity batch.
namespace scavenger_hint_test {

using namespace game;

constexpr const char* kScavenger = "1f86031c-5285-4dfc-ac81-a9425960a057";
constexpr float kFrame = 0.05F;

class NpcLevel final : public test_support::NullZonesFacade {
public:
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    // Answers only for the scavenger's own id, so a handler that asked for another NPC would never
    // see the level as available.
    bool ExpeditionWithNpcIsAvailable(const std::string& guid) override {
        return available && guid == kScavenger;
    }
    bool available = false;
};

class Unlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override {
        return feature == FeatureTypeId::Expeditions && expeditions;
    }
    bool expeditions = false;
};

// The scavengers' place with its hint handler, over the world-space layer with one pooled
// bubble.
class ScavengerHint : public npc_test::BubbleScene {
protected:
    ScavengerHint() {
        auto& c = container;
        BindShared(c);
        c.Bind<IZonesFacade>().To<NpcLevel>().FromInstance(zones);
        c.Bind<IFeatureUnlocks>().To<Unlocks>().FromInstance(unlocks);
        // The real service, working on the fake saves, so a test marks the scavenger as rescued by
        // writing his id into the saved data.
        c.Bind<INpcService>().To<NpcService>().FromInstance(npcs);
        c.Bind<IObjectiveSystem>().To<test_support::CompletedObjectives>().FromInstance(objectives);
        BuildContainer(c);
        texts.texts = {{"RESCUE", "Rescue him"},
                       {"MISSING_FRIEND", "Our friend is missing"},
                       {"GOTO_EXPEDITION", "Go"}};
        // The layer is made with the container and needs it built, so it comes after the bindings
        // above.
        MakeLayer();
        config->Id = kScavenger;
    }

    void MakeLayer() {
        const npc_test::BubbleLayer made = npc_test::MakeBubbleLayer(scene, container, ui);
        layer = made.layer;
        bubble = made.bubble;
    }
    ScavengerPopupHandler& Place() {
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* place = scene.GetWorld().CreateGameObject("ScavengersPlace");
        handler = place->AddComponent<ScavengerPopupHandler>();
        handler->npcConfig = engine::AssetRef<NpcConfig>("NpcScavenger", config);
        handler->distanceToPlayerToDisplay = 8.0F;
        container.Instantiator().InjectGameObject(*place);
        return *handler;
    }
    void Seconds(float seconds) {
        // The added half rounds to the nearest frame. In floating point 0.3 / 0.05 may fall just
        // short of 6, and the cast alone would then drop a frame.
        test_support::RunWorldFrames(scene.GetWorld(), static_cast<int>(seconds / kFrame + 0.5F),
                                     kFrame);
    }
    // The shown bubble's title, or "" with none shown.
    std::string Hint() const {
        // Casting a null pointer gives null, so the one check covers both no bubble and a bubble
        // of another type. A bubble that is switched off counts as not shown.
        const auto* shown = dynamic_cast<const SpeechBubble*>(handler->ShownBubble());
        return shown != nullptr && shown->gameObject()->ActiveSelf() ? shown->bubbleText->GetText()
                                                                     : "";
    }
    // Searches the layer instead of asking the handler, which knows of one bubble at most. One it
    // had let go of but left showing would be counted here.
    int ActiveBubbles() const {
        int active = 0;
        for (const SpeechBubble* shown :
             layer->gameObject()->GetComponentsInChildren<SpeechBubble>(false)) {
            active += shown->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    NpcLevel zones;
    Unlocks unlocks;
    test_support::FakeSaveDataService saves;
    // Built from the saves, which are therefore declared above it.
    NpcService npcs{saves, scenes, scene.GetWorld()};
    test_support::CompletedObjectives objectives;
    std::shared_ptr<NpcConfig> config = std::make_shared<NpcConfig>();
    engine::DiContainer container{scene.GetWorld()};
    WorldSpaceDialog* layer = nullptr;
    SpeechBubble* bubble = nullptr;
    ScavengerPopupHandler* handler = nullptr;
};

// Expeditions locked: the friend is missing; unlocked with his level available: the rescue
// bubble with its button; unlocked but not yet reachable: missing; once he is saved: none.
TEST_F(ScavengerHint, TheHintFollowsTheUnlockTheLevelAndTheRescue) {
    struct Case {
        const char* name;
        bool unlocked;
        bool available;
        bool saved;
        std::string hint;
        bool button;
    };
    // The order of precedence shows in the flags: a lock hides an available level, and a rescue
    // silences the hint though the expeditions are unlocked and the level is available.
    const std::vector<Case> cases{
        {"expeditions locked", false, true, false, "Our friend is missing", false},
        {"level available", true, true, false, "Rescue him", true},
        {"level not reached", true, false, false, "Our friend is missing", false},
        {"rescued", true, true, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, the old place is destroyed, its bubble put back into the pool
        // and a frame run before the next place is made. Otherwise the old hint could be read as
        // the new one.
        if (handler != nullptr) {
            handler->gameObject()->Destroy();
            layer->floatingInfoPool->DisableAll(true);
            Seconds(kFrame);
        }
        unlocks.expeditions = c.unlocked;
        zones.available = c.available;
        saves.LoadData<GameSaveDataV2>()->savedNpcs.clear();
        if (c.saved) {
            saves.LoadData<GameSaveDataV2>()->savedNpcs.push_back(kScavenger);
        }
        Place();
        // 0.1 s lies before the decision at 0.2 s, and the 0.2 s that follow bring the time to 0.3
        // s, just past it.
        Seconds(0.1F);
        EXPECT_EQ(Hint(), "") << "decided 0.2 s after the scene starts";
        Seconds(0.2F);
        EXPECT_EQ(Hint(), c.hint);
        // Read from the pooled bubble itself and not from the handler, so it also holds for the
        // rescued case, where none is shown.
        EXPECT_EQ(bubble->ButtonEnabled(), c.button);
    }
}

// A burst of objective changes leads to one decision; a shown bubble gives way and is shown
// anew for the new situation, never two at once.
TEST_F(ScavengerHint, RefreshesDebounceAndNeverShowTwoBubbles) {
    Place();
    Seconds(0.3F);
    EXPECT_EQ(Hint(), "Our friend is missing");
    unlocks.expeditions = true;
    zones.available = true;
    // Five changes 0.05 s apart make a burst of 0.25 s, throughout which the old hint has to
    // stand. Bubbles are counted after each of them, since a change could also bring up a second
    // one.
    for (int burst = 0; burst < 5; ++burst) {
        objectives.displayChanged.Raise();
        Seconds(0.05F);
        EXPECT_LE(ActiveBubbles(), 1);
    }
    EXPECT_EQ(Hint(), "Our friend is missing") << "no decision within the burst";
    // 16 frames of 0.05 s give the handler 0.8 s to decide and to swap the bubbles. They are run
    // one at a time because an overlap might last a single frame, which a check at the end would
    // miss.
    for (int frame = 0; frame < 16; ++frame) {
        Seconds(kFrame);
        EXPECT_LE(ActiveBubbles(), 1);
    }
    EXPECT_EQ(Hint(), "Rescue him");
}

}  // namespace scavenger_hint_test
