/*
 * Fills a type registry with the components that pooled templates refer to, from shop and
 * expedition widgets to projectiles and treasure holes. Each registration pairs a C++ type with a
 * text name, and that name is the link between a template and its class. Four of the widgets also
 * get their empty field descriptions here, since they have nothing to describe. Nothing is created
 * or pooled at this point; the function only tells the registry which types exist.
 */
#include "flow/composition/PooledTypes.h"

#include "combat/effects/DamageArea.h"
#include "combat/effects/DamageEffectArea.h"
#include "combat/effects/Explosion.h"
#include "combat/effects/LineExplosion.h"
#include "combat/projectiles/Projectile.h"
#include "debug/DiagnosisBlockWidget.h"
#include "economy/EconomyPooledWidgets.h"
#include "economy/ui/ResourceConverterInProgressFloatingWidget.h"
#include "economy/ui/ResourceConverterWarningBadge.h"
#include "economy/ui/SmallProduceFloatingWidget.h"
#include "expeditions/ExpeditionPooledWidgets.h"
#include "expeditions/ExpeditionUiElements.h"
#include "foundation/utils/AnimancerSequence.h"
#include "hub/scavengers/ui/ScavengersObjectiveWidget.h"
#include "items/enhancer/TrinketBonusWidget.h"
#include "items/enhancer/TrinketsCostWidget.h"
#include "items/enhancer/TrinketsGuideWidgets.h"
#include "liveops/battlepass/ui/BattlepassRewardPreviewWidget.h"
#include "liveops/featureunlock/FeatureUnlockRequirementCell.h"
#include "liveops/race/ui/RaceEventBoxWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"
#include "nests/NestsPooledWidgets.h"
#include "player/skins/DefaultSkinWidget.h"
#include "player/skins/SkinPreview.h"
#include "player/skins/SkinsWidget.h"
#include "shop/EquipmentPackReward.h"
#include "shop/merchant/MerchantBuyCashWidget.h"
#include "shop/merchant/ShopButtonMerchant.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferRewardCell.h"
#include "shop/offers/dialogs/resources/ResourceOfferRewardCell.h"
#include "shop/sandwich/ui/SandwichOfferElementPreviewWidget.h"
#include "shop/sandwich/ui/SandwichOfferElementWidget.h"
#include "shop/ui/EnhancerPackButton.h"
#include "shop/ui/EnhancerPacksWidget.h"
#include "shop/ui/ExpeditionPackButton.h"
#include "shop/ui/WeeklyOfferPack.h"
#include "shop/ui/pagination/PaginationBubble.h"
#include "ui/widgets/CrateDropChanceWidget.h"
#include "ui/widgets/RewardPackTiles.h"
#include "world/MetalDetectorWidget.h"
#include "world/props/FlyingBird.h"
#include "world/treasure/TreasureHole.h"

