#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "nests/gameplay/ZombieNestFinishService.h"
#include "nests/ui/ZombieNestsCompletedDialog.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "support/ClipOfLength.h"
#include "support/FakeTimeService.h"
#include "support/RespawningGameplay.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/GameplayDialog.h"

namespace game::nests_test {
namespace {

constexpr float kFrame = 0.01F;

class MortalPlayer final : public test_support::StandingPlayer {
public:
    using StandingPlayer::StandingPlayer;
    bool Alive() const override { return alive; }
    bool alive = true;
};

class SettableProgress final : public IZombieNestGameplayProgressService {
public:
    void AccumulateMutagen(int) override {}
    int GetCollectedMutagen() override { return 0; }
    bool IsLevelBuildingFinished() const override { return true; }
    void SetIsLevelBuildingFinished(bool) override {}
    void CheckForDefeat() override {}
    void CheckForAllMutagenCollected() override {}
    void Initialize() override {}
    bool IsAllCurrentLevelMutagenCollected() override { return allCollected; }
    engine::Event<int>& OnMutagenCollected() override { return collected_; }
    engine::Event<>& OnAllMutagenCompleted() override { return completed; }

    bool allCollected = false;
    engine::Event<> completed;

private:
    engine::Event<int> collected_;
};

class PausableTime final : public test_support::FakeTimeService {
public:
    bool GameIsPaused() const override { return paused; }
    bool paused = false;
};

// Drops lie until the test picks them up or the end collects them.
class LyingLoot final : public ILootDropHolder {
public:
    const std::vector<engine::Ref<LootDrop>>& LootDrops() const override { return lying; }
    void Add(LootDrop&) override {}
    void Remove(LootDrop&) override {}
    void ForceCollect() override {
        lying.clear();
        ++forced;
    }
    std::vector<engine::Ref<LootDrop>> lying;
    int forced = 0;
};

// When each step of the end was first seen, in real seconds from the completion.
struct Timeline {
    std::optional<float> slowing, stopped, banner, hudClosed, result;
};

class FinishRig : public NestsCoreRig {
public:
    FinishRig() {
        Nests().UnfinishedNest.emplace();
        uiProvider.UIManager = &ui;
        objective = Add<ZombieNestsObjectiveDialog>("ZombieNestsObjectiveDialog");
        objective->animationPlayer =
            objective->gameObject()->AddComponent<engine::AnimationPlayer>();
        objective->objectiveCompleteAnimation = test_support::ClipOfLength("Complete", 1.0F);
        completed = Add<ZombieNestsCompletedDialog>("ZombieNestsCompletedDialog");
        hud = Add<GameplayDialog>("GameplayDialog");
        result = Add<ZombieNestsResultDialog>("ZombieNestsResultDialog");
        hud->Open();
        Frames(1);
        gameplay.player = &player;
    }
    ~FinishRig() { test_support::DestroyAllObjects(uiScene.GetWorld()); }
    FinishRig(const FinishRig&) = delete;
    FinishRig& operator=(const FinishRig&) = delete;

    template <typename T>
    T* Add(const std::string& name) {
        auto dormant = uiScene.GetWorld().Dormant();
        engine::RectTransform& rect = uiScene.AddRect(name);
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        T* dialog = rect.gameObject()->AddComponent<T>();
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
        return dialog;
    }

    void Frames(int count) { test_support::RunWorldFrames(uiScene.GetWorld(), count, kFrame); }

    // Runs real frames for `seconds`, noting when each step first shows; `each` runs before
    // every frame with the real seconds passed.
    Timeline Follow(float seconds, const std::function<void(float)>& each = {}) {
        Timeline seen;
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            const float now = static_cast<float>(i) * kFrame;
            if (each) {
                each(now);
            }
            Frames(1);
            const float after = now + kFrame;
            auto mark = [after](std::optional<float>& at, bool happened) {
                if (happened && !at) {
                    at = after;
                }
            };
            mark(seen.slowing, engine::Time::TimeScale() < 1.0F);
            mark(seen.stopped, engine::Time::TimeScale() == 0.0F);
            mark(seen.banner, completed->IsActive());
            mark(seen.hudClosed, !hud->IsActive());
            mark(seen.result, result->IsActive());
        }
        return seen;
    }

