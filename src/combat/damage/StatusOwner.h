#pragma once

#include <vector>

#include "config/records/StatusConfig.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IConfigsService;

// The statuses an actor holds. It keeps what was gained, in order; the status handlers that
// change combat numbers come with the statuses feature.
class StatusOwner final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<StatusOwner>&) {}
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs);

    // Nothing when the status may be held only once and is held already.
    void GainStatus(const StatusSetup& setup);
    // Every held status of the kind.
    void LoseStatus(StatusTypeId type);
    // The first held status equal to the setup, so another source's equal status stays.
    void LoseStatus(const StatusSetup& setup);

    const std::vector<StatusSetup>& Statuses() const { return statuses_; }
    bool HasStatus(StatusTypeId type) const;

private:
    bool ObtainableOnlyOnce(StatusTypeId type) const;

    IConfigsService* configs_ = nullptr;
    std::vector<StatusSetup> statuses_;
};

}  // namespace game
