#pragma once

#include "economy/producers/ProduceDialog.h"
#include "engine/core/Event.h"

namespace game {

class GetMoreResourcesButton;
class IPaidSkipDialogs;
class ISceneService;

// The gas producer's dialog: the gas held against the limit, and while below it a button that
// offers the missing gas for an ad or gems.
class GasProduceDialog final : public ProduceDialog {
public:
    static constexpr int rewardAmount = 1;
    static constexpr const char* GEM_KEY = "get_resource_from_gas_refinery_hard_outcome";

    engine::Ref<GetMoreResourcesButton> getMorePopupButton;

    static void Describe(engine::Schema<GasProduceDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IPaidSkipDialogs& paidSkipDialogs);

    void Setup(Produce& produce, const std::string& analyticsKey) override;

protected:
    int GetProducedCount() override;

private:
    void OnGetMore();

    IPaidSkipDialogs* paidSkipDialogs_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
