#pragma once

#include "config/balance/SkinTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "liveops/skinspass/ui/SkinsBattlepassPreviewSlot.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class ILocalizationService;
class IPlayerCoreFacade;
class IUiPool;
class SkinPreview;
class SkinsBattlepassCurtainWidget;

// The panel a skin claim opens: the skin's preview between two curtains tinted to it, its name
// and description on the skin's colours, and a button to wear it at once; closing it leaves the
// worn skin as it was. Only the last opening's preview shows.
class SkinsBattlepassClaimWidget final : public Widget {
public:
    engine::Ref<Button> equipButton;
    engine::Ref<Button> closeButton;
    engine::Ref<engine::Text> skinNameText;
    engine::Ref<engine::Text> skinDescriptionText;
    engine::Ref<engine::Transform> previewParent;
    engine::Ref<SkinsBattlepassCurtainWidget> topCurtain;
    engine::Ref<SkinsBattlepassCurtainWidget> bottomCurtain;
    engine::Ref<engine::Image> skinNameBackground;
    engine::Ref<engine::Image> skinNameTopLine;
    engine::Ref<engine::Image> skinNameBottomLine;
    engine::Ref<engine::Image> skinUnlockedOutline;

    static void Describe(engine::Schema<SkinsBattlepassClaimWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService,
                   IPlayerCoreFacade& playerCore, IUiPool& uiPool);

    void Open(SkinTypeId skin);
    void Close();
    SkinTypeId Skin() const { return skin_; }
    SkinPreview* Preview() const { return preview_.Preview(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEquipButtonClick();
    void ColourHeader(SkinTypeId skin);

    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    SkinsBattlepassPreviewSlot preview_;
    SkinTypeId skin_ = SkinTypeId::Unknown;
    engine::ScopedSubscription equipClicked_;
    engine::ScopedSubscription closeClicked_;
};

}  // namespace game
