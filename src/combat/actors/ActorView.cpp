/*
 * Builds one actor from the components on its game object and drives them. InjectFrom leads to
 * Construct, which gathers the parts, picks out those that tick, registers the view and then
 * initialises the parts. Process and FixedProcess do nothing until Init has finished.
 */
#include "combat/actors/ActorView.h"

#include "combat/actors/IActorsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"

namespace game {

void ActorView::Describe(engine::Schema<ActorView>& s) {
    s.Field("config", &ActorView::config);
}

void ActorView::InjectFrom(engine::IInstantiator& instantiator) {
    if (constructed_) {
        return;
    }
    // Set before the call, so a request that comes back here while Construct is still running
    // returns at once.
    constructed_ = true;
    instantiator.InjectMethod(*this, &ActorView::Construct);
}

void ActorView::Construct(IActorsService& actorsService) {
    components_.clear();
    processables_.clear();
    fixedProcessables_.clear();
    for (ActorComponent* part : gameObject()->GetComponents<ActorComponent>()) {
        components_.emplace_back(part);
        if (auto* tick = dynamic_cast<IProcessable*>(part)) {
            processables_.push_back({engine::Ref<ActorComponent>(part), tick});
        }
        if (auto* tick = dynamic_cast<IFixedProcessable*>(part)) {
            fixedProcessables_.push_back({engine::Ref<ActorComponent>(part), tick});
        }
    }
    actorsService.Register(*this);
    // The part list is complete before the first Init, so a part can find another by interface
    // whatever their order on the object.
    Init();
}

void ActorView::Init() {
    for (const auto& part : components_) {
        if (ActorComponent* live = part.Get()) {
            live->Init(*this);
        }
    }
    initialized_ = true;
}

void ActorView::Process(float& deltaTime) {
    if (!initialized_) {
        return;
    }
    // The parts share one reference, so a part that changes deltaTime changes it for those after
    // it.
    for (const auto& ticked : processables_) {
        if (ticked.part) {
            ticked.tick->Process(deltaTime);
        }
    }
}

void ActorView::FixedProcess(float& deltaTime) {
    if (!initialized_) {
        return;
    }
    for (const auto& ticked : fixedProcessables_) {
        if (ticked.part) {
            ticked.tick->FixedProcess(deltaTime);
        }
    }
}

void ActorView::LogMissing(const char* what, const std::string& typeName) const {
    engine::log::Error(std::string(what) + " " + typeName + " not found (on \"" +
                       gameObject()->Name() + "\")");
}

}  // namespace game
