/*
 * Declares the race's progress and ranking rules, which combine the config's goal, the race clock
 * and the saved participants. The only state held here is the goal; scores and places live in the
 * save data.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "liveops/race/IRaceEventProgressService.h"

namespace game {

class ICompletedObjectives;
class IConfigsService;
class IRaceEventSaveDataService;
class IRaceEventTimeService;

// Bots gather linearly over the race at their drawn fraction; the player's score is saved. A
// participant that reaches the goal keeps the first free place for the rest of the race.
class RaceEventProgressService final : public IRaceEventProgressService {
public:
    using Deps = engine::Deps<IConfigsService, ICompletedObjectives, IRaceEventTimeService,
                              IRaceEventSaveDataService>;
    using Contracts = engine::Contracts<IRaceEventProgressService>;

    // CalculateBoxAmount gives one box per full 10 percent, so this cap and that divisor belong
    // together.
    static constexpr int MAX_BOXES_AMOUNT = 10;

    RaceEventProgressService(IConfigsService& configs, ICompletedObjectives& objectives,
                             IRaceEventTimeService& time, IRaceEventSaveDataService& saves);

    int MaxResources() const override { return maxResources_; }
    int MaxBoxesAmount() const override { return MAX_BOXES_AMOUNT; }
    // Holds until ResetEventMaxResources. Bot scores scale with the new goal at once, while the
    // player's saved score stays as it is.
    void ForceSetEventMaxResources(int maxResources) override { maxResources_ = maxResources; }
    void ResetEventMaxResources() override;

    bool IsUnlocked() override;
    bool HasJoinedInCurrentIteration() override;
    bool IsEventActiveAndJoined() override;
    bool IsMaxResourcesCollected(RaceEventParticipantTypeId type) override;
    bool IsAllParticipantProgressesEmpty() override;
    int CalculateBoxAmount(int progress) const override;
    // Not a pure read: it may write newly earned places into the saved entries.
    RaceEventPlaceTypeId GetPlace(RaceEventParticipantTypeId type) override;
    int GetProgress(RaceEventParticipantTypeId type) override;
    int CalculateBotProgress(RaceEventParticipantTypeId type) override;

private:
    void FixFinishedPlaces();

    // The services are held by reference and must outlive this object.
    IConfigsService& configs_;
    ICompletedObjectives& objectives_;
    IRaceEventTimeService& time_;
    IRaceEventSaveDataService& saves_;
    // Copied from the config by the constructor, so a later config value takes effect only through
    // ResetEventMaxResources.
    int maxResources_ = 0;
};

}  // namespace game
