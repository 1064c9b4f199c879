/*
 * Drives a floating health bar with an actor whose health, maximum and team the tests set by hand,
 * then checks its number, fill, position and the moment it hides. Show attaches the bar to the
 * actor; after that a test changes the actor or steps the scene and reads the bar back. A health
 * change is expected to show at once through the actor's change event, while following, fading and
 * delayed ends are checked after stepped time. The hide callback counts into the fixture, so a
 * test can tell one hide from two.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/frame/CoroutineRunner.h"
#include "ui/world/FloatingHealthbar.h"

namespace game {
namespace {

// The getters read the public fields live, so writing a field changes what they return without
// telling a listener; only Set, and TakeDamage through it, raises the change event. Nothing is
// clamped: 100 damage on 80 health leaves -20, which Alive reports as dead.
class Health : public engine::Component, public IActorHealth {
public:
    engine::GameObject* GetGameObject() const override { return gameObject(); }
    engine::Transform* GetTransform() const override { return transform(); }
    bool Alive() const override { return current > 0; }
    game::Team Team() const override { return team; }
    bool Invincible() const override { return false; }
    void TakeDamage(DamageArgs args) override { Set(current - args.damage); }
    void SetDamageable(bool) override {}
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return damageTaken; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return death; }
    std::int32_t CurrentHealth() const override { return current; }
    std::int32_t MaxHealth() const override { return max; }
    const DamageArgs& LastDamageArgs() const override { return last; }
    void SetMaxHealth(std::int32_t value) override { max = value; }
    engine::Event<>& OnHealthChanged() override { return changed; }
    // The value is stored before the event goes out, so a listener that asks for CurrentHealth
    // inside its handler gets the new number.
    void Set(std::int32_t value) {
        current = value;
        changed.Raise();
    }

    // 80 of 100 is where the first test's text "80" and fraction 0.8 come from.
    std::int32_t current = 80;
    std::int32_t max = 100;
    game::Team team = game::Team::Enemy;
    DamageArgs last;
    engine::Event<const DamageArgs&> damageTaken;
    engine::Event<ActorView*, const DamageArgs&> death;
    engine::Event<> changed;
};

// A bar with its text over an actor at (0, 0, 3), stepped at 50 frames a second.
class FloatingHealthbarTest : public ::testing::Test {
protected:
    FloatingHealthbarTest() {
        // The half-second end of an emptied bar runs on the routine runner.
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();
        actor = scene.GetWorld().CreateGameObject("Actor")->AddComponent<Health>();
        actor->transform()->SetPosition({0.0F, 0.0F, 3.0F});
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Bar");
        bar = object->AddComponent<FloatingHealthbar>();
        bar->healthText = object->AddComponent<engine::Text>();
    }
    // The runner, the scheduler and the clock are reached through statics and outlive the fixture,
    // so a pending bar end would carry over into the next test. This body runs before the members
    // are destroyed, so the routines stop while the scene still exists.
    ~FloatingHealthbarTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // The offset puts the bar two units over the actor: (0, 0, 3) gives (0, 2, 3). It can be
    // called again on the same bar, as the loop over empty bars does.
    void Show(bool constantLifetime = false) {
        HealthbarRequest request;
        request.offset = {0.0F, 2.0F, 0.0F};
        request.constantLifetime = constantLifetime;
        request.onHide = [this] { ++hides; };
        bar->Setup(*actor, request);
    }
    bool Shown() const { return bar->gameObject()->ActiveSelf(); }
    // Still shown and not fading until just before `seconds`, then a fade that hides it.
    void ExpectFadeAfter(float seconds) {
        // For 2 seconds the checks fall at 1.9 (shown, not fading), 2.05 (fading) and 2.35
        // (hidden). The hide count must be 0 on entry, as it is compared with exactly 1.
        scene.Run(seconds - 0.1F);
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(bar->Fading());
        scene.Run(0.15F);
        EXPECT_TRUE(bar->Fading());
        scene.Run(0.3F);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(hides, 1);
    }

    // The scene comes first because the container is built from its world, and so it is also
    // destroyed after the container.
    engine::UiTestScene scene;
    engine::DiContainer container{scene.GetWorld()};
    Health* actor = nullptr;
    FloatingHealthbar* bar = nullptr;
    int hides = 0;
};

TEST_F(FloatingHealthbarTest, AnEnemysBarShowsItsHealthAndANeutralOnesShowsNoNumber) {
    Show();
    EXPECT_EQ(bar->healthText->GetText(), "80");
    EXPECT_FLOAT_EQ(bar->ShownFraction(), 0.8F);
    EXPECT_EQ(bar->transform()->Position(), engine::Vector3(0.0F, 2.0F, 3.0F));
    // Writing the team raises nothing; the Set on the next line is what makes the bar look at the
    // actor again. The health is 40 by then, so the empty text comes from the team and not from
    // the amount.
    actor->team = Team::Neutral;
    actor->Set(40);
    EXPECT_EQ(bar->healthText->GetText(), "");
}

TEST_F(FloatingHealthbarTest, TheBarFadesTwoSecondsAfterTheLastChange) {
    Show();
    scene.Run(1.5F);
    // Half a second of the first lifetime is left here. Without the restart the bar would already
    // be gone at the first check, 1.9 seconds later.
    actor->Set(60);  // restarts the lifetime
    ExpectFadeAfter(2.0F);
    EXPECT_EQ(bar->Source(), nullptr);
}

TEST_F(FloatingHealthbarTest, AConstantBarEndsHalfASecondAfterAnUpdateThatFoundItEmpty) {
    struct Case {
        const char* name;
        std::int32_t current;
        std::int32_t max;
    };
    for (const Case& c : {Case{"dead", 0, 100}, Case{"no maximum", 10, 0}}) {
        SCOPED_TRACE(c.name);
        // The case before ended with the bar deactivated and one hide counted, so both are put
        // back or the second case would fail.
        bar->gameObject()->SetActive(true);
        hides = 0;
        // The fields are written directly, so no change event is raised and it is Setup that finds
        // the bar empty. With 10 of 0 the fraction must still come out as 0, although there is no
        // maximum to divide by.
        actor->current = c.current;
        actor->max = c.max;
        Show(true);
        EXPECT_FLOAT_EQ(bar->ShownFraction(), 0.0F);
        // A constant bar was asked for, but an empty one gives that up, which lets the timed end
        // below run.
        EXPECT_FALSE(bar->ConstantLifetime());
        ExpectFadeAfter(FloatingHealthbar::kEmptyEndDelay);
    }
}

TEST_F(FloatingHealthbarTest, AConstantBarStaysUntilToldAndFollowsItsActor) {
    Show(true);
    // Well past the two seconds after which an ordinary bar starts to fade.
    scene.Run(5.0F);
    EXPECT_TRUE(Shown());
    actor->transform()->SetPosition({4.0F, 0.0F, 0.0F});
    // The bar takes up the actor's new place during a frame, so one step is needed between the
    // move and the check.
    scene.Step();
    EXPECT_EQ(bar->transform()->Position(), engine::Vector3(4.0F, 2.0F, 0.0F));
    bar->EndLifetime();
    scene.Run(0.3F);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace game
