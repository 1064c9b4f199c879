/*
 * Checks that the entry teleport puts the player into the main combat area only once the curtain
 * is up, and takes the curtain down afterwards. The curtain fake stores the completion callback of
 * Show instead of running it, so the test chooses the moment at which the curtain counts as shown
 * and can inspect the state on either side of it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/scene/ExpeditionOneWayTeleport.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "support/WorldFrames.h"

namespace scene_test {
namespace {

using namespace game;

class Curtain final : public ILoadingCurtain {
public:
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    void Show(float fade, Callback onComplete, bool indicator) override {
        // std::to_string prints six decimals, so a fade of 0.6 reads "show 0.600000". An indicator
        // would add a suffix, so the exact comparison also proves that none was requested.
        calls.push_back("show " + std::to_string(fade) + (indicator ? " with indicator" : ""));
        shown = std::move(onComplete);
    }
    void Hide(float fade, Callback) override { calls.push_back("hide " + std::to_string(fade)); }
    bool IsVisible() const override { return false; }
    std::vector<std::string> calls;
    Callback shown;
};

// Plays the facade and its expedition part in one object. The three services that the teleport has
// no need of throw, so reaching for one fails the test instead of passing unnoticed.
class Players final : public IPlayerGameplayFacade, public IPlayerExpeditionService {
public:
    IPlayerCombatService& Combat() override { throw std::logic_error("unused"); }
    IPlayerExpeditionService& Expedition() override { return *this; }
    IPlayerSpawnerService& Spawner() override { throw std::logic_error("unused"); }
    IPlayerReviveService& Reviving() override { throw std::logic_error("unused"); }
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    bool IsInsideMainCombatArea() override { return inside; }
    void EnterMainCombatArea() override { inside = true; }
    void ExitMainCombatArea() override { inside = false; }
    bool inside = false;
};

class OneWayTeleport : public ::testing::Test {
protected:
    OneWayTeleport() {
        teleport = world.CreateGameObject("Enter")->AddComponent<ExpeditionOneWayTeleportEnter>();
        teleport->Construct(curtain, players);
    }
    // Runs before the members are destroyed, so the objects go away while the curtain and players
    // they were constructed with still exist.
    ~OneWayTeleport() override { test_support::DestroyAllObjects(world); }

    engine::Collider& ColliderOnLayer(int layer) {
        engine::GameObject* object = world.CreateGameObject("Walker");
        object->SetLayer(layer);
        return *object->AddComponent<engine::SphereCollider>();
    }

    engine::World world;
    Curtain curtain;
    Players players;
    ExpeditionOneWayTeleportEnter* teleport = nullptr;
};

TEST_F(OneWayTeleport, OnlyThePlayersLayerGoesThroughBehindTheCurtain) {
    teleport->OnTriggerEnter(ColliderOnLayer(0));
    EXPECT_TRUE(curtain.calls.empty());

    teleport->OnTriggerEnter(ColliderOnLayer(ExpeditionOneWayTeleportEnter::kPlayerLayer));
    ASSERT_EQ(curtain.calls, (std::vector<std::string>{"show 0.600000"}));
    EXPECT_FALSE(players.inside) << "nothing moves before the curtain is shown";
    // Stands for the end of the fade: the move and the hiding both happen inside this callback.
    curtain.shown();
    EXPECT_TRUE(players.inside);
    EXPECT_EQ(curtain.calls.back(), "hide 0.600000");
}

TEST_F(OneWayTeleport, ACurtainShownAfterTheTeleportWentAwayMovesNothingButStillComesDown) {
    teleport->OnTriggerEnter(ColliderOnLayer(ExpeditionOneWayTeleportEnter::kPlayerLayer));
    // The teleport goes away between the request and its completion. The stored callback must then
    // leave the player alone but still hide the curtain, or the screen would stay covered.
    teleport->gameObject()->Destroy();
    curtain.shown();
    EXPECT_FALSE(players.inside);
    EXPECT_EQ(curtain.calls.back(), "hide 0.600000");
}

}  // namespace
}  // namespace scene_test
