/*
 * Checks when the cloud-save panel in the settings dialog appears, and whether it then offers the
 * sign-in or the account id. The table tests build the UI once, then change the fakes and reopen
 * the settings for each case, because opening makes the panel decide again. A scene step follows
 * each opening so that the answer to the link check can arrive before anything is compared. The
 * remaining tests cover copying the id and an answer that comes after the panel is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/records/ShopSaveData.h"
#include "tests/persistence/dialogs/CloudDialogsFixture.h"

namespace game::cloud_dialogs_test {
namespace {

// The cloud-save panel in the settings dialog; a signed-in account with a known id.
class CloudSaveWidgetTest : public CloudDialogsFixture {
protected:
    // Runs before the test body, so the account is already there when BuildUi connects the widget
    // to the session.
    CloudSaveWidgetTest() {
        gamekit::ApiAccount account;
        account.user.id = AccountId;
        session.account = account;
    }

    // Appends to the stored record and saves it, so purchases add up until `saves.records` is
    // cleared.
    void RecordPurchase(const std::string& productId) {
        auto shop = saves.LoadData<ShopSaveData>();
        ShopPurchaseInfo purchase;
        purchase.guid = productId;
        shop->purchases.push_back(purchase);
        saves.SaveData(shop);
    }

    bool PanelShown() const { return cloudSave->gameObject()->ActiveSelf(); }
    bool LoginShown() const { return cloudSave->loginButton->gameObject()->ActiveSelf(); }
    std::string IdText() const { return cloudSave->cloudIdText->GetText(); }
};

// The tutorial zone counts like the hub, the expedition does not. Under payer protection a
// recorded purchase is not enough by itself: "free_pack" leaves the panel hidden, while the gems1
// product brings it back.
TEST_F(CloudSaveWidgetTest, ThePanelShowsOnlineWhereCloudSavesAreOfferedAndPayersAreServed) {
    const struct {
        std::string name;
        MapType map;
        bool cloudDisabled;
        bool online;
        bool payerProtection;
        const char* purchase;  // product id of a recorded purchase, if any
        bool shown;
    } cases[] = {
        {"hub", MapType::CampHub, false, true, false, nullptr, true},
        {"tutorial zone", MapType::TutorialZone, false, true, false, nullptr, true},
        {"expedition", MapType::Expedition, false, true, false, nullptr, false},
        {"cloud switched off", MapType::CampHub, true, true, false, nullptr, false},
        {"offline", MapType::AirportHub, false, false, false, nullptr, false},
        {"protected, no purchase", MapType::CampHub, false, true, true, nullptr, false},
        {"protected, gems only", MapType::CampHub, false, true, true, "free_pack", false},
        {"protected, paid", MapType::CampHub, false, true, true, "com.dunmarrow.ashcamp.gems1",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mapTypes.SetMapType(c.map);
        Remote().disableCloudSaves = c.cloudDisabled;
        Remote().enablePayerCloudSaveProtection = c.payerProtection;
        time.hasConnection = c.online;
        // The cases share one save, so without this the purchase of one case would still be on
        // record in the next.
        saves.records.clear();
        if (c.purchase != nullptr) {
            RecordPurchase(c.purchase);
        }
        if (settings == nullptr) {
            BuildUi();
        }
        // A hidden case leaves the panel switched off. Starting from on, a hidden result has to
        // come from this case's opening.
        cloudSave->gameObject()->SetActive(true);  // as the layout has it
        accountLinking.queries = 0;

        settings->Open();
        scene.Step();
        EXPECT_EQ(PanelShown(), c.shown);
        // A hidden panel must not ask at all, and a shown one asks once per opening.
        EXPECT_EQ(accountLinking.queries, c.shown ? 1 : 0);
        settings->Close();
    }
}

// A failed check is treated like an unlinked account: the sign-in appears and the id text keeps
// its "-".
TEST_F(CloudSaveWidgetTest, ALinkedAccountShowsItsIdAndAnUnlinkedOneTheSignIn) {
    const struct {
        std::string name;
        bool linked;
        bool fails;
        bool loginShown;
        bool idShown;
        std::string id;
    } cases[] = {
        {"linked", true, false, false, true, AccountId},
        {"not linked", false, false, true, false, "-"},
        {"check failed", false, true, true, false, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        accountLinking.linked = c.linked;
        accountLinking.fails = c.fails;
        if (settings == nullptr) {
            BuildUi();
        }
        // Undoes what the linked case leaves behind, the visible holder and the written id,
        // because the widget does not hide the holder itself when the account is not linked.
        cloudSave->idHolder->SetActive(false);
        cloudSave->cloudIdText->SetText("-");

        settings->Open();
        scene.Step();
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(LoginShown(), c.loginShown);
        EXPECT_EQ(Shown(cloudSave->idHolder), c.idShown);
        EXPECT_EQ(IdText(), c.id);
        settings->Close();
    }
}

TEST_F(CloudSaveWidgetTest, TheIdHolderIsLeftAsTheLayoutHasItWhenNotLinked) {
    BuildUi();
    cloudSave->idHolder->SetActive(true);
    settings->Open();
    scene.Step();
    EXPECT_TRUE(Shown(cloudSave->idHolder));
    EXPECT_TRUE(LoginShown());
}

TEST_F(CloudSaveWidgetTest, CopyingPutsTheIdOnTheClipboardAndSaysSo) {
    accountLinking.linked = true;
    BuildUi();
    settings->Open();
    scene.Step();

    Tap(cloudSave->copyIdButton);
    EXPECT_EQ(clipboard.GetText(), AccountId);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"ID Copied to clipboard"});
    // Stops the test here if the list is empty, since the next line reads element 0.
    ASSERT_EQ(MessagePositions().size(), 1u);
    EXPECT_FLOAT_EQ(MessagePositions()[0].x, cloudSave->copyIdButton->transform()->Position().x);

    // Closed, the panel no longer answers its copy button.
    clipboard.SetText("other");
    settings->Close();
    // Clicks the button directly, without a pointer gesture, as its dialog is closed. The
    // clipboard was overwritten first, so a handler still connected would show by putting the id
    // back.
    cloudSave->copyIdButton->ForceClick();
    EXPECT_EQ(clipboard.GetText(), "other");
}

TEST_F(CloudSaveWidgetTest, TheLinkAnswerForAClosedSceneIsDropped) {
    accountLinking.deferred = true;
    accountLinking.linked = true;
    BuildUi();
    settings->Open();
    // Destroyed while the link check is still open. The step lets the destruction take effect
    // before the answer is given, so the continuation runs with the widget gone and must not touch
    // it.
    cloudSave->gameObject()->Destroy();
    scene.Step();
    accountLinking.answer.TrySetResult(gamekit::Response<bool>(true));
    scene.Step();
    EXPECT_EQ(accountLinking.queries, 1);
}

}  // namespace
}  // namespace game::cloud_dialogs_test
