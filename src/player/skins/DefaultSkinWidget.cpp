/*
 * Draws the cell that stands for wearing no skin and puts the default look back on when it is
 * tapped. Construct supplies the services and OnEnable starts listening; whichever comes second
 * makes the subscriptions, and OnDisable drops them. Setup redraws the marker, both when the grid
 * places the cell and after an equip event.
 */
#include "player/skins/DefaultSkinWidget.h"

#include "config/balance/SkinTypeId.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/skins/SkinsDialog.h"
#include "ui/core/Button.h"

namespace game {

void DefaultSkinWidget::Describe(engine::Schema<DefaultSkinWidget>& s) {
    s.Field("equippedGameObject", &DefaultSkinWidget::equippedGameObject);
    s.Field("button", &DefaultSkinWidget::button);
}

void DefaultSkinWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DefaultSkinWidget::Construct);
}

void DefaultSkinWidget::Construct(IPlayerCoreFacade& playerCore, IUIManager& uiManager) {
    playerCore_ = &playerCore;
    uiManager_ = &uiManager;
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

void DefaultSkinWidget::Setup() {
    if (playerCore_ == nullptr) {
        return;
    }
    if (engine::GameObject* marker = equippedGameObject.Get()) {
        marker->SetActive(playerCore_->Skins().IsEquipped(SkinTypeId::Default));
    }
}

void DefaultSkinWidget::OnEnable() {
    Listen();
}

void DefaultSkinWidget::OnDisable() {
    subscriptions_.Clear();
}

void DefaultSkinWidget::Listen() {
    // Construct and OnEnable can both get here in one enabled period, so old subscriptions go
    // first and a tap is not handled twice.
    subscriptions_.Clear();
    if (playerCore_ == nullptr) {
        return;
    }
    if (Button* tap = button.Get()) {
        subscriptions_.Add(tap->OnClick, [this] { Clicked(); });
    }
    subscriptions_.Add(playerCore_->Skins().OnSkinEquipped(), [this](SkinTypeId) { Setup(); });
}

// Subscribed only once playerCore_ is set, so it is not tested here. A default look already worn
// leaves the dialog open under the message.
void DefaultSkinWidget::Clicked() {
    IPlayerSkinService& skins = playerCore_->Skins();
    if (skins.IsEquipped(SkinTypeId::Default)) {
        SkinsDialog::ShowMessage(uiManager_, *transform(), "ALREADY_EQUIPPED");
        return;
    }
    skins.Equip(SkinTypeId::Default);
    uiManager_->CloseDialog<SkinsDialog>();
}

}  // namespace game
