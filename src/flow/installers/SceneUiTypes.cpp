#include "flow/installers/SceneUiTypes.h"

#include "engine/schema/ValueTypeSchemas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "hub/maps/MapDialog.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/SkinsButton.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/ui/BattlepassButtons.h"
#include "liveops/battlepass/ui/BattlepassLevelWidget.h"
#include "liveops/battlepass/ui/BattlepassPanels.h"
#include "liveops/battlepass/ui/BattlepassPurchaseWidget.h"
#include "liveops/battlepass/ui/BattlepassRewardWidget.h"
#include "liveops/boosters/BoosterButton.h"
#include "liveops/boosters/BoosterTooltip.h"
#include "liveops/boosters/BoosterWidget.h"
#include "liveops/boosters/PerkButton.h"
#include "liveops/challenges/ui/ChallengeBar.h"
#include "liveops/challenges/ui/ChallengeBattlepassButton.h"
#include "liveops/challenges/ui/ChallengeButton.h"
#include "liveops/challenges/ui/ChallengeRewardWidget.h"
#include "liveops/challenges/ui/ChallengesProgress.h"
#include "liveops/featureunlock/FeatureUnlockDialog.h"
#include "liveops/featureunlock/FeatureUnlockWidget.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"
#include "liveops/race/ui/RaceEventBoxesPile.h"
#include "liveops/race/ui/RaceEventCharactersPreview.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "liveops/race/ui/RaceEventJoinDialog.h"
#include "liveops/race/ui/RaceEventPanels.h"
#include "liveops/race/ui/RaceEventParticipantColumn.h"
#include "liveops/race/ui/RaceEventRewardInfoWidget.h"
#include "liveops/race/ui/RaceEventWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassCurtainWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "liveops/skinspass/ui/SkinsBattlepassOpenButtons.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageRewardButton.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassProgressLineWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassRewardButtons.h"
#include "nests/ui/ExpandableZombieNestsButton.h"
#include "nests/ui/MutagenBoosterWidget.h"
#include "nests/ui/ZombieNestMusicAdjuster.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsAreaParticleBurst.h"
#include "nests/ui/ZombieNestsCompletedDialog.h"
#include "nests/ui/ZombieNestsCpBalanceRewardDialog.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsGasMasksWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "nests/ui/ZombieNestsPiggyBankButton.h"
#include "nests/ui/ZombieNestsPiggyBankSnapScrollView.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "nests/ui/ZombieNestsTutorialDialog.h"
#include "persistence/dialogs/AskToLoginDialog.h"
#include "persistence/dialogs/CloudSaveConflictDialog.h"
#include "persistence/dialogs/CloudSaveWidget.h"
#include "persistence/dialogs/ConnectionWidget.h"
#include "persistence/dialogs/ExistingAccountDialog.h"
#include "persistence/dialogs/ExpandableInternetButton.h"
#include "persistence/dialogs/InternetButton.h"
#include "persistence/dialogs/LoginButton.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "platform/sdk/GdprPopup.h"
#include "platform/ui/RateUpDialog.h"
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
#include "ui/PendingUiServices.h"
#include "ui/controls/ClaimButton.h"
#include "ui/core/AssignableDialogAnimation.h"
#include "ui/core/Button.h"
#include "ui/core/DefaultButtonAnimation.h"
#include "ui/core/DefaultDialogAnimation.h"
#include "ui/core/UIButtonAnimation.h"
#include "ui/dialogs/FailDialog.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/PauseDialog.h"
#include "ui/hud/StatDisplay.h"
#include "ui/input/FloatingJoystick.h"
#include "ui/input/JoystickDialog.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/AvatarWidget.h"
#include "ui/widgets/RewardPackTiles.h"

