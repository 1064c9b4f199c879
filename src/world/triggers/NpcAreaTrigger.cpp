/*
 * Shows or hides an NPC's figure by its saved state and lets the base dialog open only while the
 * NPC is unsaved. Injection drives the set-up: Construct stores the service and calls Init, which
 * sets the figure once. ShowDialog asks the service again on each call, so it follows a rescue
 * made later.
 */
#include "world/triggers/NpcAreaTrigger.h"

#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/hub/INpcView.h"
#include "foundation/scenes/Scene.h"

namespace game {

void NpcAreaTrigger::Describe(engine::Schema<NpcAreaTrigger>& s) {
    s.Base<SmallWidgetsTrigger>();
    s.Field("npcConfig", &NpcAreaTrigger::npcConfig);
    s.Field("npc", &NpcAreaTrigger::npc);
}

void NpcAreaTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    SmallWidgetsTrigger::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NpcAreaTrigger::Construct);
}

void NpcAreaTrigger::Construct(INpcService& npcService) {
    npcService_ = &npcService;
    // The service has to be stored first, because Init asks NpcSaved, which answers false without
    // it.
    Init();
}

bool NpcAreaTrigger::NpcSaved() const {
    const NpcConfig* config = npcConfig.Get();
    // A missing service or config counts as not saved, so the area then still opens its dialog.
    return npcService_ != nullptr && config != nullptr && npcService_->IsNpcSaved(config->Id);
}

void NpcAreaTrigger::Init() {
    // The view is held by its interface, so a cast across to the component is needed to reach its
    // game object; a null view gives null here too.
    auto* figure = dynamic_cast<engine::Component*>(npc.Get());
    if (figure == nullptr || npcConfig.Get() == nullptr) {
        engine::log::Error("NpcAreaTrigger " + gameObject()->Name() + " has no " +
                           (figure == nullptr ? "NPC" : "NPC config") + "; it shows no NPC");
        return;
    }
    const bool saved = NpcSaved();
    figure->gameObject()->SetActive(saved);
    if (saved) {
        // The callback looks up the trigger, view and config again when it runs and does nothing
        // if one has gone by then.
        Scene::Ready([self = engine::Ref<NpcAreaTrigger>(this)] {
            INpcView* view = self ? self->npc.Get() : nullptr;
            if (view != nullptr && self->npcConfig.Get() != nullptr) {
                view->StartLocomotionAnimation();
                view->Init(*self->npcConfig.Get());
            }
        });
    }
}

void NpcAreaTrigger::ShowDialog() {
    if (!NpcSaved()) {
        SmallWidgetsTrigger::ShowDialog();
    }
}

}  // namespace game
