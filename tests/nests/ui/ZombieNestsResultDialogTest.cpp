#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nests/ui/NestUiRig.h"

namespace game::nests_test {
namespace {

bool Shown(const engine::GameObject* object) {
    return object->ActiveSelf();
}

// Each way a run ends reads as such: the header, the incomplete panel, the mutagen widget's
// state and texts, and stay offered only to a living player.
TEST(ZombieNestsResult, EachEndShowsItsHeaderMutagenAndButtons) {
    struct Case {
        const char* name;
        int collected;
        int boosters;
        bool dead;
        const char* header;
        bool incompletePanel;
        bool incompleteState;
        bool boostedItems;
        const char* shownAmount;  // the text the state shows
        bool stay;
    };
    const Case cases[] = {
        {"defeat", 70, 0, true, "Incomplete", true, true, false, "<color=yellow>70</color>/200",
         false},
        {"left unfinished", 30, 0, false, "Incomplete", true, true, false,
         "<color=yellow>30</color>/200", true},
        {"victory", 200, 0, false, "Completed", false, false, false, "<color=yellow>600</color>",
         true},
        {"victory with a booster", 200, 1, false, "Completed", false, false, true, "600", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NestUiRig rig;
        rig.Collect(c.collected);
        rig.stock.Set("MutagenBooster", c.boosters);
        rig.Nests().UnfinishedNest->isDead = c.dead;
        rig.OpenResult();
        rig.Frames(1);
        EXPECT_EQ(rig.header->mainText->GetText(), c.header);
        EXPECT_EQ(rig.header->levelText->GetText(), "Area 1 · Level 1");
        EXPECT_EQ(Shown(rig.incomplete), c.incompletePanel);
        EXPECT_EQ(Shown(rig.mutagen->incompleteState.Get()), c.incompleteState);
        EXPECT_EQ(Shown(rig.mutagen->defaultState.Get()), !c.incompleteState);
        EXPECT_EQ(Shown(rig.mutagen->boostedStateItemsParent.Get()), c.boostedItems);
        const std::string shown = c.incompleteState
                                      ? rig.mutagen->incompleteStateMutagenText->GetText()
                                  : c.boostedItems ? rig.mutagen->boostedMutagenText->GetText()
                                                   : rig.mutagen->multipliedMutagenText->GetText();
        EXPECT_EQ(shown, c.shownAmount);
        if (!c.incompleteState && !c.boostedItems) {
            EXPECT_EQ(rig.mutagen->collectedMutagenText->GetText(), "200");
        }
        rig.Frames(70);
        EXPECT_TRUE(Shown(rig.buttons));
        EXPECT_EQ(Shown(rig.stay->gameObject()), c.stay);
    }
}

// The buttons come after the delay in real seconds though the game is paused and its time
// stopped; the opening pauses the game and closes the HUD; after the banner the header shows at
// full size at once, the next opening scales it in again.
TEST(ZombieNestsResult, ButtonsComeOnRealTimeWhilePausedAndTheHeaderShowsAtOnceAfterTheBanner) {
    NestUiRig rig;
    rig.Collect(200);
    rig.hud->Open();
    rig.Frames(1);
    engine::Time::SetTimeScale(0.0F);
    rig.OpenResult(false);
    EXPECT_EQ(rig.time.pauses, 1);
    EXPECT_FALSE(rig.hud->IsActive());
    EXPECT_FLOAT_EQ(rig.header->transform()->LocalScale().x, 1.0F);
    EXPECT_TRUE(rig.result->IsAnimatingHeader());
    rig.Frames(55);
    EXPECT_FALSE(Shown(rig.buttons));
    rig.Frames(10);
    EXPECT_TRUE(Shown(rig.buttons));

    rig.stay->ForceClick();
    rig.Frames(30);
    rig.OpenResult();
    EXPECT_LT(rig.header->transform()->LocalScale().x, 1.0F);
}

// Stay in a won run brings the HUD back with the objective's leave button; in a run not won the
// button stays hidden. Buying the boosters from the screen shows the boosted amount at once.
TEST(ZombieNestsResult, StayingBringsTheHudBackAndABoughtBoosterShowsTheBoostedAmount) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "not won");
        NestUiRig rig;
        rig.Collect(won ? 200 : 10);
        rig.objective->ShowLeaveButton();
        rig.OpenResult();
        EXPECT_FALSE(Shown(rig.objective->leaveButton->gameObject()));
        if (won) {
            rig.mutagen->boostMutagenButton->ForceClick();
            EXPECT_EQ(rig.offers.shown,
                      (std::vector<OfferTypeId>{ZombieNestsResultMutagenWidget::kBoostersOffer}));
            rig.store.purchased.Raise(StoreProductTypeId::MutagenBoosters);
            EXPECT_TRUE(Shown(rig.mutagen->boostedStateItemsParent.Get()));
            EXPECT_EQ(rig.mutagen->boostedMutagenText->GetText(), "600");
        }
        rig.Frames(70);
        rig.stay->ForceClick();
        rig.Frames(30);
        EXPECT_FALSE(rig.result->IsActive());
        EXPECT_EQ(rig.time.resumes, 1);
        EXPECT_TRUE(rig.hud->IsActive());
        EXPECT_EQ(Shown(rig.objective->leaveButton->gameObject()), won);
    }
}

// Leave finishes a run whose mutagen is all collected and fails any other, once per opening.
TEST(ZombieNestsResult, LeaveFinishesAWonRunFailsAnyOtherAndActsOncePerOpening) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "not won");
        NestUiRig rig;
        rig.Collect(won ? 200 : 50);
        rig.OpenResult();
        rig.Frames(70);
        rig.leave->ForceClick();
        rig.leave->ForceClick();
        EXPECT_FALSE(rig.Nests().UnfinishedNest.has_value());
        EXPECT_EQ(rig.stock.Amount("Mutagen"), won ? 200 : 0);
        EXPECT_EQ(rig.Nests().CompletedZombieNestsLevels,
                  won ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(rig.analytics.completed.size(), won ? 1U : 0U);
        EXPECT_EQ(rig.analytics.failed.size(), won ? 0U : 1U);
        EXPECT_EQ(rig.log.Count("Can't finish nest while it's not active"), 0);
        EXPECT_EQ(rig.log.Count("Can't fail nest while it's not active"), 0);
    }
}

}  // namespace
}  // namespace game::nests_test
