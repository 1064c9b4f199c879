#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/shop/IStoreResetService.h"
#include "foundation/frame/IUpdatable.h"
#include "shop/store/resets/IStoreResetAction.h"

namespace game {

class ISaveDataService;
class IStoreFactory;
class ITimeService;
class IUpdateService;
class ShopSaveData;

// Checks every frame whether a daily or weekly boundary has passed since the reset times in
// the shop record; a due reset writes the time first, then runs its actions in the order
// they were added, then raises its event. Days closed count as one reset.
class StoreResetService final : public IStoreResetService,
                                public IUpdatable,
                                public engine::IDisposable {
public:
    using Deps = engine::Deps<IStoreFactory, ISaveDataService, ITimeService, IUpdateService>;
    using Contracts = engine::Contracts<IStoreResetService, engine::IDisposable>;

    // Registers with the update service.
    StoreResetService(IStoreFactory& factory, ISaveDataService& saves, ITimeService& time,
                      IUpdateService& updates);
    ~StoreResetService() override;

    void Initialize() override;
    engine::Event<>& OnDailyReset() override { return onDailyReset_; }
    engine::Event<>& OnWeeklyReset() override { return onWeeklyReset_; }
    // The reset check; nothing before Initialize.
    void Tick() override;
    void Dispose() override;

private:
    template <typename T>
    void AddAction(StoreResetType type);
    void TryResetActions();
    void RunReset(StoreResetType type, std::int64_t ShopSaveData::*lastReset,
                  engine::Event<>& done);

    IStoreFactory& factory_;
    ISaveDataService& saves_;
    ITimeService& time_;
    IUpdateService& updates_;
    std::vector<std::pair<std::unique_ptr<IStoreResetAction>, StoreResetType>> actions_;
    bool initialized_ = false;
    bool registered_ = false;
    engine::Event<> onDailyReset_;
    engine::Event<> onWeeklyReset_;
};

}  // namespace game
