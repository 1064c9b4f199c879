#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/tasks/Task.h"

namespace game {

class IGarageObjectivesService;
class ISaveDataService;
class ISceneService;
class MapTypeProvider;
class UIManagerProvider;

// The garage objective a toast is about.
struct GarageNotification {
    int carIndex = 0;
    int objectiveIndex = 0;
    friend bool operator==(const GarageNotification&, const GarageNotification&) = default;
};

// Announces a finished, unclaimed garage objective while the player is in a hub: checked every
// 120th frame, shown at most once per scene visit.
class IGarageNotificationService {
public:
    virtual ~IGarageNotificationService() = default;
};

class GarageNotificationService final : public IGarageNotificationService,
                                        public engine::ITickable,
                                        public engine::IDisposable {
public:
    static constexpr int REFRESH_FRAME = 120;

    using Deps = engine::Deps<IGarageObjectivesService, ISaveDataService, UIManagerProvider,
                              ISceneService, MapTypeProvider>;
    using Contracts =
        engine::Contracts<IGarageNotificationService, engine::ITickable, engine::IDisposable>;

    GarageNotificationService(IGarageObjectivesService& objectives,
                              ISaveDataService& saveDataService, UIManagerProvider& uiManager,
                              ISceneService& sceneService, MapTypeProvider& mapTypeProvider);

    void Tick() override;
    void Dispose() override { subscriptions_.Clear(); }

    // One check as the 120th frame runs it.
    void CheckAvailableNotification();

private:
    void RefreshProcessingGarageNotification();
    void TrackCurrent(int objectiveIndex);
    bool InHub() const;
    engine::Task<void> ShowGarageUpgradeNotification();

    IGarageObjectivesService& objectives_;
    ISaveDataService& saveDataService_;
    UIManagerProvider& uiManager_;
    ISceneService& sceneService_;
    MapTypeProvider& mapTypeProvider_;
    std::optional<GarageNotification> processingNotification_;
    std::vector<GarageNotification> showedNotifications_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
