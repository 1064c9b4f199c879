/*
 * Steps the scavengers' level up or down from two debug buttons and keeps those buttons in line
 * with the scavengers dialog. Injection stores the facade and the map type, then Setup attaches
 * the clicks once the scene is ready. Each click changes the level through the facade's upgrades
 * and then refreshes the dialog. Update separately disables the buttons while the dialog is
 * active.
 */
#include "debug/panel/DebugTabScavengers.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/Scene.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"

namespace game::debugpanel {

void DebugTabScavengers::Describe(engine::Schema<DebugTabScavengers>& s) {
    s.Base<DebugTab>();
    s.Field("dialogActiveText", &DebugTabScavengers::dialogActiveText);
    s.Field("increaseLevel", &DebugTabScavengers::increaseLevel);
    s.Field("decreaseLevel", &DebugTabScavengers::decreaseLevel);
}

void DebugTabScavengers::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabScavengers::ConstructScavengers);
}

void DebugTabScavengers::ConstructScavengers(std::vector<IScavengersFacade*> scavengers,
                                             MapTypeProvider& mapTypeProvider) {
    // The list may be empty, in which case the tab goes on without a facade; of several, the first
    // is used.
    scavengers_ = scavengers.empty() ? nullptr : scavengers.front();
    mapType_ = &mapTypeProvider;
    // The callback may run after the tab is gone, so it holds a Ref and checks it instead of
    // capturing this.
    const engine::Ref<DebugTabScavengers> self(this);
    Scene::Ready([self] {
        if (DebugTabScavengers* tab = self.Get()) {
            tab->Setup();
        }
    });
}

// The level buttons stay attached for the tab's life; without the facade they get nothing.
void DebugTabScavengers::Setup() {
    // The flag is set after this check, so a call without the facade does not use up the one
    // setup.
    if (setUp_ || scavengers_ == nullptr) {
        return;
    }
    setUp_ = true;
    if (Button* up = increaseLevel.Get()) {
        subscriptions_.emplace_back(up->OnClick, [this] { HandleForceIncreaseLevel(); });
    }
    if (Button* down = decreaseLevel.Get()) {
        subscriptions_.emplace_back(down->OnClick, [this] { HandleForceDecreaseLevel(); });
    }
}

void DebugTabScavengers::OnDestroy() {
    subscriptions_.clear();
    DebugTab::OnDestroy();
}

void DebugTabScavengers::HandleForceIncreaseLevel() {
    // The pointer is not checked here because Setup attaches this handler only when the facade
    // exists.
    scavengers_->Upgrades().ForceIncreaseLevel();
    RefreshDialog();
}

void DebugTabScavengers::HandleForceDecreaseLevel() {
    scavengers_->Upgrades().ForceDecreaseLevel();
    RefreshDialog();
}

void DebugTabScavengers::RefreshDialog() {
    if (auto* dialog = UIManager()->GetDialog<ScavengersDialog>()) {
        dialog->Refresh();
    }
}

void DebugTabScavengers::Update() {
    // Does nothing while the page is hidden, before injection, or on an expedition map; the
    // buttons then keep their last state.
    if (content.Get() == nullptr || !content->ActiveInHierarchy() || mapType_ == nullptr ||
        mapType_->MapType() == MapType::Expedition) {
        return;
    }
    auto* dialog = UIManager()->GetDialog<ScavengersDialog>();
    if (dialog == nullptr) {
        return;
    }
    const bool shown = dialog->IsActive();
    for (const auto* button : {&increaseLevel, &decreaseLevel}) {
        // The wanted state is the opposite of shown, so equality means the button is out of date:
        // dialog shown and button enabled gives true == true, and it is disabled. A button already
        // right is left alone.
        if (Button* control = button->Get();
            control != nullptr && control->Interactable() == shown) {
            control->SetInteractable(!shown);
        }
    }
    if (engine::Text* text = dialogActiveText.Get()) {
        text->gameObject()->SetActive(shown);
    }
}

}  // namespace game::debugpanel

#endif
