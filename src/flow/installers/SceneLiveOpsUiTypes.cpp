/*
 * Ties the names of live event screens, widgets and buttons to their C++ classes in a type
 * registry, so that data can refer to a component by name. The single function writes to the
 * registry it is given and keeps no state of its own. Each entry pairs a class, as the template
 * argument, with a string spelled exactly like that class.
 */
#include "flow/installers/SceneUiTypes.h"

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

namespace game {

// Apart from the other screen types so no one unit includes every screen's header.
void RegisterSceneLiveOpsUiTypes(engine::TypeRegistry& types) {
    // The compiler checks the template argument but not the string. A misspelt class fails to
    // build, while a misspelt name builds and registers the class under the wrong name. Data that
    // uses a name keeps the old spelling when a class is renamed in code, so the two have to
    // change together.
    types.Register<SkinsButton>("SkinsButton");
    types.Register<SkinsBattlepassDialog>("SkinsBattlepassDialog");
    types.Register<SkinsBattlepassPageWidget>("SkinsBattlepassPageWidget");
    // SkinsBattlepassRewardButton and SkinsBattlepassPageRewardButton, two entries down, are
    // different classes. Swapping their strings would still compile.
    types.Register<SkinsBattlepassRewardButton>("SkinsBattlepassRewardButton");
    types.Register<SkinsBattlepassRequirementButton>("SkinsBattlepassRequirementButton");
    types.Register<SkinsBattlepassPageRewardButton>("SkinsBattlepassPageRewardButton");
    types.Register<SkinsBattlepassClaimWidget>("SkinsBattlepassClaimWidget");
    types.Register<SkinsBattlepassCurtainWidget>("SkinsBattlepassCurtainWidget");
    types.Register<SkinsBattlepassProgressLineWidget>("SkinsBattlepassProgressLineWidget");
    types.Register<SkinsBattlepassOpenButton>("SkinsBattlepassOpenButton");
    types.Register<SkinsBattlepassOfferButton>("SkinsBattlepassOfferButton");
    // SceneInstallers.cpp also refers to this dialog, but by its DialogTypeId in
    // EnhancerGetMoreScreens. That id comes from the class and does not use the string given here.
    types.Register<DailyChallengeDialog>("DailyChallengeDialog");
    types.Register<ChallengeBar>("ChallengeBar");
    types.Register<ChallengesProgress>("ChallengesProgress");
    types.Register<ChallengeRewardWidget>("ChallengeRewardWidget");
    types.Register<ChallengeButton>("ChallengeButton");
    // Not to be confused with BattlepassChallengeButton further down: the same words in another
    // order name a separate class with its own entry.
    types.Register<ChallengeBattlepassButton>("ChallengeBattlepassButton");
    types.Register<BattlepassDialog>("BattlepassDialog");
    types.Register<BattlepassLevelWidget>("BattlepassLevelWidget");
    types.Register<BattlepassRewardWidget>("BattlepassRewardWidget");
    // This class and the two after it have no header of their own name in the include list; their
    // declarations come in through other headers included above.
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
    // The V2 suffix belongs to the class name and to the registered name alike, so data naming
    // RaceEventPlaceWidget without it does not match this entry.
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
    // Adding a component takes two edits: its header among the includes, so that Register can be
    // instantiated with the class, and a line here that repeats the class name as the string.
    types.Register<BoosterWidget>("BoosterWidget");
    types.Register<BoosterButton>("BoosterButton");
    types.Register<BoosterTooltip>("BoosterTooltip");
    types.Register<PerkButton>("PerkButton");
}

}  // namespace game
