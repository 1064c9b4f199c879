#pragma once

#include <string>

#include "config/records/ConverterConfig.h"
#include "objectives/Objective.h"

namespace game {

class IConverterFacade;
class IInventory;
class ResourceConverter;
class UIManagerProvider;

// Convert resources at a converter: done once the inventory holds the target amount of what
// the converter makes.
class ConvertResourcesObjective : public Objective {
public:
    engine::AssetRef<ResourceConverterConfig> config;
    int targetAmount = 0;

    static void Describe(engine::Schema<ConvertResourcesObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructConvert(IInventory& inventory, IConverterFacade& converterFacade,
                          UIManagerProvider& uiManagerProvider);

    std::string ConvertResourceKey() const;
    int Amount() const { return targetAmount; }
    int GetPointsRequirement() override { return targetAmount; }
    // The follow target is set first, so the waypoint and the compass of the start see it.
    void StartObjective() override;
    // A converter without its building is shown in the courier's dialog instead of a pan.
    void OnObjectiveClicked() override;
    void OnCameraPanned() override;

protected:
    void Update() override;

private:
    void Check();

    IInventory* inventory_ = nullptr;
    ResourceConverter* converter_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
};

}  // namespace game
