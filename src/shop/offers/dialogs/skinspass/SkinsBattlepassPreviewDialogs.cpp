/*
 * Shows one skin in 3D with its texts, for both the free and the premium preview. Open stores the
 * skin, writes the texts, starts the 3D preview and then opens the dialog unless it is already
 * active. ShowTexts reads skin_, so the skin has to be stored before it runs. If the services were
 * not injected, the texts or the preview are left out and the dialog opens all the same.
 */
#include "shop/offers/dialogs/skinspass/SkinsBattlepassPreviewDialogs.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void SkinsBattlepassPreviewDialog::Describe(engine::Schema<SkinsBattlepassPreviewDialog>& s) {
    using D = SkinsBattlepassPreviewDialog;
    s.Base<OfferDialog>();
    s.Field("previewParent", &D::previewParent);
    s.Field("headerText", &D::headerText);
    s.Field("descriptionText", &D::descriptionText);
    s.Field("skinNameText", &D::skinNameText);
}

// The variants have no fields of their own; the base description brings in the shared ones.
void SkinsBattlepassFreePreviewDialog::Describe(
    engine::Schema<SkinsBattlepassFreePreviewDialog>& s) {
    s.Base<SkinsBattlepassPreviewDialog>();
}

void SkinsBattlepassPremiumPreviewDialog::Describe(
    engine::Schema<SkinsBattlepassPremiumPreviewDialog>& s) {
    s.Base<SkinsBattlepassPreviewDialog>();
}

// The free and premium dialogs inherit this, so one Construct serves both.
void SkinsBattlepassPreviewDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassPreviewDialog::Construct);
}

void SkinsBattlepassPreviewDialog::Construct(ILocalizationService& localizationService,
                                             IConfigsService& configsService, IUiPool& uiPool) {
    localization_ = &localizationService;
    configs_ = &configsService;
    uiPool_ = &uiPool;
}

// The preview is cancelled before the base class handles the disabling; a later Open calls Show
// again.
void SkinsBattlepassPreviewDialog::OnDisable() {
    preview_.Cancel();
    OfferDialog::OnDisable();
}

void SkinsBattlepassPreviewDialog::Open(SkinTypeId skin) {
    skin_ = skin;
    ShowTexts();
    if (uiPool_ != nullptr) {
        // Without a previewParent in the template, the dialog's own transform carries the skin.
        engine::Transform* parent =
            previewParent.Get() != nullptr ? previewParent.Get() : transform();
        preview_.Show(*uiPool_, skin, *parent, Watch());
    }
    // Opened again while open, it only changes skin: a second opening would take the pause it
    // made itself for the game's own, and leave the game paused after closing.
    if (!IsActive()) {
        Dialog::Open();
    }
}

void SkinsBattlepassPreviewDialog::ShowTexts() {
    if (localization_ == nullptr || configs_ == nullptr) {
        return;
    }
    const auto config = configs_->GetSkinConfig(skin_);
    const std::string name =
        config != nullptr ? localization_->GetLocalizedString(config->displayName) : "";
    if (engine::Text* header = headerText.Get()) {
        // The key comes from the subclass: FREE_SKIN for the free preview, PREMIUM_SKIN for the
        // premium one.
        header->SetText(localization_->GetLocalizedString(HeaderLocalizationKey()));
    }
    if (engine::Text* title = skinNameText.Get()) {
        title->SetText(name + " " + localization_->GetLocalizedString("SKIN"));
    }
    if (engine::Text* description = descriptionText.Get()) {
        // The name is an argument of the description, so a skin without a configuration gets a
        // blank text rather than a sentence with a gap in it.
        description->SetText(
            name.empty() ? ""
                         : localization_->GetLocalizedString(DescriptionLocalizationKey(), {name}));
    }
}

}  // namespace game
