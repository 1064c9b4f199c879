/*
 * Holds the status handlers in a vector and drives them through their life. GainStatus asks the
 * facade's factory for a handler, calls OnGain and stores it; Update then calls OnUpdate on each
 * held handler. Every way of losing a status ends in Lose, which calls OnLose before the handler
 * is destroyed. Injection has to come before the first gain, since both the facade and the
 * configurations arrive through Construct.
 */
#include "combat/damage/StatusOwner.h"

#include <algorithm>

#include "combat/damage/IStatusFactory.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

void StatusOwner::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &StatusOwner::Construct);
}

void StatusOwner::Construct(IStatusFacade& statusFacade, IConfigsService& configs) {
    statusFacade_ = &statusFacade;
    configs_ = &configs;
}

void StatusOwner::Awake() {
    appliedStatuses_.reserve(kExpectedStatuses);
}

bool StatusOwner::HasStatus(StatusTypeId type) const {
    return std::ranges::any_of(appliedStatuses_,
                               [&](const auto& held) { return held->TypeId() == type; });
}

std::vector<StatusSetup> StatusOwner::Statuses() const {
    std::vector<StatusSetup> setups;
    setups.reserve(appliedStatuses_.size());
    for (const auto& held : appliedStatuses_) {
        setups.push_back(held->Setup());
    }
    return setups;
}

bool StatusOwner::ObtainableOnlyOnce(StatusTypeId type) const {
    // A missing configuration yields false, so such a kind can stack.
    const ConfigPtr<StatusConfig> config = configs_->GetStatusConfig(type);
    return config && config->CanBeObtainedOnlyOnce;
}

void StatusOwner::GainStatus(const StatusSetup& setup) {
    if (statusFacade_ == nullptr) {
        engine::log::Error("StatusOwner on " + gameObject()->Name() +
                           " was not injected; the status " + EnumText(setup.TypeId) +
                           " is not gained");
        return;
    }
    // Checked before the factory is asked, so a refused repeat creates no handler and triggers no
    // OnGain.
    if (ObtainableOnlyOnce(setup.TypeId) && HasStatus(setup.TypeId)) {
        return;
    }
    std::unique_ptr<BaseStatusHandler> handler = statusFacade_->Factory().CreateHandler(setup);
    if (handler == nullptr) {
        return;
    }
    // The handler is not in the list yet, so HasStatus called from within OnGain does not count
    // it.
    handler->OnGain();
    appliedStatuses_.push_back(std::move(handler));
    engine::log::Info("Status gained: " + EnumText(setup.TypeId));
}

void StatusOwner::Lose(std::vector<std::unique_ptr<BaseStatusHandler>>::iterator held) {
    // The kind is read first because erase destroys the handler, and the log line below still
    // needs it.
    const StatusTypeId type = (*held)->TypeId();
    (*held)->OnLose();
    appliedStatuses_.erase(held);
    engine::log::Info("Status lost: " + EnumText(type));
}

void StatusOwner::LoseStatus(StatusTypeId type) {
    const auto held = std::ranges::find_if(
        appliedStatuses_, [&](const auto& handler) { return handler->TypeId() == type; });
    if (held != appliedStatuses_.end()) {
        Lose(held);
    }
}

void StatusOwner::LoseStatus(const StatusSetup& setup) {
    const auto held = std::ranges::find_if(
        appliedStatuses_, [&](const auto& handler) { return handler->Setup() == setup; });
    if (held != appliedStatuses_.end()) {
        Lose(held);
    }
}

void StatusOwner::LoseAllStatuses() {
    // Ends the newest status first; taking from the back also means no remaining handler has to
    // shift.
    while (!appliedStatuses_.empty()) {
        Lose(std::prev(appliedStatuses_.end()));
    }
}

void StatusOwner::Update() {
    // OnUpdate must not gain or lose statuses on this owner, since changing the vector would
    // invalidate the running loop.
    for (const auto& held : appliedStatuses_) {
        held->OnUpdate();
    }
}

void StatusOwner::OnDestroy() {
    LoseAllStatuses();
}

}  // namespace game
