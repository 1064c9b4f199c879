/*
 * Runs the panel that presents a skin and offers to equip it. Open fills in texts, preview,
 * curtains and colours for one skin and then activates the object; the equip and close buttons
 * both end in Close. Button subscriptions live from OnEnable to OnDisable, while the services
 * arrive once through Construct. Scene references and services are tested before use, so a missing
 * one drops its own part of the panel and the rest still works.
 */
#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"

#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "liveops/skinspass/ui/SkinsBattlepassCurtainWidget.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerSkinService.h"
#include "ui/core/Button.h"

namespace game {

// Ties each serialized name to its member; renaming a string here breaks the link to data saved
// under the old name.
void SkinsBattlepassClaimWidget::Describe(engine::Schema<SkinsBattlepassClaimWidget>& s) {
    using W = SkinsBattlepassClaimWidget;
    s.Field("equipButton", &W::equipButton);
    s.Field("closeButton", &W::closeButton);
    s.Field("skinNameText", &W::skinNameText);
    s.Field("skinDescriptionText", &W::skinDescriptionText);
    s.Field("previewParent", &W::previewParent);
    s.Field("topCurtain", &W::topCurtain);
    s.Field("bottomCurtain", &W::bottomCurtain);
    s.Field("skinNameBackground", &W::skinNameBackground);
    s.Field("skinNameTopLine", &W::skinNameTopLine);
    s.Field("skinNameBottomLine", &W::skinNameBottomLine);
    s.Field("skinUnlockedOutline", &W::skinUnlockedOutline);
}

// The base class is injected first, then Construct receives this panel's own services.
void SkinsBattlepassClaimWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassClaimWidget::Construct);
}

void SkinsBattlepassClaimWidget::Construct(IConfigsService& configsService,
                                           ILocalizationService& localizationService,
                                           IPlayerCoreFacade& playerCore, IUiPool& uiPool) {
    // Only addresses are kept, so the services must outlive the widget.
    uiPool_ = &uiPool;
    configs_ = &configsService;
    localization_ = &localizationService;
    playerCore_ = &playerCore;
}

void SkinsBattlepassClaimWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* equip = equipButton.Get()) {
        // The callback captures `this`, so the subscription must not outlast the widget; holding
        // it in a member ties the two together.
        equipClicked_ =
            engine::ScopedSubscription(equip->OnClick, [this] { OnEquipButtonClick(); });
    }
    if (Button* close = closeButton.Get()) {
        closeClicked_ = engine::ScopedSubscription(close->OnClick, [this] { Close(); });
    }
}

void SkinsBattlepassClaimWidget::OnDisable() {
    // A load still running places nothing once the panel is closed.
    preview_.Cancel();
    // Assigning an empty subscription drops the old one, so clicks no longer reach a closed panel.
    equipClicked_ = {};
    closeClicked_ = {};
    Widget::OnDisable();
}

void SkinsBattlepassClaimWidget::Open(SkinTypeId skin) {
    // Remembered for the equip button, which acts on the skin of the latest Open.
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
    if (uiPool_ != nullptr) {
        // Without a dedicated parent the preview is placed under the widget itself.
        engine::Transform* parent =
            previewParent.Get() != nullptr ? previewParent.Get() : transform();
        preview_.Show(*uiPool_, skin, *parent, Watch());
    }
    for (SkinsBattlepassCurtainWidget* curtain : {topCurtain.Get(), bottomCurtain.Get()}) {
        if (curtain != nullptr) {
            curtain->Setup(skin, 0.0F);
        }
    }
    ColourHeader(skin);
    // Activated last, so the panel appears with its texts and colours already set for this skin.
    gameObject()->SetActive(true);
}

// Tints the header from the skin's own palette. A skin without configuration leaves the images in
// the colours they had, including those of a skin shown before.
void SkinsBattlepassClaimWidget::ColourHeader(SkinTypeId skin) {
    const auto config = configs_ != nullptr ? configs_->GetSkinConfig(skin) : nullptr;
    if (config == nullptr) {
        return;
    }
    const SkinHueData& colours = config->skinHueData;
    // Pairs each image with its colour; the top and bottom lines share one.
    for (const auto& [image, colour] :
         {std::pair{skinNameBackground.Get(), colours.skinNameBackgroundColor},
          std::pair{skinNameTopLine.Get(), colours.skinNameLinesColor},
          std::pair{skinNameBottomLine.Get(), colours.skinNameLinesColor},
          std::pair{skinUnlockedOutline.Get(), colours.skinUnlockedOutlineColor}}) {
        if (image != nullptr) {
            image->SetColor(colour);
        }
    }
}

// Closes the panel even when there is no player service to equip through.
void SkinsBattlepassClaimWidget::OnEquipButtonClick() {
    if (playerCore_ != nullptr) {
        playerCore_->Skins().Equip(skin_);
    }
    Close();
}

// Deactivates the object instead of destroying it, so the same panel can be opened again for
// another skin.
void SkinsBattlepassClaimWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game
