#pragma once

#include <string>
#include <vector>

#include "config/balance/EquipmentBonus.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class Text;
}

namespace game {

class EquipmentConfig;
class GameObjectPool;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class ISaveDataService;
struct Equipment;

// The player's combat statistics beside the combat-power button: attack and health power,
// the combat modifiers with the worn ultimate's and weapon's bonuses, and the other bonuses.
class StatisticsInfoWidget final : public InfoWidget {
public:
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<GameObjectPool> combatModifierPool;  // of StatDisplay rows
    engine::Ref<GameObjectPool> otherBonusesPool;    // of StatDisplay rows

    static void Describe(engine::Schema<StatisticsInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IInventory& inventory,
                   ILocalizationService& localizationService,
                   IPlayerCalculatorFacade& playerCalculatorFacade, IPlayerCoreFacade& playerCore,
                   ISaveDataService& saveDataService);

    void Show(engine::Transform& target);
    void RefreshValues();

    // The label key of a bonus; "" for a bonus without one.
    static std::string GetEquipmentBonusLabel(EquipmentBonus bonus, const EquipmentConfig* config);
    // "+12.5%" for a fraction of 0.125; "-" for none.
    static std::string IncreaseText(float fraction);
    // "+12" for 12.7; "-" for none.
    static std::string WholeStatText(float stat);
    // "+3.5" for 3.5; "-" for none.
    static std::string StatText(float stat);

private:
    void Row(GameObjectPool* pool, const std::string& key, const std::string& value);
    void DisplayEquipmentRewards(const Equipment* equipment);

    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IPlayerCalculatorFacade* playerCalculatorFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    std::vector<BonusState> equipmentBonusesCache_;
};

// The combat-power button: a tap shows the statistics beside it.
class CpTooltip final : public Button {
public:
    engine::Ref<StatisticsInfoWidget> statWidget;

    static void Describe(engine::Schema<CpTooltip>& s);
    void ClickPerformed() override;
};

}  // namespace game
