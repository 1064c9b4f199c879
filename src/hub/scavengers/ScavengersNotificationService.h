#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/tasks/Task.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IFeatureUnlocks;
class IScavengersFacade;
class ISceneService;
class ITimeService;
class MapTypeProvider;
class UIManagerProvider;

// A finished upgrade task announced since the application started.
struct UpgradeNotification {
    int levelIndex = 0;
    int upgradeIndex = 0;
    friend bool operator==(const UpgradeNotification&, const UpgradeNotification&) = default;
};

class IScavengersNotificationService {
public:
    virtual ~IScavengersNotificationService();
};

// Toasts in a hub, online only: the run ready to claim (at each scene change into a hub and
// each state change), and each finished task of the current level once per application run.
class ScavengersNotificationService final : public IScavengersNotificationService,
                                            public IAsyncInitializable,
                                            public engine::ITickable,
                                            public engine::IDisposable {
public:
    static constexpr int REFRESH_FRAME = 120;

    using Deps = engine::Deps<IScavengersFacade, ITimeService, UIManagerProvider, IFeatureUnlocks,
                              ISceneService, MapTypeProvider>;
    using Contracts = engine::Contracts<IScavengersNotificationService, IAsyncInitializable,
                                        engine::ITickable, engine::IDisposable>;

    ScavengersNotificationService(IScavengersFacade& scavengers, ITimeService& timeService,
                                  UIManagerProvider& uiManager, IFeatureUnlocks& featureUnlocks,
                                  ISceneService& sceneService, MapTypeProvider& mapTypeProvider);
    ~ScavengersNotificationService() override;

    engine::Task<void> InitializeAsync() override;
    void Tick() override;
    void Dispose() override { subscriptions_.Clear(); }

    void RefreshScavengersExplorationNotification();
    // One check as the 120th frame runs it.
    void RefreshUpgradesNotifications();

private:
    bool InHub() const;
    engine::Task<void> ShowNotification();

    IScavengersFacade& scavengers_;
    ITimeService& timeService_;
    UIManagerProvider& uiManager_;
    IFeatureUnlocks& featureUnlocks_;
    ISceneService& sceneService_;
    MapTypeProvider& mapTypeProvider_;
    std::vector<UpgradeNotification> showedNotifications_;
    bool initialized_ = false;
    bool refreshing_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
