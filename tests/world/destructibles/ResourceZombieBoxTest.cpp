/*
 * Checks that a zombie box loses health only when the scene player wears a combat weapon. The
 * fixture's player publishes itself as the scene's IPlayerCombatState, and each test then builds a
 * box and hits it through the resource fixture. The tests change the player, by arming or
 * destroying it, and compare health before and after the hits.
 */
#include <gtest/gtest.h>

#include "foundation/contracts/player/IPlayerCombatState.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "ui/world/FloatingInfo.h"
#include "world/destructibles/ResourceZombieBox.h"

namespace game::health_test {
namespace {

// The scene player as the box asks it: armed or not.
class Wearer final : public engine::Component, public IPlayerCombatState {
public:
    bool InCombat() const override { return false; }
    bool WearsCombatWeapon() const override { return armed; }
    bool armed = false;

protected:
    void Awake() override { SceneInstance<IPlayerCombatState>::Set(this); }
    void OnDestroy() override { SceneInstance<IPlayerCombatState>::Clear(this); }
};

class ResourceZombieBoxTest : public ResourceFixture {
protected:
    ResourceBehaviour& MakeBox() {
        ResourceBehaviour& box = MakeResource({.id = "box", .level = 1});
        box.gameObject()->AddComponent<ResourceZombieBox>()->Construct(ui);
        box.Init();
        return box;
    }
    // Created as the fixture is constructed, so a player is registered, unarmed, before any test
    // body makes a box.
    Wearer* player = scene.GetWorld().CreateGameObject("Player")->AddComponent<Wearer>();
};

TEST_F(ResourceZombieBoxTest, UnarmedHitsShowOneHintAtATimeAndNoDamageArmedItBreaks) {
    ResourceBehaviour& box = MakeBox();
    const int health = box.CurrentHealth();
    // Three hits of 4 would take 12 health if they counted; they must take none and leave one
    // hint, not three.
    for (int i = 0; i < 3; ++i) {
        Harvest(box, 4);
    }
    EXPECT_EQ(box.CurrentHealth(), health);
    ASSERT_EQ(Shown<FloatingInfo>().size(), 1U) << "one hint at a time";
    EXPECT_EQ(box.ShownInfo(), nullptr) << "no too-low-level hint of its own";

    player->armed = true;
    Harvest(box, 4);
    EXPECT_EQ(box.CurrentHealth(), health - 4);
}

TEST_F(ResourceZombieBoxTest, WithoutAScenePlayerItRefusesTheHit) {
    // Wearer clears the scene instance in OnDestroy, so the box finds no combat state to ask.
    player->gameObject()->Destroy();
    ResourceBehaviour& box = MakeBox();
    const int health = box.CurrentHealth();
    Harvest(box, 4);
    EXPECT_EQ(box.CurrentHealth(), health);
}

}  // namespace
}  // namespace game::health_test
