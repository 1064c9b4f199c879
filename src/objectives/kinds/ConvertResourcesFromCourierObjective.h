#pragma once

#include "config/records/ConverterConfig.h"
#include "engine/core/Event.h"
#include "objectives/Objective.h"

namespace game {

class IConverterFacade;
class ISceneService;
class UIManagerProvider;
enum class ConverterState;

// Start a conversion from the courier: done when a conversion of the converter is started and
// paid for while this objective is current; claims, skips and cancels do not count.
class ConvertResourcesFromCourierObjective : public Objective {
public:
    engine::AssetRef<ConverterConfig> converterConfig;

    static void Describe(engine::Schema<ConvertResourcesFromCourierObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCourier(IConverterFacade& converterFacade, ISceneService& sceneService,
                          UIManagerProvider& uiManagerProvider);

    void StartObjective() override;
    // Highlights the converter in the courier's dialog without opening it.
    void OnObjectiveClicked() override;

private:
    void OnStateChanged(ConverterState state);

    UIManagerProvider* uiManagerProvider_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
