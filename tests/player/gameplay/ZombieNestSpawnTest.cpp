/*
 * Checks where a nest run puts the player and how the ladder slide plays. With mutagen held, a
 * barrel left and revive points in the level, the player goes to the point nearest the barrel;
 * otherwise to the run's entry. The first tests have no player and look at the chosen spot alone.
 * The later ones use a real player and step frames through hiding, turning to the ladder, the
 * clip, and the return of movement and the boost effect, including when the clip is stopped or
 * cannot be loaded.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerEffects.h"
#include "player/gameplay/ZombieNestSpawnStrategy.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "tests/player/combat/CombatDoubles.h"
#include "tests/support/FakeNestRun.h"

namespace game::player_test {
namespace {

// The nest run as the nests core hands it out, until the test says it is not built.
class NestRun final : public IZombieNestsCoreGameplay, public test_support::FakeNestRun {
public:
    NestRun() { entry = {2.0F, 1.0F, -20.0F}; }
    // The run is its own facade; clearing built makes it look as if no run existed.
    IZombieNestsGameplayFacade* Gameplay() override { return built ? this : nullptr; }
    void SetGameplay(IZombieNestsGameplayFacade*) override {}

    bool built = true;
};

// Places the player where asked, as the spawner does, and keeps every place.
class PlacingSpawner final : public combat_test::AnnouncedSpawner {
public:
    // The player is moved before the base class is called, so whatever reacts to that call finds
    // the player already in place. Without a player the position is still kept.
    void SpawnAt(const engine::Vector3& at) override {
        if (player != nullptr) {
            player->transform()->SetPosition(at);
        }
        placed.push_back(at);
        AnnouncedSpawner::SpawnAt(at);
    }

    PlayerBehaviour* player = nullptr;
    std::vector<engine::Vector3> placed;
};

class SetBoost final : public IBoostsService {
public:
    std::optional<bool> DamageBoostEnabled() override { return boost; }
    std::optional<BoostCountdown> DamageBoostCountdown() override { return std::nullopt; }
    void EnableTripleDamage(float, const std::string&) override {}
    engine::Event<>& OnDamageBoostChange() override { return changed; }

    // Empty means that no boost was ever bought, false that one has ended and true that one is
    // running.
    std::optional<bool> boost;
    engine::Event<> changed;
};

// Serves the clips the test holds; every other load fails as a missing asset does.
class ClipAssets final : public test_support::NoAssets {
public:
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override {
        // Written before the lookup, so a load that fails is listed as well.
        loads.push_back(key + " in " + category);
        const auto held = clips.find(key);
        if (held == clips.end()) {
            return NoAssets::LoadUntypedAsync(key, category, token);
        }
        return engine::Task<engine::LoadedAsset>::FromResult(
            {held->second, typeid(engine::AnimationClip), nullptr, key});
    }
    std::map<std::string, std::shared_ptr<engine::AnimationClip>> clips;
    std::vector<std::string> loads;
};

// A barrel, a revive point beside it and one beside the entry.
struct NestScene {
    explicit NestScene(engine::World& world)
        : barrel(world.CreateGameObject("Barrel")->transform()),
          nearBarrel(world.CreateGameObject("NearBarrel")->transform()),
          nearEntry(world.CreateGameObject("NearEntry")->transform()) {
        // NearBarrel is about 2.2 from the barrel and NearEntry about 13.6, while NearEntry is
        // about 1.4 from the run's entry. The nearest point to the barrel and the nearest to the
        // entry therefore differ, and measuring from the wrong place picks the wrong one.
        barrel->SetPosition({10.0F, 0.0F, -30.0F});
        nearBarrel->SetPosition({11.0F, 0.0F, -28.0F});
        nearEntry->SetPosition({2.0F, 0.0F, -19.0F});
    }
    ZombieNestSpawnStrategy Make() {
        return ZombieNestSpawnStrategy(spawner, run, holder, assets, boosts);
    }

    engine::Transform* barrel;
    engine::Transform* nearBarrel;
    engine::Transform* nearEntry;
    NestRun run;
    PlacingSpawner spawner;
    core_test::FakePlayerCore holder;
    ClipAssets assets;
    SetBoost boosts;
};

TEST(ZombieNestSpawn, MutagenHeldBringsThePlayerToTheRevivePointNearestTheNextBarrel) {
    const struct {
        const char* name;
        int mutagen;
        bool barrel;
        bool revivePoints;
        bool byTheBarrel;
    } cases[] = {
        {"mutagen held", 5, true, true, true},
        {"mutagen held, no barrel left", 5, false, true, false},
        {"mutagen held, no revive point in the level", 5, true, false, false},
        {"no mutagen yet", 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        NestScene nest(world);
        nest.run.mutagen = c.mutagen;
        nest.run.barrel = c.barrel ? nest.barrel : nullptr;
        if (c.revivePoints) {
            // The point by the entry is listed first, so a strategy that took the first one
            // without comparing distances would fail.
            nest.run.revivePoints = {nest.nearEntry, nest.nearBarrel};
        }
        const engine::Vector3 expected =
            c.byTheBarrel ? nest.nearBarrel->Position() : nest.run.entry;
        ZombieNestSpawnStrategy strategy = nest.Make();

        EXPECT_EQ(strategy.GetCurrentSpawnSpot(), expected) << "where a revive comes back";
        EXPECT_TRUE(nest.spawner.placed.empty()) << "asking for the spot places nobody";
        strategy.StartSpawnSequence();
        EXPECT_EQ(nest.spawner.placed, std::vector<engine::Vector3>{expected});
    }
}

TEST(ZombieNestSpawn, WithoutABuiltRunTheSpotIsTheOriginAndLogged) {
    engine::World world;
    NestScene nest(world);
    nest.run.built = false;
    engine::LogCapture log;
    // With no run there is no entry to fall back on either, so the origin is the answer.
    EXPECT_EQ(nest.Make().GetCurrentSpawnSpot(), engine::Vector3::zero);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ZombieNestSpawnStrategy::kNoNestError));
}

// A real player with its damage-boost effect; the slide's clip lasts 1 s.
class NestEntry : public PlayerFixture {
protected:
    static constexpr const char* kSlide = "Player_Ladder_SlideDown_01";

    NestEntry() {
        PlayerParts parts;
        // The hook adds the effects while MakePlayer builds the player, with the boost object as a
        // child of the player's root.
        parts.extra = [this](engine::GameObject& root) {
            auto* effects = root.AddComponent<PlayerEffects>();
            effects->damageBoostVfx =
                scene.GetWorld().CreateGameObject("BoostVfx", *root.transform());
        };
        player = &MakePlayer("Player", parts);
        nest.holder.player = player;
        nest.spawner.player = player;
        nest.assets.clips[kSlide] = MakeClip(kSlide, 1.0F, false);
        Frames(2);
    }
    bool BoostShown() const {
        return player->GetPlugin<PlayerEffects>()->damageBoostVfx->ActiveSelf();
    }
    // Whether the player is free to move is read from the character controller, which the slide
    // keeps disabled.
    bool CanMove() const { return player->Movement().characterController->Enabled(); }
    bool Shown() const { return player->gameObject()->ActiveSelf(); }
    float Yaw() const { return player->transform()->EulerAngles().y; }

    NestScene nest{scene.GetWorld()};
    PlayerBehaviour* player = nullptr;
};

TEST_F(NestEntry, AFreshRunSlidesDownTheLadderFacingItThenGivesTheBoostEffectBack) {
    nest.boosts.boost = true;
    player->GetPlugin<PlayerEffects>()->SetDamageBoostVfxEnabled(true);
    // The slide runs on when its strategy is replaced at once.
    {
        // The inner scope destroys the strategy right after the start, so hiding, sliding and the
        // clean-up at the end must all work without it.
        ZombieNestSpawnStrategy strategy = nest.Make();
        strategy.StartSpawnSequence();
    }
    EXPECT_EQ(nest.spawner.placed, std::vector<engine::Vector3>{nest.run.entry});
    EXPECT_EQ(nest.assets.loads, std::vector<std::string>{std::string(kSlide) + " in common"});
    EXPECT_FALSE(BoostShown());
    EXPECT_FALSE(Shown()) << "hidden before the slide";
    EXPECT_FALSE(CanMove());

    // Frames are 1/60 s. The player is still hidden after 12 and shown after 18, that is 0.3 s.
    // The 1 s clip then ends by about 1.3 s, and the 66 frames below reach 84 in all, or 1.4 s.
    Frames(12);  // 0.2 s
    EXPECT_FALSE(Shown());
    Frames(6);  // 0.3 s
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Yaw(), ZombieNestSpawnStrategy::Y_ROTATION_TO_ENTRANCE_LADDER, 0.01F);
    EXPECT_FALSE(CanMove()) << "while the clip plays";
    EXPECT_FALSE(BoostShown());

    Frames(66);  // past the clip's end
    EXPECT_TRUE(CanMove());
    EXPECT_TRUE(BoostShown());
}

TEST_F(NestEntry, TheBoostEffectAfterTheSlideFollowsTheBoostRecord) {
    const struct {
        const char* name;
        std::optional<bool> boost;
        bool shown;
    } cases[] = {
        {"no boost ever bought", std::nullopt, false},
        {"a boost that has ended", false, false},
        {"a boost that runs", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nest.boosts.boost = c.boost;
        // Turned on in each case, so a hidden effect at the end shows that the slide took it away
        // and did not give it back. The 90 frames below last 1.5 s, longer than the whole slide.
        player->GetPlugin<PlayerEffects>()->SetDamageBoostVfxEnabled(true);
        nest.Make().StartSpawnSequence();
        Frames(90);
        EXPECT_TRUE(CanMove());
        EXPECT_EQ(BoostShown(), c.shown);
    }
}

TEST_F(NestEntry, AContinuedRunWithMutagenPlacesThePlayerAtOnceWithItsBoostEffect) {
    // Mutagen, a barrel and a revive point together mark a run already under way. The player is
    // placed beside the barrel, so no clip is loaded, the yaw stays at 0 and the effect is left as
    // it was.
    nest.run.mutagen = 3;
    nest.run.barrel = nest.barrel;
    nest.run.revivePoints = {nest.nearBarrel};
    nest.boosts.boost = true;
    player->GetPlugin<PlayerEffects>()->SetDamageBoostVfxEnabled(true);

    nest.Make().StartSpawnSequence();

    EXPECT_EQ(nest.spawner.placed, std::vector<engine::Vector3>{nest.nearBarrel->Position()});
    EXPECT_TRUE(nest.assets.loads.empty()) << "no slide";
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(CanMove());
    EXPECT_NEAR(Yaw(), 0.0F, 0.01F);
    EXPECT_TRUE(BoostShown()) << "a running boost stays shown";
}

TEST_F(NestEntry, ASlideWhoseClipIsStoppedStillEndsAndFreesThePlayer) {
    nest.boosts.boost = true;
    nest.Make().StartSpawnSequence();
    // After 0.4 s the player is visible and the clip has most of its second left. The two
    // assertions confirm this, since stopping the animations earlier would not interrupt the
    // slide.
    Frames(24);  // the slide has begun
    ASSERT_TRUE(Shown());
    ASSERT_FALSE(CanMove());

    player->GetPlugin<PlayerAnimation>()->StopAllAnimations();  // as a knockback does
    Frames(90);

    EXPECT_TRUE(CanMove());
    EXPECT_TRUE(BoostShown()) << "the slide's end gives the running boost's effect back";
}

TEST_F(NestEntry, ALadderClipThatCannotBeLoadedLeavesThePlayerPlacedAndFreeToMove) {
    // With no clip held, the load fails. The 30 frames below last 0.5 s, beyond the time the
    // player would be hidden before a slide, so a player left hidden or locked would be noticed.
    nest.assets.clips.clear();
    engine::LogCapture log;

    nest.Make().StartSpawnSequence();
    Frames(30);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Player_Ladder_SlideDown_01"));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(CanMove());
    EXPECT_EQ(nest.spawner.placed, std::vector<engine::Vector3>{nest.run.entry});
}

}  // namespace
}  // namespace game::player_test