    engine::UiTestScene uiScene;
    testing::FakeUiManager ui{uiScene.RootCanvas()};
    SettableProgress progress;
    PausableTime time;
    LyingLoot loot;
    test_support::RespawningGameplay gameplay;
    MortalPlayer player{*uiScene.GetWorld().CreateGameObject("Player")};
    ZombieNestsObjectiveDialog* objective = nullptr;
    ZombieNestsCompletedDialog* completed = nullptr;
    GameplayDialog* hud = nullptr;
    ZombieNestsResultDialog* result = nullptr;
    ZombieNestFinishService finish{progress, uiProvider, time, loot, scenes, gameplay, core};
};

void ExpectAt(const std::optional<float>& seen, float expected, const char* what) {
    ASSERT_TRUE(seen.has_value()) << what << " never happened";
    EXPECT_NEAR(*seen, expected, 0.05F) << what;
}

// The clip (1 s), loot polled every 0.2 s of game time until it is gone, 0.8 s more, then the
// slow-down with the banner 0.6 s in and the result 1.9 s later.
TEST(ZombieNestFinish, AWonRunWaitsForItsClipAndLootThenSlowsToAStopWithBannerAndResult) {
    FinishRig rig;
    rig.loot.lying.resize(2);
    rig.progress.completed.Raise();
    EXPECT_TRUE(rig.Nests().UnfinishedNest->isFinishScreenShown);

    // Picked up at 1.5 s: the poll at 1.6 s sees it gone, the end starts at 2.4 s.
    const Timeline seen = rig.Follow(6.0F, [&rig](float now) {
        if (now >= 1.5F) {
            rig.loot.lying.clear();
        }
    });
    ExpectAt(seen.slowing, 2.4F, "slow-down");
    ExpectAt(seen.stopped, 2.4F + (1.0F / 1.2F), "stop");
    ExpectAt(seen.banner, 3.0F, "banner");
    ExpectAt(seen.hudClosed, 3.0F, "HUD closed");
    ExpectAt(seen.result, 4.9F, "result");
    EXPECT_FALSE(rig.completed->IsActive());
    EXPECT_EQ(rig.loot.forced, 0);
}

// Game-time waits stretch with the time scale; the real-time steps do not.
TEST(ZombieNestFinish, AtHalfTimeScaleTheCompletionClipWaitsTwiceItsLength) {
    FinishRig rig;
    engine::Time::SetTimeScale(0.5F);
    bool done = false;
    [](ZombieNestsObjectiveDialog& objective, bool& finished) -> engine::Task<void> {
        co_await objective.PlayObjectiveCompleteAnimation({});
        finished = true;
    }(*rig.objective, done)
                                                                     .Forget();
    rig.Frames(190);
    EXPECT_FALSE(done);
    rig.Frames(15);
    EXPECT_TRUE(done);
}

// Paused, nothing slows, yet the banner and the result still come on real time; a drop out of
// reach is collected after 10 s and said so.
TEST(ZombieNestFinish, PausedItStillShowsTheResultAndLootOutOfReachIsCollectedAfterTenSeconds) {
    FinishRig rig;
    rig.time.paused = true;
    rig.loot.lying.resize(1);
    rig.progress.completed.Raise();
    const Timeline seen = rig.Follow(15.0F);
    EXPECT_FALSE(seen.slowing.has_value());
    EXPECT_EQ(rig.loot.forced, 1);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Warning, "Loot still lying after 10 s"));
    // 1 s clip, 10 s of loot, 0.8 s, 0.6 s, 1.9 s.
    ExpectAt(seen.banner, 12.4F, "banner");
    ExpectAt(seen.result, 14.3F, "result");
}

// Dead before the finish screen was ever shown: nothing until the respawn, then the whole
// sequence; a scene change during it leaves no dialog to open later.
TEST(ZombieNestFinish, ADeadPlayerGetsTheEndAfterTheRespawnAndASceneChangeEndsIt) {
    FinishRig rig;
    rig.player.alive = false;
    rig.progress.completed.Raise();
    Timeline seen = rig.Follow(6.0F);
    EXPECT_FALSE(rig.Nests().UnfinishedNest->isFinishScreenShown);
    EXPECT_FALSE(seen.banner.has_value());
    EXPECT_FALSE(seen.result.has_value());

    rig.player.alive = true;
    rig.progress.allCollected = true;
    rig.gameplay.RespawnPlayer();
    EXPECT_TRUE(rig.Nests().UnfinishedNest->isFinishScreenShown);
    seen = rig.Follow(2.5F);
    ExpectAt(seen.slowing, 2.0F, "slow-down after the respawn");
    rig.scenes.started.Raise();
    seen = rig.Follow(4.0F);
    EXPECT_FALSE(seen.banner.has_value());
    EXPECT_FALSE(seen.result.has_value());
}

// A run whose finish screen was shown before (a continued run) ends even with the player dead;
// a scene without the result says so and the sequence stops there.
TEST(ZombieNestFinish, AShownFinishScreenEndsADeadRunAndAMissingResultIsLogged) {
    FinishRig rig;
    rig.Nests().UnfinishedNest->isFinishScreenShown = true;
    rig.player.alive = false;
    engine::UiTestScene bare;
    testing::FakeUiManager withoutResult(bare.RootCanvas());
    rig.uiProvider.UIManager = &withoutResult;
    rig.progress.completed.Raise();
    rig.Follow(4.0F);
    EXPECT_TRUE(
        rig.log.Contains(engine::LogLevel::Error, "The scene has no ZombieNestsObjectiveDialog"));
    EXPECT_TRUE(
        rig.log.Contains(engine::LogLevel::Error, "The scene has no ZombieNestsResultDialog"));
    EXPECT_FALSE(rig.result->IsActive());
}

}  // namespace
}  // namespace game::nests_test
