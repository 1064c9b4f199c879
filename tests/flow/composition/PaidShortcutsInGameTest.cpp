/*
 * Tries the paid shortcuts on a tutorial zone save, before and after the gun objective is
 * completed. SetUp stores a whole save between Boot and RunToHub; the test then sets the
 * resources, opens the gas dialog and taps its gems button twice, with PickUpTheGun between the
 * taps. The first tap has to give a message and the second the shortage screen. The skip dialog
 * comes last, with VIP on offer and then owned, and relies on the shop that the earlier steps
 * opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "persistence/save/SaveDataRegistry.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidSkipProgressDialog.h"
#include "shop/paid/VipV2OfferSkipProgressButton.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/ShownMessages.h"

namespace game {
namespace paid_shortcuts_in_game {

constexpr float kPaidFrame = 1.0F / 60.0F;
// The zone's lessons: the bush and the tool upgrade.
constexpr const char* kLessonObjectives[] = {"c3e8a1f4-6d2b-4a97-b5e0-9f1c7d3a2b68",
                                             "8d3f6b2a-1c7e-4e94-b058-6a2e9f4c1d75"};

// The tutorial zone with the server's time known: the shop stays closed there until the gun
// is picked up.
class PaidShortcutsInGame : public session_test::ServerBackedSession {
protected:
    PaidShortcutsInGame() : ServerBackedSession("paid-shortcuts") {}

    // Each registered record type is stored with a freshly created default, so the session starts
    // from known records. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        Boot();
        engine::WriteBatch batch;
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            batch.SetString(type->Key(), type->Write(*type->Create()));
        }
        // Set after the loop, so that no default under the same key replaces it. The two lessons
        // are completed and the gun objective is left open, which is what keeps the shop closed at
        // the start.
        GameSaveDataV2 progress;
        progress.completedLevel = 1;
        progress.completedTutorials = {"BreakingResourceTutorial"};
        progress.mapsData[MapType::TutorialZone].completedObjectives.assign(
            std::begin(kLessonObjectives), std::end(kLessonObjectives));
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
        // The records are applied together and before RunToHub, which has to start from this
        // progress. The scene check then confirms that the save leads to the tutorial zone and not
        // to the camp.
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        RunToHub();
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    }

    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    // Gives the session's own resource and not a copy, so SetCount on it changes what the player
    // holds. The key has to name a resource that the inventory knows.
    Resource& Held(std::string_view key) {
        return *Project<IInventory>().GetResource(std::string(key));
    }
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kPaidFrame);
    }
    std::vector<std::string> Messages() { return session_test::ShownMessages(Ui()); }
    // Completes the objective by adding its id to the live save record, without playing the
    // pickup. The shop check that follows sees it with no frame in between. Each call adds the id
    // once more, so one call is enough.
    void PickUpTheGun() {
        Project<ISaveDataService>()
            .LoadData<GameSaveDataV2>()
            ->mapsData[MapType::TutorialZone]
            .completedObjectives.push_back(std::string(Constants::PICKUP_GUN_OBJECTIVE_GUID));
    }
};

// Short of gems before the gun the gems button says "Not enough gems" (the shop cannot open
// here yet); once the gun is picked up the same tap opens the gems shortage screen with the
// gems missing, and the skip dialog's VIP offer shows while VIP is offered and not owned.
TEST_F(PaidShortcutsInGame, ShortOfGemsTheTutorialZoneSaysSoUntilItsShopOpens) {
    IShopManager& shop = Project<IShopManager>();
    // Waits up to 300 frames, five seconds, so that the closed shop in the next check is not
    // merely a session still without the server's time.
    ASSERT_TRUE(session->RunUntil([&] { return Project<ITimeService>().ServerTimeReceived(); }, 300,
                                  kPaidFrame));
    EXPECT_FALSE(shop.IsShopAvailable());
    // Fixed amounts make the shortage predictable: the 20 gas asked for below cost 400 gems, and
    // 400 - 150 leaves 250 missing.
    Held("Gas").SetCount(0);
    Held(Constants::HARD_CURRENCY_KEY).SetCount(150);
    Project<IPaidProductsFacade>().OpenGetMoreGasDialog(
        20, "AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE",
        "get_expedition_missing_resource_hard_outcome", "get_more_resource:expedition_enter");
    Frames(3);
    auto* dialog = Ui().GetDialog<PaidGetResourceDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    auto* shortage = Ui().GetDialog<NotEnoughGemsDialog>();
    ASSERT_NE(shortage, nullptr);

    dialog->getForGemsWidget->ForceClick();
    Frames(2);
    // The whole list is compared, so a second message next to this one would fail as well.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough gems"});
    EXPECT_FALSE(shortage->IsActive());

    PickUpTheGun();
    ASSERT_TRUE(shop.IsShopAvailable());
    // The same button with the same amounts held, so the gun objective is what makes the
    // difference between the two taps.
    dialog->getForGemsWidget->ForceClick();
    Frames(2);
    ASSERT_TRUE(shortage->IsActive());
    EXPECT_EQ(shortage->missingAmount->GetText(), "250") << "400 asked, 150 held";
    // Opening the shortage screen neither spends gems nor grants gas.
    EXPECT_EQ(Held(Constants::HARD_CURRENCY_KEY).Amount(), 150);
    EXPECT_EQ(Held("Gas").Amount(), 0);
    shortage->Close();
    dialog->Close();
    Frames(30);

    // Switched on in the running session's config before the skip dialog is set up, so the dialog
    // opens with VIP already on offer.
    Project<IConfigsService>().RemoteGameConfig().enableVipV2 = true;
    auto* skip = Ui().GetDialog<PaidSkipProgressDialog>();
    ASSERT_NE(skip, nullptr);
    PaidSkipProgressRequest request;
    // A progress that starts now and lasts 600 is still running when the dialog opens, so there is
    // something to skip.
    request.startTime = Helper::Time().GetFormattedDateTimeNow();
    request.duration = 600;
    request.source = "skip_progress:test";
    // The request is moved into Setup and is not to be read after this.
    ASSERT_TRUE(skip->Setup(std::move(request)));
    Ui().OpenDialog(*skip);
    Frames(5);
    EXPECT_TRUE(skip->vipOfferButton->gameObject()->ActiveSelf())
        << "offered, the shop open, no VIP";
    Project<IPremiumFacade>().AddVipTime(3600);
    // Called by hand so that the button is updated right after the VIP time is added. The config
    // flag and the shop stay as they were, so owning VIP is what hides the offer.
    skip->CheckForVipOffer();
    EXPECT_FALSE(skip->vipOfferButton->gameObject()->ActiveSelf()) << "a VIP player";
}

}  // namespace paid_shortcuts_in_game
}  // namespace game
