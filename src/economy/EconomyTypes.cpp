/*
 * Links the economy's component, dialog and widget classes to the names that templates and scene
 * files use for them. All the work is one run of Register calls on the registry passed in, which
 * is the global one when the caller names none. The includes above the function supply the
 * complete class definitions that the template calls need. A class added to the economy can be
 * named in files only once it has a row in such a list.
 */
#include "economy/EconomyTypes.h"

#include "economy/EconomyUiElements.h"
#include "economy/loot/EquipmentLootDrop.h"
#include "economy/loot/HealthLootDrop.h"
#include "economy/loot/LootCombatWeapon.h"
#include "economy/loot/LootHarvestTool.h"
#include "economy/loot/LootResource.h"
#include "economy/loot/PowerupLootDrop.h"
#include "economy/loot/ResourceLootDrop.h"
#include "economy/producers/GasProduceDialog.h"
#include "economy/producers/OilProduceDialog.h"
#include "economy/producers/Produce.h"
#include "economy/producers/ProduceUiTrigger.h"
#include "economy/producers/SmallProduceDialog.h"
#include "economy/trading/Trader.h"
#include "economy/trading/TrainController.h"
#include "economy/ui/BackpackAnimation.h"
#include "economy/ui/CourierConvertConfirmationWidget.h"
#include "economy/ui/CourierConverterAnimations.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "economy/ui/GetPerkBoostersWidget.h"
#include "economy/ui/MissingItemInfoWidget.h"
#include "economy/ui/MissingItemTradeInfoDialog.h"
#include "economy/ui/NotEnoughMaterialsDialog.h"
#include "economy/ui/OpenConverterWidgetOnTrigger.h"
#include "economy/ui/PaidSkipDialogHeader.h"
#include "economy/ui/ResourceConverterClaimAnimation.h"
#include "economy/ui/ResourceConvertingCancelDialog.h"
#include "economy/ui/ResourceInfoDialog.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "economy/ui/ResourcePileFloatingInfos.h"
#include "economy/ui/RewardDialog.h"
#include "economy/ui/RewardPackTooltip.h"
#include "economy/ui/ShopBackpack.h"
#include "economy/ui/ShortageDialog.h"
#include "economy/ui/SkipTradePopup.h"
#include "economy/ui/TraderAnimations.h"
#include "economy/ui/TraderOfferWidget.h"
#include "economy/ui/TraderOfferWidgetAnimations.h"
#include "economy/ui/TraderOfferWidgetContent.h"
#include "economy/ui/TraderUIAnimations.h"
#include "economy/ui/TrainDialog.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/PendingUiServices.h"

// A drop's sprite is chosen by its code (the resource it holds); nothing is set in files.
namespace engine {
// The empty body describes no fields, so the schema gains nothing from it. The function stands in
// namespace engine, the namespace of its argument, so that a template calling Describe unqualified
// can find it by argument-dependent lookup.
void Describe(Schema<SpriteRenderer>&) {}
}  // namespace engine

namespace game {

// The string is a key in data while the template argument is only code. Renaming a class therefore
// means changing the argument and keeping the string, or else updating the files that use the
// name. Each name appears once in this list; keep it so when adding a row.
void RegisterEconomyTypes(engine::TypeRegistry& types) {
    // An engine class registered from game code. The name leaves out the namespace:
    // engine::SpriteRenderer is "SpriteRenderer" in files.
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
    types.Register<ResourceLootDrop>("ResourceLootDrop");
    types.Register<PowerupLootDrop>("PowerupLootDrop");
    types.Register<HealthLootDrop>("HealthLootDrop");
    types.Register<EquipmentLootDrop>("EquipmentLootDrop");
    types.Register<LootResource>("LootResource");
    types.Register<LootCombatWeapon>("LootCombatWeapon");
    types.Register<LootHarvestTool>("LootHarvestTool");
    types.Register<RewardDialog>("RewardDialog");
    types.Register<BackpackAnimation>("BackpackAnimation");
    types.Register<ShopBackpack>("ShopBackpack");
    types.Register<RewardPackTooltip>("RewardPackTooltip");
    types.Register<ResourceInfoDialog>("ResourceInfoDialog");
    types.Register<ResourcePileFloatingInfos>("ResourcePileFloatingInfos");
    types.Register<NotEnoughCoinsDialog>("NotEnoughCoinsDialog");
    types.Register<NotEnoughGemsDialog>("NotEnoughGemsDialog");
    // The class lives in game::pending, but its name in files does not say so. The class can move
    // to another namespace without a change to the data, as long as this string stays.
    types.Register<pending::DisplayResource>("DisplayResource");
    // One class serves both the trader and the train. A scene tells them apart by the tradeType
    // field, which stays TradeType::Trader unless it is set.
    types.Register<Trader>("Trader");
    types.Register<TrainController>("TrainController");
    // The trader and the train have separate dialog classes, and likewise separate offer widgets
    // below, so each needs its own row even though the NPC class is shared.
    types.Register<TraderDialog>("TraderDialog");
    types.Register<TrainDialog>("TrainDialog");
    types.Register<TraderOfferWidget>("TraderOfferWidget");
    types.Register<TrainOfferWidget>("TrainOfferWidget");
    types.Register<TraderOfferWidgetContent>("TraderOfferWidgetContent");
    types.Register<CourierDialog>("CourierDialog");
    types.Register<OpenConverterWidgetOnTrigger>("OpenConverterWidgetOnTrigger");
    types.Register<CourierConvertConfirmationWidget>("CourierConvertConfirmationWidget");
    types.Register<CourierUnlockedInfoWidget>("CourierUnlockedInfoWidget");
    types.Register<ResourceConvertingCancelDialog>("ResourceConvertingCancelDialog");
    types.Register<Produce>("Produce");
    types.Register<ProduceUiTrigger>("ProduceUiTrigger");
    types.Register<GasProduceDialog>("GasProduceDialog");
    types.Register<OilProduceDialog>("OilProduceDialog");
    // This dialog is outside the UI manager's registry, which is a different thing from the type
    // registry filled here.
    types.Register<SmallProduceDialog>("SmallProduceDialog");
    types.Register<GetMissingResourceButton>("GetMissingResourceButton");
    types.Register<MissingItemInfoWidget>("MissingItemInfoWidget");
    types.Register<MissingItemTradeInfoDialog>("MissingItemTradeInfoDialog");
    types.Register<GetMoreResourcesButton>("GetMoreResourcesButton");
    types.Register<SkipToolUpgradeWithGemsButton>("SkipToolUpgradeWithGemsButton");
    types.Register<SkipWithGemsButton>("SkipWithGemsButton");
    types.Register<GetPerkBoostersWidget>("GetPerkBoostersWidget");
    types.Register<SkipTradePopup>("SkipTradePopup");
    types.Register<NotEnoughMaterialsDialog>("NotEnoughMaterialsDialog");
    types.Register<PaidSkipDialogHeader>("PaidSkipDialogHeader");
    // Its header comes in through EconomyUiElements.h, not through an include of its own above.
    types.Register<TraderFloatingExpandingWidget>("TraderFloatingExpandingWidget");
    types.Register<TraderAnimations>("TraderAnimations");
    types.Register<TraderUIAnimations>("TraderUIAnimations");
    types.Register<TraderOfferWidgetAnimations>("TraderOfferWidgetAnimations");
    types.Register<CourierConverterAnimations>("CourierConverterAnimations");
    types.Register<ResourceConverterClaimAnimation>("ResourceConverterClaimAnimation");
}

}  // namespace game
