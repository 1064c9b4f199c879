/*
 * Declares the owner of the daily and weekly challenge sets, which sits between the game code that
 * reports triggers and the screens that show and claim challenges. Callers report counts and read
 * progress through the interface, while ticks, scene changes and local saves drive the resets and
 * flushes. The object keeps the pending counts and the live list in memory; what must last is in
 * the save record.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "liveops/challenges/Challenge.h"
#include "liveops/challenges/IChallenges.h"

namespace game {

class ChallengeRewardService;
struct ChallengesPackageV2;
class IAnalyticsService;
class IAssets;
class IConfigsService;
class IFeatureUnlocks;
class IRewardService;
class ISaveDataService;
class ISceneService;
class ITimeService;
class MapTypeProvider;

// The daily and weekly sets: counts arrive from all over the game into a batch written to the
// record once a second (and at every local save and on disposal); the scene-change check
// replaces sets whose boundary has passed and counts the daily login; the last second before
// a boundary makes the next boundary's set once, dated so that the check after it keeps it.
class ChallengesFacade final : public IChallenges,
                               public engine::ITickable,
                               public engine::IDisposable {
public:
    using Deps =
        engine::Deps<ISaveDataService, ITimeService, IConfigsService, ISceneService,
                     MapTypeProvider, IFeatureUnlocks, IAnalyticsService, IAssets, IRewardService>;
    using Contracts =
        engine::Contracts<IChallenges, IChallengesFacade, engine::ITickable, engine::IDisposable>;

    // Seconds between two flushes of a batch that keeps filling.
    static constexpr float TRIGGER_SEND_INTERVAL = 1.0F;
    // Lowest tool level at which the daily tool challenge is listed as itself.
    static constexpr int TOOL_LEVEL_CHALLENGE = 12;
    static constexpr const char* kToolChallengeId = "65798971-2445-4669-aaee-42788a315801";
    static constexpr const char* kToolChallengeReplacementId =
        "8e6386f8-e275-4c3e-870e-a5d6290ec307";
    // Left out of the live list even when a saved set still contains it.
    static constexpr const char* kWithdrawnChallengeId = "b0f220b9-010b-4f5c-90f9-6c2eec6fc29f";
    static constexpr const char* kTutorialCompletedObjectiveId =
        "91cb9138-c752-41df-896a-e96e8b8894c6";

    ChallengesFacade(ISaveDataService& saves, ITimeService& time, IConfigsService& configs,
                     ISceneService& scenes, MapTypeProvider& mapType, IFeatureUnlocks& unlocks,
                     IAnalyticsService& analytics, IAssets& assets, IRewardService& rewards);
    ~ChallengesFacade() override;
    // The event callbacks capture this object's address and the reward service keeps a reference
    // to it, so it must not be copied.
    ChallengesFacade(const ChallengesFacade&) = delete;
    ChallengesFacade& operator=(const ChallengesFacade&) = delete;

    bool AreChallengesAvailable() override;
    bool AreChallengesEnabled() override;
    // The entries are destroyed and remade by each InitChallenges, so a reference to one must not
    // be kept across a reset or a scene change.
    const std::vector<Challenge>& CurrentChallenges() const override { return current_; }
    IChallengeRewardService& Rewards() override;
    // Carries the claimed challenge and the experience it gave.
    engine::Event<const Challenge&, int>& OnChallengeClaimed() override { return onClaimed_; }
    engine::Event<>& OnTriggerIncrease() override { return onTriggerIncrease_; }
    engine::Event<>& OnChallengeReset() override { return onReset_; }

    // Adds to the batch only; GetTriggerCount shows the change after the next flush.
    void IncreaseTrigger(ChallengeTrigger trigger, int count) override;
    int GetTriggerCount(ChallengeTrigger trigger, ChallengeType type) override;
    int GetAllClaimableChallenges() override;
    int GetClaimableChallengesAndRewards(ChallengeType type) override;
    int GetAllClaimableRewards() override;
    int GetClaimableRewards(ChallengeType type) override;
    std::shared_ptr<ChallengesSaveDataV2> GetSaveData() override;
    // The result holds the experience gained, which is 0 for a refused claim.
    ChallengeClaimResult ClaimChallenge(const Challenge& challenge) override;
    // With autoSave false the caller has to save the returned record; with forceInit false it has
    // to see to the rebuilding of the list.
    std::shared_ptr<ChallengesSaveDataV2> ResetDailyChallenges(bool autoSave,
                                                               bool forceInit) override;
    std::shared_ptr<ChallengesSaveDataV2> ResetWeeklyChallenges(bool autoSave,
                                                                bool forceInit) override;
    engine::TimeSpan GetTimeUntilReset(ChallengeType type) override;

    // The frame's resets and batch.
    void Tick() override;
    // Flushes the batch, so the save service must still be usable at this point.
    void Dispose() override;

    // The scene-change check; also what a scene change runs.
    void CheckSaveState();
    void SaveBatchedTriggers();

private:
    // The creation time is a parameter because the reset just before a boundary dates its set
    // ahead of the clock, while the public resets use the current time.
    std::shared_ptr<ChallengesSaveDataV2> Reset(ChallengeType type, bool autoSave, bool forceInit,
                                                std::int64_t createdUnix);
    void ResetOnFrameBeforeBoundary(ChallengeType type);
    bool ShouldBeReset(const ChallengesPackageV2* package);
    std::vector<std::string> GetNewChallenges(ChallengeType type) const;
    // Rebuilds current_ from the ids in the record, daily set first.
    void InitChallenges();
    int ToolLevel();
    std::int64_t NowUnix();

    ISaveDataService& saves_;
    ITimeService& time_;
    IConfigsService& configs_;
    ISceneService& scenes_;
    MapTypeProvider& mapType_;
    IFeatureUnlocks& unlocks_;
    IAnalyticsService& analytics_;
    // Holds a reference back to this facade, so it must not outlive it; owning it here ensures
    // that.
    std::unique_ptr<ChallengeRewardService> rewards_;
    // Counts not yet in the record, summed per trigger.
    std::map<ChallengeTrigger, int> batchedTriggers_;
    float triggerSendTimer_ = TRIGGER_SEND_INTERVAL;
    // Derived from the record and the database, and never saved itself.
    std::vector<Challenge> current_;
    // Once set, ticks and scene-change checks do nothing.
    bool disposed_ = false;
    engine::Event<const Challenge&, int> onClaimed_;
    engine::Event<> onTriggerIncrease_;
    engine::Event<> onReset_;
    // Declared last, so these subscriptions are destroyed first, before the members their
    // callbacks use.
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription localSave_;
};

}  // namespace game
