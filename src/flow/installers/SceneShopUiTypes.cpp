/*
 * Fills a type registry with the shop's screen classes, pairing each C++ type with a string equal
 * to its class name. RegisterSceneUiTypes calls the one function here and hands over its own
 * registry, so the shop's names land beside those of the engine's components and the other
 * screens. A scene file then picks a class by that string. The function opens no dialog and keeps
 * no state of its own, and its lines pass nothing to one another; they stand grouped by screen for
 * the reader.
 */
#include "flow/installers/SceneUiTypes.h"

#include "shop/ExpandableOfferButton.h"
#include "shop/buttons/ResourceOfferShopButton.h"
#include "shop/buttons/ShopButton.h"
#include "shop/buttons/ShopButtonReward.h"
#include "shop/buttons/ShopButtonRewardSoft.h"
#include "shop/buttons/ShopButtonSoft.h"
#include "shop/crates/CrateAllItems.h"
#include "shop/crates/CrateConfirmationWidget.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/CrateOpeningDialog.h"
#include "shop/crates/CrateView.h"
#include "shop/crates/OpenCrateForFreeButton.h"
#include "shop/offers/dialogs/BossOfferPurchaseButton.h"
#include "shop/offers/dialogs/BossTokenOfferDialog.h"
#include "shop/offers/dialogs/MutagenBoostersOfferDialog.h"
#include "shop/offers/dialogs/SandwichOfferDialog.h"
#include "shop/offers/dialogs/TripleDamageOfferDialog.h"
#include "shop/offers/dialogs/VipOfferDialog.h"
#include "shop/offers/dialogs/combat/CombatPowerOfferDialog.h"
#include "shop/offers/dialogs/piggy/PiggyBankIconsWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferDialog.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferProgressbarWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferPurchaseButton.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferRewardsWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferTimerWidget.h"
#include "shop/offers/dialogs/race/RaceEventOfferDialog.h"
#include "shop/offers/dialogs/resources/CarouselAnimation.h"
#include "shop/offers/dialogs/resources/CarouselAnimationEventsListener.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferPackWidget.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferPurchaseButton.h"
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferDialog.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassPreviewDialogs.h"
#include "shop/offers/ui/OfferPaginationWidget.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "shop/paid/CompactGemsDialog.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/GetResourcesForWatchAdLimitedWidget.h"
#include "shop/paid/OverspendingGemsWidget.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidSkipProgressDialog.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "shop/paid/SkipProgressForTicketsWidget.h"
#include "shop/paid/SkipProgressForWatchAdLimitedWidget.h"
#include "shop/paid/VipV2OfferSkipProgressButton.h"
#include "shop/sandwich/SandwichOfferLayoutWidget.h"
#include "shop/ui/EnhancerShopGroup.h"
#include "shop/ui/ExpeditionPackGroup.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "shop/ui/RGradeGroup.h"
#include "shop/ui/RGradeOfferWidget.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/ShopDialogGroupWidget.h"
#include "shop/ui/ShopNavigation.h"
#include "shop/ui/ShopOpenButton.h"
#include "shop/ui/ShopPage.h"
#include "shop/ui/ShopTab.h"
#include "shop/ui/ShopTabsAnimation.h"
#include "shop/ui/SupplyBoxWidget.h"
#include "shop/ui/SupplyBoxWidgetBetter.h"
#include "shop/ui/SupplyCrateGroup.h"
#include "shop/ui/WeeklyOfferGroup.h"
#include "shop/ui/currency/GemsOfferWidget.h"
#include "shop/ui/currency/HardCurrencyGroup.h"
#include "shop/ui/currency/SoftCurrencyGroup.h"
#include "shop/ui/daily/DailyShopGroup.h"
#include "shop/ui/daily/ShopButtonDailyEquipment.h"
#include "shop/ui/daily/ShopButtonDailyGems.h"
#include "shop/ui/daily/ShopButtonDailyUpgradeScrap.h"
#include "shop/ui/pagination/HorizontalPagination.h"
#include "shop/ui/pagination/SwipeReader.h"

