#pragma once

#include "config/records/PlayerBonusDatabase.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BonusUpgradeDialog;
class BoosterButton;
class ILocalizationService;
class IPerkService;
class IZonesFacade;

// One ladder level on the booster screen: its minor and major perk buttons, the lock and, while
// its expedition is not completed, the expedition it asks for. Rows are recycled while the list
// scrolls, each set up again with the level it shows.
class BoosterWidget final : public Widget {
public:
    engine::Ref<BoosterButton> leftBoost;
    engine::Ref<BoosterButton> rightBoost;
    engine::Ref<engine::GameObject> requiredExpeditionObject;
    engine::Ref<engine::Text> requiredExpeditionText;
    engine::Ref<engine::GameObject> lockTransform;

    engine::Event<> OnSuccessfulPurchase;

    static void Describe(engine::Schema<BoosterWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRow(IZonesFacade& zonesFacade, ILocalizationService& localizationService,
                      IPerkService& perkService);
    void OnInit() override;

    void SetDialog(BonusUpgradeDialog* dialog) { dialog_ = dialog; }
    BonusUpgradeDialog* Dialog() const { return dialog_; }

    void Setup(const BoosterLevelData* data, int index);
    void Refresh();
    void ForceDisplayMinor();
    int CurrentIndex() const { return currentIndex_; }
    bool HasData() const { return hasData_; }

private:
    void OnPurchase();

    IZonesFacade* zonesFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IPerkService* perkService_ = nullptr;
    BonusUpgradeDialog* dialog_ = nullptr;
    BoosterLevelData cachedData_;
    bool hasData_ = false;
    int currentIndex_ = 0;
    engine::SubscriptionBag purchases_;
};

}  // namespace game
