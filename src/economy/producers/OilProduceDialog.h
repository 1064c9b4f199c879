#pragma once

#include "economy/producers/ProduceDialog.h"
#include "engine/core/Event.h"

namespace game {

class Button;
class IPaidSkipDialogs;
class ISceneService;

// The oil producer's dialog: the units ready against the limit, a claim once one is ready, and
// while below the limit a paid skip of the unit in production.
class OilProduceDialog final : public ProduceDialog {
public:
    static constexpr const char* GEMS_KEY = "skip_produce_wait_time_hard_outcome";

    engine::Ref<Button> paidSkipButton;
    engine::Ref<Button> claimButton;

    static void Describe(engine::Schema<OilProduceDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IPaidSkipDialogs& paidSkipDialogs);

    // Moves the batch back by the seconds from the unit's start to the new one, at most one
    // interval and the time still left, so a skip finishes at most the unit in production.
    void OnSkipped(const std::string& newUnitStart);

protected:
    void Refresh() override;

private:
    void OnClaim();
    void OnPaidSkip();

    IPaidSkipDialogs* paidSkipDialogs_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
