/*
 * Tests the two places that show a boss: the health bar on the HUD during the fight and the boss
 * section of the result screen. Fake health and combat objects raise the events that the widgets
 * listen to, and a shared rig supplies the widgets and the frames they animate in. Tests hand the
 * fakes to a widget, hit or notify the boss, and read back what is visible.
 */
#include <gtest/gtest.h>

#include "combat/actors/ICombat.h"
#include "config/records/EnemyConfigs.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "tests/expeditions/ui/RunEndRig.h"

namespace game {
namespace {

class FakeBossHealth final : public IActorHealth {
public:
    engine::GameObject* GetGameObject() const override { return nullptr; }
    engine::Transform* GetTransform() const override { return nullptr; }
    bool Alive() const override { return current > 0; }
    game::Team Team() const override { return game::Team::Enemy; }
    bool Invincible() const override { return false; }
    // Health is lowered before the event goes out, so a listener that reads it sees the new value.
    // Death is raised after the damage event, and the hit that brings health to exactly 0 already
    // counts as fatal.
    void TakeDamage(DamageArgs args) override {
        current -= args.damage;
        damaged.Raise(args);
        if (current <= 0) {
            died.Raise(nullptr, args);
        }
    }
    void SetDamageable(bool) override {}
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return damaged; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return died; }
    std::int32_t CurrentHealth() const override { return current; }
    std::int32_t MaxHealth() const override { return maximum; }
    const DamageArgs& LastDamageArgs() const override { return last; }
    void SetMaxHealth(std::int32_t value) override { maximum = value; }
    engine::Event<>& OnHealthChanged() override { return changed; }

    std::int32_t current = 100;
    std::int32_t maximum = 100;
    DamageArgs last;
    engine::Event<const DamageArgs&> damaged;
    engine::Event<ActorView*, const DamageArgs&> died;
    engine::Event<> changed;
};

class FakeBossCombat final : public ICombat {
public:
    bool ActorEnabled() const override { return true; }
    void SetActorEnabled(bool) override {}
    IDamageable* Target() const override { return nullptr; }
    bool IsNotified() const override { return notifiedOnce; }
    void SetTarget(IDamageable*) override {}
    engine::Event<>& OnNotified() override { return notified; }
    void Notify(IDamageable*) override {
        // Set before the event, so a listener that asks IsNotified during the raise gets true.
        notifiedOnce = true;
        notified.Raise();
    }
    bool notifiedOnce = false;
    engine::Event<> notified;
};

class BossPiecesTest : public ::testing::Test {
protected:
    BossPiecesTest() {
        config.smallIcon = "Sprites/Bosses/Mall";
        config.uniqueName = "BOSS_MALL";
    }
    BossWidget& Bar() const { return *rig.hud->bossWidget.Get(); }
    bool BarShown() const { return Bar().gameObject()->ActiveSelf(); }
    float BarValue() const { return Bar().healthBar.Get()->Value(); }
    ExpeditionBossFightResultWidget& Section() const {
        return *rig.result->bossFightResultWidget.Get();
    }
    // Goes through TakeDamage, so a hit reaches the widgets by the same events as in a fight; only
    // the damage field differs from the defaults.
    void Hit(int damage) {
        DamageArgs args;
        args.damage = damage;
        health.TakeDamage(args);
    }

    run_end_test::RunEndRig rig;
    FakeBossHealth health;
    FakeBossCombat combat;
    EnemyConfig2 config;
};

TEST_F(BossPiecesTest, TheBarStaysHiddenUntilTheFirstAggroThenFollowsAndGoesAtDeath) {
    // The first element is null here, and the other tests pass the same null to Unfollow and
    // Forget to name this boss.
    Bar().Follow({nullptr, &health, &combat, &config});
    // Leaves 70 of 100. The bar is still hidden, so it has to read the current health when it
    // appears instead of starting from full.
    Hit(30);
    EXPECT_FALSE(BarShown());  // idle boss: still hidden

    combat.Notify(nullptr);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Bar().bossNameText.Get()->GetText(), "BOSS_MALL");
    EXPECT_EQ(Bar().ShownIcon(), "Sprites/Bosses/Mall");
    // The bar and its ghost move over time, so frames must pass before their values are compared.
    rig.Run(2.0F);
    EXPECT_NEAR(BarValue(), 0.7F, 0.01F);  // filled to the ratio it already had
    EXPECT_NEAR(Bar().healthBarGhost.Get()->Value(), 0.7F, 0.01F);

