#include "combat/damage/StatusOwner.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

void StatusOwner::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &StatusOwner::Construct);
}

void StatusOwner::Construct(IConfigsService& configs) {
    configs_ = &configs;
}

bool StatusOwner::HasStatus(StatusTypeId type) const {
    return std::ranges::find(statuses_, type, &StatusSetup::TypeId) != statuses_.end();
}

bool StatusOwner::ObtainableOnlyOnce(StatusTypeId type) const {
    if (configs_ == nullptr) {
        return false;
    }
    const ConfigPtr<StatusConfig> config = configs_->GetStatusConfig(type);
    return config && config->CanBeObtainedOnlyOnce;
}

void StatusOwner::GainStatus(const StatusSetup& setup) {
    if (ObtainableOnlyOnce(setup.TypeId) && HasStatus(setup.TypeId)) {
        return;
    }
    statuses_.push_back(setup);
    engine::log::Info("Status gained: " + EnumText(setup.TypeId));
}

void StatusOwner::LoseStatus(StatusTypeId type) {
    const auto removed = std::ranges::remove(statuses_, type, &StatusSetup::TypeId);
    const auto count = removed.size();
    statuses_.erase(removed.begin(), removed.end());
    for (std::size_t i = 0; i < count; ++i) {
        engine::log::Info("Status lost: " + EnumText(type));
    }
}

void StatusOwner::LoseStatus(const StatusSetup& setup) {
    const auto found = std::ranges::find(statuses_, setup);
    if (found == statuses_.end()) {
        return;
    }
    statuses_.erase(found);
    engine::log::Info("Status lost: " + EnumText(setup.TypeId));
}

}  // namespace game
