#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerSkinService.h"
#include "player/skins/SkinPreview.h"
#include "ui/core/Button.h"

namespace game {

void SkinsBattlepassClaimWidget::Describe(engine::Schema<SkinsBattlepassClaimWidget>& s) {
    using W = SkinsBattlepassClaimWidget;
    s.Field("equipButton", &W::equipButton);
    s.Field("closeButton", &W::closeButton);
    s.Field("skinNameText", &W::skinNameText);
    s.Field("skinDescriptionText", &W::skinDescriptionText);
    s.Field("previewParent", &W::previewParent);
}

void SkinsBattlepassClaimWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassClaimWidget::Construct);
}

void SkinsBattlepassClaimWidget::Construct(IConfigsService& configsService,
                                           ILocalizationService& localizationService,
                                           IPlayerCoreFacade& playerCore, IUiPool& uiPool) {
    uiPool_ = &uiPool;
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
    // A load still running places nothing once the panel is closed.
    ++load_;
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
    ShowPreview(skin, ++load_).Forget();
}

void SkinsBattlepassClaimWidget::ReleasePreview() {
    if (SkinPreview* shown = preview_.Get(); shown != nullptr && uiPool_ != nullptr) {
        uiPool_->PutComponent(shown);
    }
    preview_ = nullptr;
}

engine::Task<void> SkinsBattlepassClaimWidget::ShowPreview(SkinTypeId skin, int load) {
    ReleasePreview();
    if (uiPool_ == nullptr) {
        co_return;
    }
    const engine::Ref<SkinsBattlepassClaimWidget> self(this);
    IUiPool& pool = *uiPool_;
    SkinPreview* preview = co_await pool.TakeSkinPreview(skin);
    if (preview == nullptr) {
        engine::log::Error("[SkinsBattlepassClaimWidget] No preview of skin " + EnumText(skin));
        co_return;
    }
    if (self.Get() == nullptr || load != load_) {
        pool.PutComponent(preview);
        co_return;
    }
    engine::Transform* parent = previewParent.Get() != nullptr ? previewParent.Get() : transform();
    preview->transform()->SetParent(parent, false);
    preview->transform()->SetLocalPosition({0.0F, 0.0F, 0.0F});
    preview->gameObject()->SetActive(true);
    preview_ = preview;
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
