#pragma once

#include "config/balance/SkinTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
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

// The panel a skin claim opens: the skin's preview, name and description, and a button to wear
// it at once; closing it leaves the worn skin as it was. Only the last opening's preview shows.
class SkinsBattlepassClaimWidget final : public Widget {
public:
    engine::Ref<Button> equipButton;
    engine::Ref<Button> closeButton;
    engine::Ref<engine::Text> skinNameText;
    engine::Ref<engine::Text> skinDescriptionText;
    engine::Ref<engine::Transform> previewParent;

    static void Describe(engine::Schema<SkinsBattlepassClaimWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService,
                   IPlayerCoreFacade& playerCore, IUiPool& uiPool);

    void Open(SkinTypeId skin);
    void Close();
    SkinTypeId Skin() const { return skin_; }
    SkinPreview* Preview() const { return preview_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEquipButtonClick();
    void ReleasePreview();
    engine::Task<void> ShowPreview(SkinTypeId skin, int load);

    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    engine::Ref<SkinPreview> preview_;
    int load_ = 0;
    SkinTypeId skin_ = SkinTypeId::Unknown;
    engine::ScopedSubscription equipClicked_;
    engine::ScopedSubscription closeClicked_;
};

}  // namespace game