// The engine's UI components carry no field set of their own; scene files place them with
// their defaults, and the game's components fill them in.
namespace engine {
void Describe(Schema<Canvas>&) {}
void Describe(Schema<CanvasGroup>&) {}
void Describe(Schema<GraphicRaycaster>&) {}
// A darkness or tint sets its colour in the scene; a hint drawn over buttons lets taps through.
void Describe(Schema<Image>& s) {
    s.Computed(
        "color", [](const Image& image) { return image.GetColor(); },
        [](Image& image, const Color& color) { image.SetColor(color); });
    s.Field("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget));
}
void Describe(Schema<SoftMask>&) {}
void Describe(Schema<EventSystem>& s) {
    s.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}
// Anchors before sizes, so a stretched rectangle reads as laid out.
void Describe(Schema<RectTransform>& s) {
    s.Computed("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    s.Computed("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    s.Computed("pivot", &RectTransform::Pivot, &RectTransform::SetStatedPivot);
    s.Computed("anchoredPosition", &RectTransform::AnchoredPosition,
               &RectTransform::SetAnchoredPosition);
    s.Computed("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}
// A floating message lets the taps under it through.
void Describe(Schema<Text>& s) {
    s.Field("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget));
}
void Describe(Schema<ScrollRect>& s) {
    s.Field("content", &ScrollRect::content);
    s.Field("viewport", &ScrollRect::viewport);
}
// Debug pages state their sliders' ranges.
void Describe(Schema<Slider>& s) {
    s.Computed(
        "minValue", [](const Slider& slider) { return slider.MinValue(); },
        [](Slider& slider, float value) { slider.SetRange(value, slider.MaxValue()); });
    s.Computed(
        "maxValue", [](const Slider& slider) { return slider.MaxValue(); },
        [](Slider& slider, float value) { slider.SetRange(slider.MinValue(), value); });
    s.Field("wholeNumbers", &Slider::wholeNumbers);
}
void Describe(Schema<InputField>& s) {
    s.Field("textComponent", &InputField::textComponent);
}
void Describe(Schema<RawImage>&) {}
}  // namespace engine

namespace game {

void RegisterSceneUiTypes(engine::TypeRegistry& types) {
    types.Register<engine::Canvas>("Canvas");
    types.Register<engine::CanvasGroup>("CanvasGroup");
    types.Register<engine::GraphicRaycaster>("GraphicRaycaster");
    types.Register<engine::Text>("Text");
    types.Register<engine::Image>("Image");
    types.Register<engine::SoftMask>("SoftMask");
    types.Register<engine::RectTransform>("RectTransform");
    types.Register<engine::ScrollRect>("ScrollRect");
    types.Register<engine::Slider>("Slider");
    types.Register<engine::InputField>("InputField");
    types.Register<engine::RawImage>("RawImage");
    types.Register<engine::VerticalLayoutGroup>("VerticalLayoutGroup");
    types.Register<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.Register<engine::GridLayoutGroup>("GridLayoutGroup");
    types.Register<engine::EventSystem>("EventSystem");
    types.Register<UIManager>("UIManager");
    types.Register<DialogsParent>("DialogsParent");
    types.Register<Button>("Button");
    types.Register<ClaimButton>("ClaimButton");
    types.Register<AvatarWidget>("AvatarWidget");
    types.Register<AssignableDialogAnimation>("AssignableDialogAnimation");
    types.Register<DefaultDialogAnimation>("DefaultDialogAnimation");
    types.Register<DefaultButtonAnimation>("DefaultButtonAnimation");
    types.Register<DefaultButtonAnimationNoCanvasGroup>("DefaultButtonAnimationNoCanvasGroup");
    types.Register<UIButtonAnimation>("UIButtonAnimation");
    types.Register<GameplayDialog>("GameplayDialog");
    types.Register<InformationalDialog>("InformationalDialog");
    types.Register<InfoText>("InfoText");
    types.Register<StatDisplay>("StatDisplay");
    types.Register<ActionCompletedNotificationDialog>("ActionCompletedNotificationDialog");
    types.Register<InterstitialDialog>("InterstitialDialog");
    types.Register<PaidSkipProgressDialog>("PaidSkipProgressDialog");
    types.Register<PaidGetResourceDialog>("PaidGetResourceDialog");
    types.Register<GetResourcesForGemsWidget>("GetResourcesForGemsWidget");
    types.Register<GetResourcesForWatchAdLimitedWidget>("GetResourcesForWatchAdLimitedWidget");
    types.Register<SkipProgressForGemsWidget>("SkipProgressForGemsWidget");
    types.Register<SkipProgressForWatchAdLimitedWidget>("SkipProgressForWatchAdLimitedWidget");
    types.Register<SkipProgressForTicketsWidget>("SkipProgressForTicketsWidget");
    types.Register<VipV2OfferSkipProgressButton>("VipV2OfferSkipProgressButton");
    types.Register<CompactGemsDialog>("CompactGemsDialog");
    types.Register<OverspendingGemsWidget>("OverspendingGemsWidget");
    types.Register<PurchaseConfirmationDialog>("PurchaseConfirmationDialog");
    types.Register<ExpandableOfferButton>("ExpandableOfferButton");
    types.Register<MapDialog>("MapDialog");
    types.Register<CloudSaveConflictDialog>("CloudSaveConflictDialog");
    types.Register<ExistingAccountDialog>("ExistingAccountDialog");
    types.Register<RateUpDialog>("RateUpDialog");
    types.Register<GdprPopup>("GdprPopup");
    types.Register<GdprPopupLink>("GdprPopupLink");
    types.Register<FailDialog>("FailDialog");
    types.Register<JoystickDialog>("JoystickDialog");
    types.Register<FloatingJoystick>("FloatingJoystick");
    types.Register<PauseDialog>("PauseDialog");
    types.Register<ExpeditionPauseDialog>("ExpeditionPauseDialog");
    types.Register<ZombieNestsPauseDialog>("ZombieNestsPauseDialog");
    types.Register<ZombieNestsResultDialog>("ZombieNestsResultDialog");
    types.Register<ZombieNestsMapDialog>("ZombieNestsMapDialog");
    types.Register<ZombieNestsObjectiveDialog>("ZombieNestsObjectiveDialog");
    types.Register<ZombieNestsCompletedDialog>("ZombieNestsCompletedDialog");
    types.Register<ZombieNestsCpBalanceRewardDialog>("ZombieNestsCpBalanceRewardDialog");
    types.Register<ZombieNestsEnterLevelWidget>("ZombieNestsEnterLevelWidget");
    types.Register<ZombieNestsGasMasksWidget>("ZombieNestsGasMasksWidget");
    types.Register<ZombieNestsAreaLayoutWidget>("ZombieNestsAreaLayoutWidget");
    types.Register<ZombieNestsAreaParticleBurst>("ZombieNestsAreaParticleBurst");
    types.Register<ZombieNestsTutorialDialog>("ZombieNestsTutorialDialog");
    types.Register<PiggyBankOfferPurchaseButton>("PiggyBankOfferPurchaseButton");
    types.Register<PiggyBankOfferDialog>("PiggyBankOfferDialog");
    types.Register<PiggyBankOfferProgressbarWidget>("PiggyBankOfferProgressbarWidget");
    types.Register<PiggyBankOfferRewardsWidget>("PiggyBankOfferRewardsWidget");
    types.Register<PiggyBankOfferTimerWidget>("PiggyBankOfferTimerWidget");
    types.Register<PiggyBankIconsWidget>("PiggyBankIconsWidget");
    types.Register<DailyResources1xOfferDialog>("DailyResources1xOfferDialog");
    types.Register<DailyResources1xOfferPurchaseButton>("DailyResources1xOfferPurchaseButton");
    types.Register<DailyResources3xOfferDialog>("DailyResources3xOfferDialog");
    types.Register<CombatPowerOfferDialog>("CombatPowerOfferDialog");
    types.Register<RaceEventOfferDialog>("RaceEventOfferDialog");
    types.Register<DailyResourceOfferPackWidget>("DailyResourceOfferPackWidget");
    types.Register<CarouselAnimation>("CarouselAnimation");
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
    types.Register<SandwichOfferLayoutWidget>("SandwichOfferLayoutWidget");
    types.Register<OfferTimerWidget>("OfferTimerWidget");
    types.Register<OfferPaginationWidget>("OfferPaginationWidget");
    types.Register<ShopButton>("ShopButton");
    types.Register<ShopButtonSoft>("ShopButtonSoft");
    types.Register<ShopButtonReward>("ShopButtonReward");
    types.Register<ShopButtonRewardSoft>("ShopButtonRewardSoft");
    types.Register<ShopButtonDailyGems>("ShopButtonDailyGems");
    types.Register<ShopButtonDailyUpgradeScrap>("ShopButtonDailyUpgradeScrap");
    types.Register<ShopButtonDailyEquipment>("ShopButtonDailyEquipment");
    types.Register<ResourceOfferShopButton>("ResourceOfferShopButton");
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
    types.Register<HorizontalPagination>("HorizontalPagination");
    types.Register<SwipeReader>("SwipeReader");
    types.Register<OfferPurchasedWidget>("OfferPurchasedWidget");
    types.Register<SupplyBoxWidget>("SupplyBoxWidget");
    types.Register<SupplyBoxWidgetBetter>("SupplyBoxWidgetBetter");
    types.Register<RGradeGroup>("RGradeGroup");
    types.Register<RGradeOfferWidget>("RGradeOfferWidget");
    types.Register<ExpandableZombieNestsButton>("ExpandableZombieNestsButton");
    types.Register<ZombieNestMusicAdjuster>("ZombieNestMusicAdjuster");
    types.Register<MutagenBoosterWidget>("MutagenBoosterWidget");
    types.Register<ZombieNestsPiggyBankButton>("ZombieNestsPiggyBankButton");
    types.Register<ZombieNestsPiggyBankSnapScrollView>("ZombieNestsPiggyBankSnapScrollView");
    types.Register<CloudSaveWidget>("CloudSaveWidget");
    types.Register<LoginButton>("LoginButton");
    types.Register<ConnectionWidget>("ConnectionWidget");
    types.Register<InternetButton>("InternetButton");
    types.Register<ExpandableInternetButton>("ExpandableInternetButton");
    types.Register<AskToLoginDialog>("AskToLoginDialog");
    types.Register<NoConnectionDialog>("NoConnectionDialog");
    types.Register<NoConnectionFlyingDialog>("NoConnectionFlyingDialog");
    types.Register<SkinsButton>("SkinsButton");
    types.Register<SkinsBattlepassDialog>("SkinsBattlepassDialog");
    types.Register<SkinsBattlepassPageWidget>("SkinsBattlepassPageWidget");
    types.Register<SkinsBattlepassRewardButton>("SkinsBattlepassRewardButton");
    types.Register<SkinsBattlepassRequirementButton>("SkinsBattlepassRequirementButton");
    types.Register<SkinsBattlepassPageRewardButton>("SkinsBattlepassPageRewardButton");
    types.Register<SkinsBattlepassClaimWidget>("SkinsBattlepassClaimWidget");
    types.Register<SkinsBattlepassCurtainWidget>("SkinsBattlepassCurtainWidget");
    types.Register<SkinsBattlepassProgressLineWidget>("SkinsBattlepassProgressLineWidget");
    types.Register<SkinsBattlepassOpenButton>("SkinsBattlepassOpenButton");
    types.Register<SkinsBattlepassOfferButton>("SkinsBattlepassOfferButton");
    types.Register<SkinsBattlepassOfferDialog>("SkinsBattlepassOfferDialog");
    types.Register<SkinsBattlepassFreePreviewDialog>("SkinsBattlepassFreePreviewDialog");
    types.Register<SkinsBattlepassPremiumPreviewDialog>("SkinsBattlepassPremiumPreviewDialog");
    types.Register<SkinsBattlepassOfferRewardsGridWidget>("SkinsBattlepassOfferRewardsGridWidget");
    types.Register<DailyChallengeDialog>("DailyChallengeDialog");
    types.Register<ChallengeBar>("ChallengeBar");
    types.Register<ChallengesProgress>("ChallengesProgress");
    types.Register<ChallengeRewardWidget>("ChallengeRewardWidget");
    types.Register<ChallengeButton>("ChallengeButton");
    types.Register<ChallengeBattlepassButton>("ChallengeBattlepassButton");
    types.Register<BattlepassDialog>("BattlepassDialog");
    types.Register<BattlepassLevelWidget>("BattlepassLevelWidget");
    types.Register<BattlepassRewardWidget>("BattlepassRewardWidget");
    types.Register<BattlepassProgressWidget>("BattlepassProgressWidget");
    types.Register<BattlepassOverflowWidget>("BattlepassOverflowWidget");
    types.Register<SeasonEndedWidget>("SeasonEndedWidget");
    types.Register<BattlepassPurchaseWidget>("BattlepassPurchaseWidget");
    types.Register<BattlepassPurchaseButton>("BattlepassPurchaseButton");
    types.Register<BattlepassButton>("BattlepassButton");
    types.Register<BattlepassChallengeButton>("BattlepassChallengeButton");
    types.Register<FeatureUnlockDialog>("FeatureUnlockDialog");
    types.Register<FeatureUnlockWidget>("FeatureUnlockWidget");
    types.Register<RaceEventWidget>("RaceEventWidget");
    types.Register<RaceEventJoinDialog>("RaceEventJoinDialog");
    types.Register<RaceEventDialog>("RaceEventDialog");
    types.Register<RaceEventParticipantColumn>("RaceEventParticipantColumn");
    types.Register<RaceEventPlaceWidgetV2>("RaceEventPlaceWidgetV2");
    types.Register<RaceEventBoxesPile>("RaceEventBoxesPile");
    types.Register<RaceEventRewardInfoWidget>("RaceEventRewardInfoWidget");
    types.Register<RaceEventPlaceRewardsWidget>("RaceEventPlaceRewardsWidget");
    types.Register<RaceEventTutorialWidget>("RaceEventTutorialWidget");
    types.Register<RaceEventFinishInfoWidget>("RaceEventFinishInfoWidget");
    types.Register<RaceEventFinishWidget>("RaceEventFinishWidget");
    types.Register<RaceEventBotVisuals>("RaceEventBotVisuals");
    types.Register<RaceEventCharactersPreview>("RaceEventCharactersPreview");
    types.Register<RaceEventCharactersWidget>("RaceEventCharactersWidget");
    types.Register<BonusUpgradeDialog>("BonusUpgradeDialog");
    types.Register<BoosterWidget>("BoosterWidget");
    types.Register<BoosterButton>("BoosterButton");
    types.Register<BoosterTooltip>("BoosterTooltip");
    types.Register<PerkButton>("PerkButton");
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
    types.Register<ShopOpenButton>("ShopOpenButton");
}

}  // namespace game
