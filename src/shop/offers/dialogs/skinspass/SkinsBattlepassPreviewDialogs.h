/*
 * Declares the preview of a skin as a shared base with two final variants. The base does all the
 * work, and a variant supplies only the localization keys. Both name the same description key, so
 * the header is what tells them apart on screen. They are separate types because
 * SkinsBattlepassPreviews asks the UI manager for a dialog by its type.
 */
#pragma once

#include "config/balance/SkinTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "liveops/skinspass/ui/SkinsBattlepassPreviewSlot.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class IUiPool;
class SkinPreview;

// A skin of the skins pass not yet earned, shown in 3D with its name and what it takes; as an
// offer of the pass it holds the game paused while open. Only the last skin opened shows.
class SkinsBattlepassPreviewDialog : public OfferDialog {
public:
    // The same offer type as SkinsBattlepassOfferDialog.
    static constexpr OfferTypeId kOffer{41};

    engine::Ref<engine::Transform> previewParent;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> skinNameText;

    static void Describe(engine::Schema<SkinsBattlepassPreviewDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IConfigsService& configsService,
                   IUiPool& uiPool);

    OfferTypeId OfferType() const override { return kOffer; }
    using Dialog::Open;
    // Can be called while the dialog is showing, which swaps the skin in place. The inherited
    // Open() stays visible through the using line above but sets no skin.
    void Open(SkinTypeId skin);
    SkinTypeId Skin() const { return skin_; }
    SkinPreview* Preview() const { return preview_.Preview(); }

protected:
    virtual const char* HeaderLocalizationKey() const = 0;
    // The text under this key receives the skin's localized name as its one argument.
    virtual const char* DescriptionLocalizationKey() const = 0;
    void OnDisable() override;

private:
    void ShowTexts();

    // These three are set together by Construct and null before it; Open and ShowTexts check for
    // that.
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    SkinsBattlepassPreviewSlot preview_;
    // The last skin passed to Open, kept even if it has no configuration.
    SkinTypeId skin_ = SkinTypeId::Unknown;
};

// Also opened by SkinsBattlepassPreviews for a kind that is not Premium, so it serves as the
// default.
class SkinsBattlepassFreePreviewDialog final : public SkinsBattlepassPreviewDialog {
public:
    static void Describe(engine::Schema<SkinsBattlepassFreePreviewDialog>& s);

protected:
    const char* HeaderLocalizationKey() const override { return "FREE_SKIN"; }
    const char* DescriptionLocalizationKey() const override { return "SKIN_PREVIEW_DESCRIPTION"; }
};

class SkinsBattlepassPremiumPreviewDialog final : public SkinsBattlepassPreviewDialog {
public:
    static void Describe(engine::Schema<SkinsBattlepassPremiumPreviewDialog>& s);

protected:
    const char* HeaderLocalizationKey() const override { return "PREMIUM_SKIN"; }
    const char* DescriptionLocalizationKey() const override { return "SKIN_PREVIEW_DESCRIPTION"; }
};

}  // namespace game
