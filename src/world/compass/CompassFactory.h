#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "engine/di/Declarations.h"
#include "world/compass/ICompassFactory.h"

namespace game {

class IPlayerGameplayFacade;

// Loads nothing in advance: the tracker and arrow templates load with the first compass. Free
// copies wait in the active scene and go with it.
class CompassFactory final : public AbstractPoolV2, public ICompassFactory {
public:
    static constexpr const char* kTrackerKey = "Compass_Tracker";
    static constexpr const char* kArrowKey = "Compass_Arrow";

    using Deps = engine::Deps<IAssets, engine::World, IPlayerGameplayFacade>;
    using Contracts = engine::Contracts<ICompassFactory, engine::IInitializable>;

    CompassFactory(IAssets& assets, engine::World& world,
                   IPlayerGameplayFacade& playerGameplayFacade);
    ~CompassFactory() override;

    engine::Task<std::shared_ptr<CompassModel>> CreateCompass(engine::Vector3 position) override;
    engine::Task<CompassArrow*> TakeCompassArrow() override;
    void Put(CompassTracker* tracker) override;
    void Put(CompassArrow* arrow) override;
    void Put(std::vector<CompassArrow*>& arrows) override;

protected:
    std::string GetName() const override { return "CompassFactory"; }
    engine::Task<void> LoadResources() override { return engine::CompletedTask(); }

private:
    IPlayerGameplayFacade& playerGameplayFacade_;
};

}  // namespace game
