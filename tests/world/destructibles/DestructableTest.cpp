/*
 * Checks an object with health: hits, heals, a changed maximum, tool levels, the damage toggle,
 * the health bar and the reading of its team. The fixture makes one target of 100 health and
 * records its events in a journal, which tests clear after their own set-up so that only the step
 * under test is compared. Hits go either straight to TakeDamage or through the forwarding facade,
 * which clamps the damage, counts the hit and then calls TakeDamage itself. Fades and timed
 * elements move on only when Frames is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/world/destructibles/HealthFixture.h"
#include "world/destructibles/Destructable.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Neither colour is white, so a bar that took its colour from the preset can be told from one that
// fell back to the plain colour.
std::shared_ptr<HealthbarColorPreset> MakePreset() {
    auto preset = std::make_shared<HealthbarColorPreset>();
    preset->mainColor = engine::Color::green;
    preset->secondaryColor = engine::Color::yellow;
    return preset;
}

// Writes down each health event with the number of damage numbers shown at that moment, so
// the order of events and number is visible.
class DestructableTest : public HealthFixture {
protected:
    // The members declared after target are built before this body runs, so the handlers can write
    // to the journal from the first event on.
    DestructableTest() : target(Make<Destructable>("Crate", {2.0F, 0.0F, 3.0F})) {
        target.InitHealth(100);
        target.healthbarColorPreset = engine::AssetRef<HealthbarColorPreset>("Preset", preset);
        target.OnHealthChanged().Subscribe([this] { journal.push_back(Note("health")); });
        target.OnDamageTaken().Subscribe([this](const DamageArgs& args) {
            journal.push_back(Note("damage " + std::to_string(args.damage)));
        });
        target.OnDie().Subscribe([this] { journal.push_back(Note("die")); });
        target.OnDeath().Subscribe([this](ActorView* actor, const DamageArgs&) {
            journal.push_back(Note(actor == nullptr ? "death" : "death of an actor"));
        });
    }

    std::string Note(const std::string& event) const {
        return event + " (" + std::to_string(Shown<FloatingDamageInfo>().size()) + " numbers)";
    }
    // The target is filled in because the forwarding facade calls TakeDamage through it.
    DamageArgs Hit(int damage) const {
        DamageArgs args;
        args.damage = damage;
        args.damageTarget = const_cast<Destructable*>(&target);
        return args;
    }

    std::shared_ptr<HealthbarColorPreset> preset = MakePreset();
    Destructable& target;
    Destructable& hitter = Make<Destructable>("Hitter");
    std::vector<std::string> journal;
};

// One row of the hit table. An empty journal stands for a hit that is ignored, and for such a row
// the damage number is not checked.
struct HitCase {
    const char* name;
    int health;
    bool invincible;
    int damage;
    int healthAfter;
    std::vector<std::string> journal;
    bool barShown;
    bool dead;
};

TEST_F(DestructableTest, AHitRaisesItsEventsInOrderAndShowsBarAndNumber) {
    // Health is not cut off at zero: 30 - 100 leaves -70. The number appears after the damage
    // event and before the die event, hence the change from 0 to 1 in the overkill row. An
    // invincible target still raises the damage event and shows its bar, but has no health event.
    // In the last row, subtracting INT_MIN from INT_MAX - 5 would leave the range of int, so the
    // result stops at INT_MAX.
    const std::vector<HitCase> cases = {
        {"invincible", 100, true, 50, 100, {"damage 50 (0 numbers)"}, true, false},
        {"overkill",
         30,
         false,
         100,
         -70,
         {"health (0 numbers)", "damage 100 (0 numbers)", "die (1 numbers)", "death (1 numbers)"},
         false,
         true},
        {"zero damage", 100, false, 0, 100, {}, false, false},
        {"already at zero", 0, false, 10, 0, {}, false, false},
        {"negative damage saturates",
         INT_MAX - 5,
         false,
         INT_MIN,
         INT_MAX,
         {"health (0 numbers)", "damage -2147483648 (0 numbers)"},
         true,
         false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (FloatingDamageInfo* shown : Shown<FloatingDamageInfo>()) {
            // Shown passes over inactive objects, so hiding the previous row's number makes the
            // count start at 0 again.
            shown->gameObject()->SetActive(false);
        }
        target.ToggleIndestructible(c.invincible);
        target.InitHealth(c.health);
        // Cleared after the toggle and InitHealth, so that nothing from the set-up can count as
        // part of the hit.
        journal.clear();

        DamageArgs hit = Hit(c.damage);
        hit.criticalDamage = true;
        target.TakeDamage(hit);

        EXPECT_EQ(target.CurrentHealth(), c.healthAfter);
        EXPECT_THAT(journal, ElementsAreArray(c.journal));
        EXPECT_EQ(target.ShownHealthbar() != nullptr, c.barShown);
        EXPECT_EQ(target.IsDead(), c.dead);
        // The last hit is kept even when it is ignored, as in the rows with zero damage and with
        // no health left.
        EXPECT_EQ(target.LastDamageArgs().damage, c.damage);
        EXPECT_TRUE(target.LastDamageArgs().criticalDamage);
        if (!c.journal.empty()) {
            ASSERT_EQ(Shown<FloatingDamageInfo>().size(), 1U);
            EXPECT_EQ(Shown<FloatingDamageInfo>()[0]->Amount(), c.damage);
            EXPECT_TRUE(Shown<FloatingDamageInfo>()[0]->Critical());
        }
        // Dies once: a further hit changes nothing.
        journal.clear();
        if (c.dead) {
            target.TakeDamage(Hit(5));
            EXPECT_EQ(target.CurrentHealth(), c.healthAfter);
            EXPECT_THAT(journal, ElementsAre());
        }
        // Revives the target after the overkill row, so that the next row starts with a living
        // one.
        target.Heal(INT_MAX);
    }
}

TEST_F(DestructableTest, HealingAnOverkilledObjectStartsFromZeroAndRevivesIt) {
    target.InitHealth(30);
    target.TakeDamage(Hit(100));
    ASSERT_TRUE(target.IsDead());
    journal.clear();

    // A heal below zero is ignored and does not take the health further down.
    target.Heal(-5);
    EXPECT_EQ(target.CurrentHealth(), -70);
    EXPECT_THAT(journal, ElementsAre());

    // The heal counts from 0 and not from -70, so the result is 10 where a plain sum would give
    // -60.
    target.Heal(10);
    EXPECT_EQ(target.CurrentHealth(), 10);
    EXPECT_FALSE(target.IsDead());
    // The one number is still that of the killing hit, since no frame has run to fade it.
    EXPECT_THAT(journal, ElementsAre("health (1 numbers)"));

    // A plain 10 + INT_MAX would overflow; the health stops at the maximum of 30.
    target.Heal(INT_MAX);
    EXPECT_EQ(target.CurrentHealth(), 30);
}

TEST_F(DestructableTest, ANewMaximumClampsTheHealthWithoutAnEvent) {
    struct Case {
        int health;
        int maximum;
        int healthAfter;
    };
    // The three rows cover both ends and the middle: 100 comes down to 80, -3 goes up to 0, and 50
    // is inside the range and stays.
    for (const Case& c : {Case{100, 80, 80}, Case{-3, 80, 0}, Case{50, 80, 50}}) {
        SCOPED_TRACE(c.health);
        target.InitHealth(c.health);
        journal.clear();
        target.SetMaxHealth(c.maximum);
        EXPECT_EQ(target.CurrentHealth(), c.healthAfter);
        EXPECT_EQ(target.MaxHealth(), c.maximum);
        EXPECT_THAT(journal, ElementsAre());
    }
}

TEST_F(DestructableTest, AToolOfTheLevelHitsThroughTheFacadeAndALowerOneShowsTheHintOnce) {
    target.SetLevel(3);
    target.floatingInfoOrigin = {0.0F, 2.0F, 0.0F};

    // A tool of exactly the target's level is enough: 100 - 25 = 75.
    target.GetHarvestingHit(hitter, {3, 25});
    EXPECT_EQ(facade.applied, 1);
    EXPECT_EQ(target.CurrentHealth(), 75);
    EXPECT_EQ(target.LastDamageArgs().damageType, DamageType::HarvestTool);
    EXPECT_EQ(target.LastDamageArgs().attacker, &hitter);

    // Level 2 is below 3, so neither hit reaches the facade, and the second finds the hint already
    // up and adds no other.
    target.GetHarvestingHit(hitter, {2, 25});
    target.GetHarvestingHit(hitter, {2, 25});
    EXPECT_EQ(facade.applied, 1);
    EXPECT_EQ(target.CurrentHealth(), 75);
    ASSERT_EQ(Shown<FloatingInfo>().size(), 1U);
    EXPECT_EQ(Shown<FloatingInfo>()[0]->Text(), "Level {1} required");
    // The hint stands at the object's position plus the origin offset: (2, 0, 3) + (0, 2, 0).
    EXPECT_EQ(Shown<FloatingInfo>()[0]->transform()->Position(), engine::Vector3(2.0F, 2.0F, 3.0F));

    // Once the hint has faded (1.2 s and 0.15 s), the next low hit shows it again.
    Frames(90);
    // 90 frames of 1/60 s make 1.5 s, past the 1.35 s that the hint and its fade take.
    EXPECT_EQ(target.ShownInfo(), nullptr);
    EXPECT_TRUE(Shown<FloatingInfo>().empty());
    target.GetHarvestingHit(hitter, {2, 25});
    EXPECT_EQ(Shown<FloatingInfo>().size(), 1U);
}

TEST_F(DestructableTest, TheDamageToggleGuidesTargetChoosersButADeliveredHitStillCounts) {
    target.SetDamageable(false);
    EXPECT_FALSE(target.CanBeDamaged());
    // Switching damage off changes only what CanBeDamaged answers; a hit that arrives still takes
    // 10.
    facade.ApplyDamage(Hit(10));
    EXPECT_EQ(target.CurrentHealth(), 90);

    target.ToggleIndestructible(true);
    facade.ApplyDamage(Hit(10));
    EXPECT_EQ(target.CurrentHealth(), 90);
    EXPECT_FALSE(target.CanBeDamaged());
    // Ending the indestructible state makes the target damageable again, although
    // SetDamageable(false) was called earlier and not undone.
    target.ToggleIndestructible(false);
    EXPECT_TRUE(target.CanBeDamaged());
}

TEST_F(DestructableTest, TheHealthBarIsTimedFromAHitAndConstantFromTheToggle) {
    target.ToggleHealthBar(false);
    EXPECT_EQ(target.ShownHealthbar(), nullptr);

    target.TakeDamage(Hit(10));
    FloatingHealthbar* timed = target.ShownHealthbar();
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->ShownHealth(), 90);
    EXPECT_EQ(timed->ShownMaxHealth(), 100);
    EXPECT_EQ(timed->MainColor(), preset->mainColor);
    target.ToggleHealthBar(true);  // a timed bar stays timed
    EXPECT_FALSE(timed->ConstantLifetime());
    Frames(200);  // 3 s and the fade
    EXPECT_EQ(target.ShownHealthbar(), nullptr);

    target.ToggleHealthBar(true);
    ASSERT_NE(target.ShownHealthbar(), nullptr);
    // About 6.7 s, twice the life of a timed bar, to show that the constant one does not run out.
    Frames(400);
    ASSERT_NE(target.ShownHealthbar(), nullptr);
    target.TakeDamage(Hit(20));
    EXPECT_EQ(target.ShownHealthbar()->ShownHealth(), 70);
    // No frame has run since the hit, so the trailing part still shows the 90 from before it.
    EXPECT_EQ(target.ShownHealthbar()->TrailingHealth(), 90);
    target.ToggleHealthBar(false);
    Frames(20);
    EXPECT_EQ(target.ShownHealthbar(), nullptr);
}

TEST_F(DestructableTest, AMissingColourPresetIsLoggedOnceAndThePlainColoursShow) {
    target.healthbarColorPreset = {};
    engine::LogCapture log;
    target.TakeDamage(Hit(1));
    ASSERT_NE(target.ShownHealthbar(), nullptr);
    EXPECT_EQ(target.ShownHealthbar()->MainColor(), engine::Color::white);
    // Removing the bar makes the next hit build a new one and need the preset a second time, which
    // must not log a second error.
    target.ToggleHealthBar(false);
    Frames(20);
    target.TakeDamage(Hit(1));
    int errors = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        // The condition adds 1 for a matching entry and 0 for another.
        errors +=
            entry.level == engine::LogLevel::Error &&
            entry.message.find("\"Crate\" has no health bar colour preset") != std::string::npos;
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(DestructableTest, ATeamOutsideTheKnownSidesIsRefusedWhenRead) {
    // The two values lie on either side of the limit: 2 is still accepted, 3 is the first refused.
    for (const auto& [json, ok] :
         {std::pair{R"({"team": 2})", true}, std::pair{R"({"team": 3})", false}}) {
        SCOPED_TRACE(json);
        Destructable& read = Make<Destructable>("Read");
        engine::ReadContext context;
        EXPECT_EQ(
            engine::SchemaOf<Destructable>().Read(engine::ParseJson(json).value, read, context),
            ok);
        if (!ok) {
            EXPECT_NE(context.Error().find("team 3"), std::string::npos) << context.Error();
        }
    }
}

}  // namespace
}  // namespace game::health_test
