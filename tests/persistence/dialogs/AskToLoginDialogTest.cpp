/*
 * Checks when a completed purchase opens the invitation to sign in. A test sets the fakes, builds
 * the UI, calls store.CompletePurchase() and steps a frame so that the link answer can be handled,
 * then looks at `askToLogin`. The query counter tells a dialog that never asked about the link
 * from one that asked and stayed closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/persistence/dialogs/CloudDialogsFixture.h"

namespace game::cloud_dialogs_test {
namespace {

class AskToLoginDialogTest : public CloudDialogsFixture {};

// The two expectations are separate because asking doesn't imply opening: the linked player's row
// asks and stays closed, while the expedition row does neither.
struct PurchaseCase {
    std::string name;
    MapType map;
    bool cloudDisabled;
    bool linked;
    bool linkCheckFails;
    bool purchasePending;
    bool opens;
    bool asksForTheLink;
};

TEST_F(AskToLoginDialogTest, APurchaseInvitesOnlyUnlinkedPlayersWhereCloudSavesAreOffered) {
    // A failed link check counts as not linked and still opens the dialog. A purchase that is no
    // longer pending is asked about but not shown.
    const PurchaseCase cases[] = {
        {"hub, not linked", MapType::CampHub, false, false, false, true, true, true},
        {"other hub", MapType::WendriksIslandHub, false, false, false, true, true, true},
        {"tutorial zone", MapType::TutorialZone, false, false, false, true, true, true},
        {"expedition", MapType::Expedition, false, false, false, true, false, false},
        {"driving", MapType::Driving, false, false, false, true, false, false},
        {"zombie nest", MapType::ZombieNest, false, false, false, true, false, false},
        {"cloud switched off", MapType::CampHub, true, false, false, true, false, false},
        {"already linked", MapType::CampHub, false, true, false, true, false, true},
        {"failed link check", MapType::CampHub, false, false, true, true, true, true},
        {"purchase no longer pending", MapType::CampHub, false, false, false, false, false, true},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        mapTypes.SetMapType(c.map);
        Remote().disableCloudSaves = c.cloudDisabled;
        accountLinking.linked = c.linked;
        accountLinking.fails = c.linkCheckFails;
        accountLinking.queries = 0;
        store.pending = c.purchasePending;
        // Built once, after the first row's values are set. Later rows reuse the same dialog, so
        // each row must leave it closed.
        if (askToLogin == nullptr) {
            BuildUi();
        }

        store.CompletePurchase();
        scene.Step();
        EXPECT_EQ(askToLogin->IsActive(), c.opens);
        EXPECT_EQ(accountLinking.queries, c.asksForTheLink ? 1 : 0);

        // Nothing was left to open later either.
        askToLogin->Close();
        popup->Open();
        popup->Close();
        EXPECT_FALSE(askToLogin->IsActive());
    }
}

TEST_F(AskToLoginDialogTest, TheInvitationWaitsUntilNoPopupOrFullScreenDialogIsOpen) {
    BuildUi();
    popup->Open();
    screen->Open();
    store.CompletePurchase();
    scene.Step();
    EXPECT_FALSE(askToLogin->IsActive());

    popup->Close();
    EXPECT_FALSE(askToLogin->IsActive());  // the full-screen dialog is still open
    screen->Close();
    EXPECT_TRUE(askToLogin->IsActive());

    // Remembered once only.
    askToLogin->Close();
    popup->Open();
    popup->Close();
    EXPECT_FALSE(askToLogin->IsActive());
}

TEST_F(AskToLoginDialogTest, ALateLinkAnswerStillOpensTheInvitation) {
    accountLinking.deferred = true;
    BuildUi();
    store.CompletePurchase();
    scene.Step();
    EXPECT_FALSE(askToLogin->IsActive());

    // False means not linked, which is the answer that lets the dialog open.
    accountLinking.answer.TrySetResult(gamekit::Response<bool>(false));
    scene.Step();
    EXPECT_TRUE(askToLogin->IsActive());
}

TEST_F(AskToLoginDialogTest, ADestroyedInvitationNoLongerListens) {
    BuildUi();
    askToLogin->gameObject()->Destroy();
    scene.Step();

    store.CompletePurchase();
    popup->Open();
    popup->Close();
    scene.Step();
    // Zero queries show that the purchase didn't even reach the link check.
    EXPECT_EQ(accountLinking.queries, 0);
}

TEST_F(AskToLoginDialogTest, AnAnswerForADestroyedInvitationIsDropped) {
    accountLinking.deferred = true;
    BuildUi();
    store.CompletePurchase();
    askToLogin->gameObject()->Destroy();
    scene.Step();

    accountLinking.answer.TrySetResult(gamekit::Response<bool>(false));
    scene.Step();
    // The question had been asked before the dialog went away, so it is the answer that gets
    // dropped.
    EXPECT_EQ(accountLinking.queries, 1);
    EXPECT_FALSE(manager->AnyPopupDialogOpen());
}

}  // namespace
}  // namespace game::cloud_dialogs_test
