#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IConfigsService;
class IInventory;
class ISaveDataService;

// The first play's gems: once the scene is ready, a player without gems who has not finished
// the movement lesson receives the remote initial amount.
class GiveGemsRewardBeforeMovementTutorial : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kGems = "currency_gems";
    static constexpr const char* kSource = "first_play_reward";
    static constexpr const char* kMovementTutorial = "MovementTutorial";

    static void Describe(engine::Schema<GiveGemsRewardBeforeMovementTutorial>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, ISaveDataService& saveDataService,
                   IConfigsService& configsService);

private:
    void GiveReward();

    IInventory* inventory_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
