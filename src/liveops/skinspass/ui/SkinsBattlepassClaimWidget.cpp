#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"

#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerSkinService.h"
#include "ui/core/Button.h"

namespace game {

void SkinsBattlepassClaimWidget::Describe(engine::Schema<SkinsBattlepassClaimWidget>& s) {
    using W = SkinsBattlepassClaimWidget;
    s.Field("equipButton", &W::equipButton);
    s.Field("closeButton", &W::closeButton);
    s.Field("skinNameText", &W::skinNameText);
    s.Field("skinDescriptionText", &W::skinDescriptionText);
}

void SkinsBattlepassClaimWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassClaimWidget::Construct);
}

void SkinsBattlepassClaimWidget::Construct(IConfigsService& configsService,
                                           ILocalizationService& localizationService,
                                           IPlayerCoreFacade& playerCore) {
    configs_ = &configsService;
    localization_ = &localizationService;
    playerCore_ = &playerCore;
}

void SkinsBattlepassClaimWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* equip = equipButton.Get()) {
        equipClicked_ =
            engine::ScopedSubscription(equip->OnClick, [this] { OnEquipButtonClick(); });
    }
    if (Button* close = closeButton.Get()) {
        closeClicked_ = engine::ScopedSubscription(close->OnClick, [this] { Close(); });
    }
}

void SkinsBattlepassClaimWidget::OnDisable() {
    equipClicked_ = {};
    closeClicked_ = {};
    Widget::OnDisable();
}

void SkinsBattlepassClaimWidget::Open(SkinTypeId skin) {
    skin_ = skin;
    const auto config = configs_ != nullptr ? configs_->GetSkinConfig(skin) : nullptr;
    if (config != nullptr && localization_ != nullptr) {
        if (engine::Text* name = skinNameText.Get()) {
            name->SetText(localization_->GetLocalizedString(config->displayName));
        }
        if (engine::Text* description = skinDescriptionText.Get()) {
            description->SetText(localization_->GetLocalizedString(config->descriptionText));
        }
    }
    gameObject()->SetActive(true);
}

void SkinsBattlepassClaimWidget::OnEquipButtonClick() {
    if (playerCore_ != nullptr) {
        playerCore_->Skins().Equip(skin_);
    }
    Close();
}

void SkinsBattlepassClaimWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game
