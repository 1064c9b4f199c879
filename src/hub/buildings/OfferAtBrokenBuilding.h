#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

class IOfferFacade;
enum class OfferTypeId : int;

// A repairable building that, while still broken and once its objective is done, shows its
// limited offer 1.5 s after the player walks away from it; a later exit restarts the wait.
class OfferAtBrokenBuilding : public RepairableBuildingBehaviour {
public:
    static constexpr float kOfferDelay = 1.5F;  // seconds

    static void Describe(engine::Schema<OfferAtBrokenBuilding>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructOffer(IOfferFacade& offerFacade);

    void Init(MapChunk& chunk) override;
    void Process() override;

protected:
    void OnDestroy() override;

    virtual std::string_view RequiredObjective() const = 0;
    virtual OfferTypeId LimitedOffer() const = 0;

private:
    void OnTriggerExit();

    IOfferFacade* offerFacade_ = nullptr;
    std::optional<float> offerIn_;
    engine::ScopedSubscription exit_;
};

// The broken train: the train offer once its gates objective is done.
class TrainRepairableBehaviour final : public OfferAtBrokenBuilding {
public:
    static constexpr std::string_view TRAIN_GATES_OBJECTIVE_GUID =
        "beeeed2f-fb66-4726-9fe9-574ea010c666";
    static void Describe(engine::Schema<TrainRepairableBehaviour>& s) {
        s.Base<OfferAtBrokenBuilding>();
    }

protected:
    std::string_view RequiredObjective() const override { return TRAIN_GATES_OBJECTIVE_GUID; }
    OfferTypeId LimitedOffer() const override;
};

// The broken bunker generator: the electrify offer once the generator was inspected.
class BunkerGeneratorBehaviour final : public OfferAtBrokenBuilding {
public:
    static constexpr std::string_view INSPECT_GENERATOR_GUID =
        "6636e547-8313-4e6a-b21b-d5d755bfff93";
    static void Describe(engine::Schema<BunkerGeneratorBehaviour>& s) {
        s.Base<OfferAtBrokenBuilding>();
    }

protected:
    std::string_view RequiredObjective() const override { return INSPECT_GENERATOR_GUID; }
    OfferTypeId LimitedOffer() const override;
};

}  // namespace game
