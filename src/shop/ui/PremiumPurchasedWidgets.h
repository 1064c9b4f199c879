#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class IPremiumFacade;

// The panels the premium group shows once nothing is left to buy, counting down the VIP time
// left every frame (a negative time reads as none).
class PremiumAdsPurchasedWidget final : public Widget {
public:
    engine::Ref<engine::Text> remainderTimeText;  // set in the template
    engine::Ref<engine::Text> uniqueInfoText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> upperVisualImage;
    engine::Ref<engine::Image> lowerVisualImage;
    engine::Ref<engine::Image> timerBackgroundVisual;
    SpriteAddress premiumBackground;  // set in the template
    SpriteAddress premiumUpperVisualSprite;
    SpriteAddress premiumLowerVisualSprite;
    SpriteAddress premiumTimerBackgroundSprite;

    static void Describe(engine::Schema<PremiumAdsPurchasedWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPanel(IConfigsService& configsService, ILocalizationService& localizationService,
                        IPremiumFacade& premiumFacade);

    void Process() override;

protected:
    void OnEnable() override;

private:
    ILocalizationService* localization_ = nullptr;
    IPremiumFacade* premium_ = nullptr;
};

class VipV2PurchasedWidget final : public Widget {
public:
    engine::Ref<engine::Text> timeLeftText;  // set in the template
    engine::Ref<engine::Text> descriptionText;

    static void Describe(engine::Schema<VipV2PurchasedWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPanel(IConfigsService& configsService, ILocalizationService& localizationService,
                        IPremiumFacade& premiumFacade);

    void Process() override;

protected:
    void OnEnable() override;

private:
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IPremiumFacade* premium_ = nullptr;
};

}  // namespace game