    Hit(20);
    rig.Run(2.0F);
    EXPECT_NEAR(BarValue(), 0.5F, 0.01F);
    // Takes the last 50. The bar has to go at the death event itself, since no frame runs before
    // the check.
    Hit(50);
    EXPECT_FALSE(BarShown());
}

TEST_F(BossPiecesTest, AnUnfollowedBossMovesTheBarNoMore) {
    Bar().Follow({nullptr, &health, &combat, &config});
    combat.Notify(nullptr);
    Bar().Unfollow(nullptr);
    // This hit is fatal and would hide a bar that still followed the boss, as in the test above.
    // Staying visible proves that the bar no longer listens.
    Hit(100);
    EXPECT_TRUE(BarShown());
}

TEST_F(BossPiecesTest, ABossWithoutMaximumHealthShowsAnEmptyBar) {
    // Current health is still 100, so the ratio must check the maximum before dividing by it. A
    // missing health object gives the same 0.
    health.maximum = 0;
    EXPECT_FLOAT_EQ(BossHealthRatio(&health), 0.0F);
    EXPECT_FLOAT_EQ(BossHealthRatio(nullptr), 0.0F);
}

TEST_F(BossPiecesTest, TheResultShowsALostFightWithTheHealthLeftAndAWonOneAsDefeated) {
    // The section appears only for the boss fight type, so the type is set before the result
    // opens.
    rig.run.zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 0,
                                         ExpeditionType::BossFight);
    Section().Cache(nullptr, &health, &config);
    // Lands after Cache, so the section must show the health at opening, 40 of 100, and not the
    // value at caching.
    Hit(60);
    rig.result->OpenWithoutCancel();
    EXPECT_TRUE(Section().gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Section().bossHealthbar.Get()->Value(), 0.4F);
    EXPECT_FALSE(Section().bossDefeated.Get()->ActiveSelf());
    EXPECT_TRUE(Section().bossUndefeated.Get()->ActiveSelf());
    EXPECT_EQ(Section().bossNameText.Get()->GetText(), "BOSS_MALL");
    EXPECT_EQ(Section().ShownIcon(), "Sprites/Bosses/Mall");

    Hit(40);
    // From here on the section must manage without the boss: it still has to show an empty bar and
    // the defeated mark when the completed run is opened.
    Section().Forget(nullptr);  // the dead boss leaves the registry before the result
    rig.CompleteRun();
    rig.result->Open();
    EXPECT_FLOAT_EQ(Section().bossHealthbar.Get()->Value(), 0.0F);
    EXPECT_TRUE(Section().bossDefeated.Get()->ActiveSelf());
    EXPECT_FALSE(Section().bossUndefeated.Get()->ActiveSelf());
}

TEST_F(BossPiecesTest, AResultWithoutABossHasAnEmptyBarAndOutsideBossFightsNoSection) {
    rig.result->Open();
    EXPECT_FALSE(Section().gameObject()->ActiveSelf());
    rig.run.zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 0,
                                         ExpeditionType::BossFight);
    // The type now asks for the section, but no boss was ever cached, so the bar and name must
    // fall back to empty.
    rig.result->Open();
    EXPECT_FLOAT_EQ(Section().bossHealthbar.Get()->Value(), 0.0F);
    EXPECT_EQ(Section().bossNameText.Get()->GetText(), "");
}

}  // namespace
}  // namespace game