namespace game {

// Apart from the other screen types so no one unit includes every screen's header.
void RegisterSceneShopUiTypes(engine::TypeRegistry& types) {
    // The compiler checks the type in the angle brackets but not the string, so a misspelt string
    // still builds and registers the class under a name that no scene uses. When a class is
    // renamed, the type here has to follow, while the string is what existing scene files say:
    // changing it means changing those files too.
    types.Register<PaidSkipProgressDialog>("PaidSkipProgressDialog");
    types.Register<PaidGetResourceDialog>("PaidGetResourceDialog");
    types.Register<GetResourcesForGemsWidget>("GetResourcesForGemsWidget");
    types.Register<GetResourcesForWatchAdLimitedWidget>("GetResourcesForWatchAdLimitedWidget");
    // Each variant has a line of its own because one call ties one name to one concrete type. The
    // gems, watch-ad and tickets variants are three separate names, and a line for one of them
    // says nothing about the other two.
    types.Register<SkipProgressForGemsWidget>("SkipProgressForGemsWidget");
    types.Register<SkipProgressForWatchAdLimitedWidget>("SkipProgressForWatchAdLimitedWidget");
    types.Register<SkipProgressForTicketsWidget>("SkipProgressForTicketsWidget");
    types.Register<VipV2OfferSkipProgressButton>("VipV2OfferSkipProgressButton");
    types.Register<CompactGemsDialog>("CompactGemsDialog");
    types.Register<OverspendingGemsWidget>("OverspendingGemsWidget");
    types.Register<PurchaseConfirmationDialog>("PurchaseConfirmationDialog");
    types.Register<ExpandableOfferButton>("ExpandableOfferButton");
    // Several class names end in OfferPurchaseButton: this one, the DailyResources1x and Boss
    // ones, and the plain OfferPurchaseButton. The whole string is the name, so the plain one
    // neither stands for the longer ones nor clashes with them.
    types.Register<PiggyBankOfferPurchaseButton>("PiggyBankOfferPurchaseButton");
    types.Register<PiggyBankOfferDialog>("PiggyBankOfferDialog");
    types.Register<PiggyBankOfferProgressbarWidget>("PiggyBankOfferProgressbarWidget");
    types.Register<PiggyBankOfferRewardsWidget>("PiggyBankOfferRewardsWidget");
    types.Register<PiggyBankOfferTimerWidget>("PiggyBankOfferTimerWidget");
    types.Register<PiggyBankIconsWidget>("PiggyBankIconsWidget");
    // The 1x and 3x dialogs are separate classes, not one class with a count set in the scene. A
    // scene that swaps one for the other has to change the type name it states.
    types.Register<DailyResources1xOfferDialog>("DailyResources1xOfferDialog");
    types.Register<DailyResources1xOfferPurchaseButton>("DailyResources1xOfferPurchaseButton");
    types.Register<DailyResources3xOfferDialog>("DailyResources3xOfferDialog");
    types.Register<CombatPowerOfferDialog>("CombatPowerOfferDialog");
    types.Register<RaceEventOfferDialog>("RaceEventOfferDialog");
    // "Resource" is singular in this name but plural in the DailyResources dialogs above. The
    // string copies the class name letter for letter, so a scene that writes the plural here names
    // a type that this list does not hold.
    types.Register<DailyResourceOfferPackWidget>("DailyResourceOfferPackWidget");
    types.Register<CarouselAnimation>("CarouselAnimation");
    // Registered apart from CarouselAnimation, so a scene can name the listener as a type in its
    // own right; the animation's line above does not bring it in.
    types.Register<CarouselAnimationEventsListener>("CarouselAnimationEventsListener");
    types.Register<OfferPurchaseButton>("OfferPurchaseButton");
    types.Register<OfferPurchaseLimitWidget>("OfferPurchaseLimitWidget");
    types.Register<OfferRewardsGridWidget>("OfferRewardsGridWidget");
    types.Register<OfferStickerWidget>("OfferStickerWidget");
    types.Register<BossOfferPurchaseButton>("BossOfferPurchaseButton");
    types.Register<BossTokenOfferDialog>("BossTokenOfferDialog");
    types.Register<MutagenBoostersOfferDialog>("MutagenBoostersOfferDialog");
    types.Register<TripleDamageOfferDialog>("TripleDamageOfferDialog");
    types.Register<VipOfferDialog>("VipOfferDialog");
    types.Register<SandwichOfferDialog>("SandwichOfferDialog");
    // This class comes from shop/sandwich, while the dialog above it comes from
    // shop/offers/dialogs. The lines follow what belongs together on screen, not the folders, so
    // look a type up by its name and not by the order of the includes.
    types.Register<SandwichOfferLayoutWidget>("SandwichOfferLayoutWidget");
    types.Register<OfferTimerWidget>("OfferTimerWidget");
    types.Register<OfferPaginationWidget>("OfferPaginationWidget");
    // The plain ShopButton is registered as well as the longer ShopButton names, so a scene may
    // place it as it is. The suffix alone tells the entries apart: "ShopButtonReward" and
    // "ShopButtonRewardSoft" lead to two different classes.
    types.Register<ShopButton>("ShopButton");
    types.Register<ShopButtonSoft>("ShopButtonSoft");
    types.Register<ShopButtonReward>("ShopButtonReward");
    types.Register<ShopButtonRewardSoft>("ShopButtonRewardSoft");
    types.Register<ShopButtonDailyGems>("ShopButtonDailyGems");
    types.Register<ShopButtonDailyUpgradeScrap>("ShopButtonDailyUpgradeScrap");
    types.Register<ShopButtonDailyEquipment>("ShopButtonDailyEquipment");
    types.Register<ResourceOfferShopButton>("ResourceOfferShopButton");
    // The order of the crate lines carries no meaning. The dialog may stand before the button,
    // view and widget lines, since no call here uses what another one registered.
    types.Register<CrateOpeningDialog>("CrateOpeningDialog");
    types.Register<CrateAllItems>("CrateAllItems");
    types.Register<CrateOpenButton>("CrateOpenButton");
    types.Register<CrateConfirmationWidget>("CrateConfirmationWidget");
    types.Register<CrateView>("CrateView");
    types.Register<OpenCrateForFreeButton>("OpenCrateForFreeButton");
    types.Register<SupplyCrateGroup>("SupplyCrateGroup");
    types.Register<ExpeditionPackGroup>("ExpeditionPackGroup");
    types.Register<EnhancerShopGroup>("EnhancerShopGroup");
    types.Register<WeeklyOfferGroup>("WeeklyOfferGroup");
    // Names carry neither folder nor namespace, so a general name such as this one or SwipeReader
    // is taken for the whole registry and not just for the shop. A second class with the same
    // short name elsewhere would need another string.
    types.Register<HorizontalPagination>("HorizontalPagination");
    types.Register<SwipeReader>("SwipeReader");
    types.Register<SupplyBoxWidget>("SupplyBoxWidget");
    // Registered beside SupplyBoxWidget and not in its place. Both names stay usable, and the
    // string in the scene decides which of the two classes is meant.
    types.Register<SupplyBoxWidgetBetter>("SupplyBoxWidgetBetter");
    types.Register<RGradeGroup>("RGradeGroup");
    types.Register<RGradeOfferWidget>("RGradeOfferWidget");
    types.Register<SkinsBattlepassOfferDialog>("SkinsBattlepassOfferDialog");
    // No header above is named after this type, the premium preview dialog or the rewards grid
    // widget below; they come in with the headers of related classes. Removing an include that
    // looks unneeded by its name can therefore break these lines.
    types.Register<SkinsBattlepassFreePreviewDialog>("SkinsBattlepassFreePreviewDialog");
    types.Register<SkinsBattlepassPremiumPreviewDialog>("SkinsBattlepassPremiumPreviewDialog");
    types.Register<SkinsBattlepassOfferRewardsGridWidget>("SkinsBattlepassOfferRewardsGridWidget");
    types.Register<ShopDialog>("ShopDialog");
    types.Register<ShopPage>("ShopPage");
    types.Register<DailyShopGroup>("DailyShopGroup");
    types.Register<HardCurrencyGroup>("HardCurrencyGroup");
    types.Register<GemsOfferWidget>("GemsOfferWidget");
    types.Register<SoftCurrencyGroup>("SoftCurrencyGroup");
    types.Register<ShopNavigation>("ShopNavigation");
    types.Register<ShopTab>("ShopTab");
    types.Register<ShopTabsAnimation>("ShopTabsAnimation");
    types.Register<ShopDialogGroupWidget>("ShopDialogGroupWidget");
    // A new shop class needs two additions in this unit: its header above and a line in this
    // function. Registering it in RegisterSceneUiTypes would work as well, but would pull the shop
    // header into that unit, which now includes none directly.
    types.Register<ShopOpenButton>("ShopOpenButton");
}

}  // namespace game
