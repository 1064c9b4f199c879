#pragma once

#include <memory>
#include <vector>

#include "combat/damage/BaseStatusHandler.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IConfigsService;
class IStatusFacade;

// The statuses the player holds, each as a handler that changes the player's stats while held,
// in gain order. Handlers update every frame; when the object goes, every status ends.
class StatusOwner final : public engine::Component, public engine::IInjectable {
public:
    static constexpr std::size_t kExpectedStatuses = 32;

    static void Describe(engine::Schema<StatusOwner>&) {}
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IStatusFacade& statusFacade, IConfigsService& configs);

    // Nothing when the status may be held only once and is held already; a kind without a
    // handler is logged and adds nothing. A kind without a configuration may be held often.
    void GainStatus(const StatusSetup& setup);
    // The first held status of the kind.
    void LoseStatus(StatusTypeId type);
    // The first held status gained from an equal setup, so another source's equal one stays.
    void LoseStatus(const StatusSetup& setup);
    void LoseAllStatuses();

    bool HasStatus(StatusTypeId type) const;
    std::vector<StatusSetup> Statuses() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ObtainableOnlyOnce(StatusTypeId type) const;
    void Lose(std::vector<std::unique_ptr<BaseStatusHandler>>::iterator held);

    IStatusFacade* statusFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    std::vector<std::unique_ptr<BaseStatusHandler>> appliedStatuses_;
};

}  // namespace game