namespace game {

// The widgets carry no fields yet; their templates place them as they are.
void Describe(engine::Schema<SkinPreview>&) {}
// Each overload is chosen by the type inside Schema. That type lives in this namespace, so
// argument-dependent lookup can find the overload from engine code as well. These are ordinary
// functions, not templates, so moving them into a header without inline would define them once in
// each source file that includes it. A widget that gains fields has to list them in its own
// overload.
void Describe(engine::Schema<SkinsWidget>&) {}
void Describe(engine::Schema<DefaultSkinWidget>&) {}
void Describe(engine::Schema<CrateDropChanceWidget>&) {}

// The names are written out by hand and nothing ties them to the classes. Renaming a class while
// keeping its string leaves the templates valid, but changing a string means changing every
// template that uses it. A new pooled type needs its header above and a line here.
void RegisterPooledTypes(engine::TypeRegistry& types) {
    // Not every type has a header of its own name in the include list; this one, for example,
    // arrives through one of the others. An include that seems to match no line below may
    // therefore still be needed.
    types.Register<ItemRequirementWidget>("ItemRequirementWidget");
    types.Register<CourierConverterWidget>("CourierConverterWidget");
    types.Register<CourierResourceConverterWidget>("CourierResourceConverterWidget");
    types.Register<CourierProduceConverterWidget>("CourierProduceConverterWidget");
    types.Register<ResourceConverterFloatingWidget>("ResourceConverterFloatingWidget");
    types.Register<ResourceConverterInProgressFloatingWidget>(
        "ResourceConverterInProgressFloatingWidget");
    types.Register<ResourceConverterWarningBadge>("ResourceConverterWarningBadge");
    types.Register<SmallProduceFloatingWidget>("SmallProduceFloatingWidget");
    types.Register<ProduceConverterFloatingWidget>("ProduceConverterFloatingWidget");
    types.Register<AutoProduceConverterFloatingWidget>("AutoProduceConverterFloatingWidget");
    types.Register<ShopButtonMerchant>("ShopButtonMerchant");
    types.Register<CombatPowerRewardWidget>("CombatPowerRewardWidget");
    types.Register<RewardPackWidget>("RewardPackWidget");
    types.Register<MerchantBuyCashWidget>("MerchantBuyCashWidget");
    types.Register<ScavengersObjectiveWidget>("ScavengersObjectiveWidget");
    types.Register<ResourceOfferRewardCell>("ResourceOfferRewardCell");
    types.Register<DailyResourceOfferRewardCell>("DailyResourceOfferRewardCell");
    types.Register<EnhancerPackButton>("EnhancerPackButton");
    types.Register<EnhancerPacksWidget>("EnhancerPacksWidget");
    // The reward tiles are distinct types with similar names: ResourcePackReward is not
    // ResourcePackPurchasedReward, and EquipmentPackReward is not AnyEquipmentPackReward. Swapping
    // two strings would still compile and would tie a template to the wrong class.
    types.Register<ResourcePackReward>("ResourcePackReward");
    types.Register<EquipmentPackReward>("EquipmentPackReward");
    types.Register<AnyEquipmentPackReward>("AnyEquipmentPackReward");
    types.Register<PaginationBubble>("PaginationBubble");
    types.Register<ExpeditionPackButton>("ExpeditionPackButton");
    types.Register<WeeklyOfferPack>("WeeklyOfferPack");
    types.Register<ResourcePackPurchasedReward>("ResourcePackPurchasedReward");
    types.Register<SandwichOfferElementWidget>("SandwichOfferElementWidget");
    types.Register<SandwichOfferElementPreviewWidget>("SandwichOfferElementPreviewWidget");
    types.Register<TrinketsGridWidget>("TrinketsGridWidget");
    types.Register<TrinketBonusWidget>("TrinketBonusWidget");
    types.Register<TrinketsCostWidget>("TrinketsCostWidget");
    types.Register<SingleCollectedItemWidget>("SingleCollectedItemWidget");
    types.Register<BattlepassRewardPreviewWidget>("BattlepassRewardPreviewWidget");
    types.Register<FeatureUnlockRequirementCell>("FeatureUnlockRequirementCell");
    types.Register<RaceEventBoxWidget>("RaceEventBoxWidget");
    types.Register<SkinsBattlepassLevelWidget>("SkinsBattlepassLevelWidget");
    types.Register<CrateDropChanceWidget>("CrateDropChanceWidget");
    types.Register<MetalDetectorWidget>("MetalDetectorWidget");
    // This type, SkinsWidget, DefaultSkinWidget and CrateDropChanceWidget are the four whose
    // descriptions stand at the top of this namespace.
    types.Register<SkinPreview>("SkinPreview");
    types.Register<AnimancerSequence>("AnimancerSequence");
    types.Register<SkinsWidget>("SkinsWidget");
    types.Register<DefaultSkinWidget>("DefaultSkinWidget");
    types.Register<ZombieNestsAreaWidget>("ZombieNestsAreaWidget");
    types.Register<ZombieNestsLevelWidget>("ZombieNestsLevelWidget");
    types.Register<PiggyBankWidget>("PiggyBankWidget");
    types.Register<DiagnosisBlockWidget>("DiagnosisBlockWidget");
    // From here on the entries are objects of the game world, not widgets. They share the one
    // registry with the widgets, so their names must differ from the widgets' names too.
    types.Register<DamageEffectArea>("DamageEffectArea");
    types.Register<Explosion>("Explosion");
    types.Register<DamageArea>("DamageArea");
    types.Register<LineExplosion>("LineExplosion");
    types.Register<Projectile>("Projectile");
    types.Register<FlyingBird>("FlyingBird");
    types.Register<TreasureHole>("TreasureHole");
}

}  // namespace game
