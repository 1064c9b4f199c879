/*
 * Checks how an actor's health reacts to hits and what the displays on the same actor make of
 * them. A hit goes in through TakeDamage; health then raises its change, damage and death events,
 * which EventLog writes down as strings in the order they arrive. The display tests put the bar,
 * text or flash parts beside the health and look for the widgets under the world dialog. Since a
 * log hears just what is raised after it subscribes, the place where a test creates it decides
 * which hits it covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/actors/ActorHealthbarDisplay.h"
#include "combat/actors/DamageTextDisplay.h"
#include "combat/actors/HitEffectDisplay.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/combat/DamageArgsQueries.h"
#include "tests/combat/ActorRig.h"
#include "ui/world/FloatingDamageInfo.h"
#include "ui/world/FloatingHealthbar.h"

namespace game::actor_test {
namespace {

// Stands in for the flash part of a real actor and keeps the duration of each hit flash.
// Failed-hit flashes are dropped, so they can't be mistaken for hits.
class RecordingFlash final : public engine::Component, public IHitFlash {
public:
    void HitFlash(float animTime) override { flashes.push_back(animTime); }
    void HitFailFlash(float) override {}
    std::vector<float> flashes;
};

// Writes the health events in the order they are raised.
struct EventLog {
    // Each handler captures this, so the log must stay where it was built as long as the
    // subscriptions live. A death entry also tells whether a view came with the event: "died view
    // 30" or "died none 30".
    explicit EventLog(IActorHealth& health)
        : changed(health.OnHealthChanged(), [this] { events.push_back("changed"); }),
          damaged(health.OnDamageTaken(),
                  [this](const DamageArgs& hit) {
                      events.push_back("damaged " + std::to_string(hit.damage));
                  }),
          died(health.OnDeath(), [this](ActorView* view, const DamageArgs& hit) {
              events.push_back(std::string("died ") + (view != nullptr ? "view " : "none ") +
                               std::to_string(hit.damage));
          }) {}
    // Declared ahead of the subscriptions, so it exists before the first handler can run and is
    // destroyed after the last one is gone.
    std::vector<std::string> events;
    engine::ScopedSubscription changed;
    engine::ScopedSubscription damaged;
    engine::ScopedSubscription died;
};

class Health : public ActorRig {
protected:
    // SetMaxHealth also fills the current health, so the actor starts alive with exactly this many
    // points.
    ActorHealth& Make(int health) {
        auto& part = *MakeActor<ActorHealth>("zombie").GetComponent<ActorHealth>();
        part.SetMaxHealth(health);
        return part;
    }
    // Without attacker and target, the hit depends on its amount and its critical flag alone.
    static DamageArgs Hit(int damage, bool critical = false) {
        DamageArgs args(damage, nullptr, nullptr);
        args.criticalDamage = critical;
        return args;
    }
};

TEST_F(Health, TheKillingHitRaisesChangeDamageAndDeathInOrderOncePerLife) {
    ActorHealth& health = Make(30);
    EventLog log(health);
    health.TakeDamage(Hit(30));
    EXPECT_EQ(log.events, (std::vector<std::string>{"changed", "damaged 30", "died view 30"}));
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_FALSE(health.Alive());

    // A hit on a dead actor raises nothing, so the count stays at three, but it still becomes the
    // last recorded hit.
    health.TakeDamage(Hit(45));
    EXPECT_EQ(log.events.size(), 3u);
    EXPECT_EQ(health.LastDamageArgs().damage, 45);
}

// Covers reentry: the outer hit takes 10 to 5 and raises the change, whose listener strikes for 5
// and brings health to 0 inside that call. When the outer hit resumes it finds the actor dead and
// must not announce a second death.
TEST_F(Health, AListenerThatDealsTheKillingHitLeavesOneDeath) {
    ActorHealth& health = Make(10);
    bool struck = false;
    const engine::ScopedSubscription reflex(health.OnHealthChanged(), [&] {
        if (!struck) {
            // Set before the nested hit, because that hit raises the change event again and would
            // otherwise recurse.
            struck = true;
            health.TakeDamage(Hit(5));
        }
    });
    EventLog log(health);
    health.TakeDamage(Hit(5));
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "died view 5"), 1);
    EXPECT_EQ(health.CurrentHealth(), 0);
}

TEST_F(Health, AnOverkillStopsAtZero) {
    ActorHealth& health = Make(30);
    health.TakeDamage(Hit(500));
    EXPECT_EQ(health.CurrentHealth(), 0);
}

TEST_F(Health, IgnoredHitsOnlyReplaceTheLastRecord) {
    struct Case {
        const char* name;
        int damage;
        bool damageable;
        bool dead;
    };
    const Case cases[] = {
        {"zero damage", 0, true, false},
        {"negative damage", -5, true, false},
        {"not damageable", 10, false, false},
        {"already dead", 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorHealth& health = Make(30);
        if (c.dead) {
            health.TakeDamage(Hit(30));
        }
        // Comes after the preparing hit, since an actor that can't be damaged would survive it.
        // The log is created later still, so the killing hit of the dead case doesn't appear in
        // it.
        health.SetDamageable(c.damageable);
        const int before = health.CurrentHealth();
        EventLog log(health);
        health.TakeDamage(Hit(c.damage));
        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(health.CurrentHealth(), before);
        EXPECT_EQ(health.LastDamageArgs().damage, c.damage);
        EXPECT_EQ(health.Invincible(), !c.damageable);
    }
}

// Setting the maximum starts a new life: current health goes from 0 to 50 silently, and the next
// killing hit raises death again.
TEST_F(Health, ANewMaximumRevivesWithoutEvents) {
    ActorHealth& health = Make(30);
    health.TakeDamage(Hit(30));
    EventLog log(health);
    health.SetMaxHealth(50);
    EXPECT_TRUE(health.Alive());
    EXPECT_EQ(health.CurrentHealth(), 50);
    EXPECT_EQ(health.MaxHealth(), 50);
    EXPECT_TRUE(log.events.empty());
    health.TakeDamage(Hit(50));
    EXPECT_EQ(log.events.back(), "died view 50");
}

TEST_F(Health, TheBarShowsAtTheFirstHitNotAgainWhileVisibleAndAgainOnceHidden) {
    auto& actor = MakeActor<ActorHealth, ActorHealthbarDisplay>("zombie");
    auto& health = *actor.GetComponent<ActorHealth>();
    auto& display = *actor.GetComponent<ActorHealthbarDisplay>();
    health.SetMaxHealth(100);
    health.TakeDamage(Hit(10));
    FloatingHealthbar* first = display.Healthbar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ShownHealth(), 90);
    health.TakeDamage(Hit(10));
    // The second hit must reuse the bar that is still showing; a new one would leave two stacked
    // on the actor.
    EXPECT_EQ(display.Healthbar(), first);
    EXPECT_EQ(dialog->gameObject()->GetComponentsInChildren<FloatingHealthbar>(false).size(), 1u);

    // Runs one second past the bar's lifetime at 60 frames per second, so the timeout is certain
    // to have passed.
    Frames(static_cast<int>((FloatingHealthbar::kTimedLifetime + 1.0F) * 60.0F));
    EXPECT_EQ(display.Healthbar(), nullptr);
    health.TakeDamage(Hit(10));
    ASSERT_NE(display.Healthbar(), nullptr);
    EXPECT_TRUE(display.Healthbar()->gameObject()->ActiveSelf());
    // Three hits of 10 leave 70 of 100, which the new bar shows. The next hit takes exactly those
    // 70, and death leaves no bar behind.
    EXPECT_EQ(display.Healthbar()->ShownHealth(), 70);

    health.TakeDamage(Hit(70));
    EXPECT_EQ(display.Healthbar(), nullptr);
}

TEST_F(Health, TheDisplaysDoNothingWithoutAUiManager) {
    auto& actor = MakeActor<ActorHealth, ActorHealthbarDisplay, DamageTextDisplay>("zombie");
    // Cleared after the actor has been injected, so the displays have to cope with the missing
    // manager when the hit arrives.
    uiProvider.UIManager = nullptr;
    auto& health = *actor.GetComponent<ActorHealth>();
    health.SetMaxHealth(100);
    health.TakeDamage(Hit(10));
    EXPECT_EQ(actor.GetComponent<ActorHealthbarDisplay>()->Healthbar(), nullptr);
    EXPECT_TRUE(dialog->gameObject()->GetComponentsInChildren<FloatingDamageInfo>(true).empty());
}

TEST_F(Health, ACriticalHitShowsItsFullDamageAndFlashesTheActor) {
    auto& actor =
        MakeActor<ActorHealth, DamageTextDisplay, RecordingFlash, HitEffectDisplay>("zombie");
    auto& health = *actor.GetComponent<ActorHealth>();
    health.SetMaxHealth(30);
    health.TakeDamage(Hit(120, true));
    const auto texts = dialog->gameObject()->GetComponentsInChildren<FloatingDamageInfo>(false);
    ASSERT_EQ(texts.size(), 1u);
    // The text carries the damage dealt, 120, not the 30 points the actor had to lose.
    EXPECT_EQ(texts[0]->Amount(), 120);
    EXPECT_TRUE(texts[0]->Critical());
    EXPECT_EQ(actor.GetComponent<RecordingFlash>()->flashes, (std::vector<float>{0.2F}));
}

TEST_F(Health, AnAttackerIsOnlyMatchedWhileItsObjectExists) {
    auto& target = Make(100);
    auto& attacker = Make(100);
    DamageArgs hit(5, &attacker, &target);
    EXPECT_TRUE(IsAttacker<ActorHealth>(hit));
    EXPECT_TRUE(IsDamageTarget<ActorHealth>(hit));
    EXPECT_FALSE(IsAttacker<ActorHealth>(DamageArgs(5, nullptr, &target)));
    // The hit still names the attacker, but once that object is destroyed the query must answer no
    // instead of following the old pointer.
    attacker.gameObject()->Destroy();
    EXPECT_FALSE(IsAttacker<ActorHealth>(hit));
}

}  // namespace
}  // namespace game::actor_test
