#pragma once

#include "config/balance/SkinTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class ILocalizationService;
class IPlayerCoreFacade;

// The panel a skin claim opens: the skin's name and description, and a button to wear it at
// once; closing it leaves the worn skin as it was.
class SkinsBattlepassClaimWidget final : public Widget {
public:
    engine::Ref<Button> equipButton;
    engine::Ref<Button> closeButton;
    engine::Ref<engine::Text> skinNameText;
    engine::Ref<engine::Text> skinDescriptionText;

    static void Describe(engine::Schema<SkinsBattlepassClaimWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService,
                   IPlayerCoreFacade& playerCore);

    void Open(SkinTypeId skin);
    void Close();
    SkinTypeId Skin() const { return skin_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEquipButtonClick();

    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    SkinTypeId skin_ = SkinTypeId::Unknown;
    engine::ScopedSubscription equipClicked_;
    engine::ScopedSubscription closeClicked_;
};

}  // namespace game
