/*
 * Drives the refund panel against a real refund facade, so what it shows and what it takes both
 * come from the rig's pieces and merge rules. The constructor binds the rig's services into a
 * sub-container, builds the panel's widgets by hand, injects them and then calls Init. Each test
 * gives a piece to the rig, calls Setup with a refund type and reads the panel back through its
 * previews, texts and buttons. Submitting is then checked on the rig itself: the piece's level or
 * grade and the resources held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/equipment/RefundButton.h"
#include "items/equipment/RefundWidget.h"
#include "items/ui/ItemPreview.h"
#include "tests/items/equipment/CraftingRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::testing {
namespace {

using crafting_test::kCoins;
using crafting_test::kCommon;
using crafting_test::kPistol;
using crafting_test::kPowerfulII;
using crafting_test::kWeaponScrap;
using crafting_test::kWeaponToken;

// The refund panel over a real refund facade, with four slots for what comes back.
class RefundWidgetTest : public UiFixture {
protected:
    // One more than the largest case below needs (three), so that case also shows that a spare
    // slot stays hidden.
    static constexpr int kRefundSlots = 4;

    // The order matters: services are bound before Build, the widget's fields are filled before
    // injection, and Init comes last because it works on a complete panel.
    RefundWidgetTest() {
        child->Bind<IConfigsService>().FromInstance(rig.configs.service);
        child->Bind<ISaveDataService>().FromInstance(rig.saves);
        child->Bind<IEquipmentUpgrade>().FromInstance(rig.upgrade);
        child->Bind<IEquipmentRefundFacade>().FromInstance(rig.refunds);
        child->Bind<IAnalyticsService>().FromInstance(rig.analytics);
        child->Build();
        uiTexts.texts["NO_AVAILABLE_REFUND"] = "Nothing to refund";
        // The guard is held to the end of the constructor, so the half-built panel stays under it
        // until its fields, injection and Init are done.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Refund");
        widget = rect.gameObject()->AddComponent<RefundWidget>();
        widget->originalItem = PreviewOn(rect);
        for (int i = 0; i < kRefundSlots; ++i) {
            widget->refundItems.emplace_back(PreviewOn(rect));
        }
        widget->headerText = TextOn("Header", rect);
        widget->errorText = TextOn("Error", rect);
        widget->submitButton = ButtonOn<Button>("Submit", rect);
        widget->levelDownButton = ButtonOn<RefundButton>("LevelDownTab", rect);
        widget->downgradeButton = ButtonOn<RefundButton>("DowngradeTab", rect);
        child->Instantiator().InjectGameObject(*rect.gameObject());
        widget->Init(nullptr, ui);
    }
    engine::Text* TextOn(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
    template <typename B>
    B* ButtonOn(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<B>();
    }
    ItemPreview* PreviewOn(engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect("Preview", &parent);
        auto* preview = rect.gameObject()->AddComponent<ItemPreview>();
        preview->icon = scene.AddRect("Icon", &rect).gameObject()->AddComponent<engine::Image>();
        preview->background =
            scene.AddRect("Background", &rect).gameObject()->AddComponent<engine::Image>();
        return preview;
    }
    // Counts by each preview's own active flag rather than by its contents, so a slot still
    // holding an old item but switched off does not count.
    int ShownRefunds() const {
        int shown = 0;
        for (const auto& preview : widget->refundItems) {
            shown += preview->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    bool Offered() const { return widget->submitButton->gameObject()->ActiveSelf(); }

    // Declared before the container, so it is destroyed after it: the container is bound to
    // services that live inside the rig.
    crafting_test::CraftingRig rig;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    RefundWidget* widget = nullptr;
};

TEST_F(RefundWidgetTest, EachTabListsWhatComesBackOrSaysThereIsNothing) {
    // Gives the downgrade cases a rule that leads on from Powerful GradeI, the step that the grade
    // II piece goes back over.
    rig.SetRules({crafting_test::GradeUpRule(crafting_test::kPowerfulI, 2)});
    struct Case {
        const char* name;
        QualityGrade quality;
        int level;
        RefundTypeId type;
        int shown;  // the piece after, then every entry above 0
    };
    // Level 4 shows 3 slots: the piece itself plus two refunded resources. Grade II shows 2: the
    // piece plus its tokens. A level 1 piece and a Common piece have no step to go back, so
    // nothing is listed.
    for (const Case c : {Case{"level 1 down", kCommon, 1, RefundTypeId::LevelDown, 0},
                         Case{"level 4 down", kCommon, 4, RefundTypeId::LevelDown, 3},
                         Case{"grade I down", kCommon, 4, RefundTypeId::Downgrade, 0},
                         Case{"grade II down", kPowerfulII, 1, RefundTypeId::Downgrade, 2}}) {
        // The case name doubles as the piece's id, so each round works on a piece of its own. The
        // panel is reused, so a later case also proves that Setup clears what the earlier one
        // showed.
        Equipment& piece = rig.Give(c.name, kPistol, c.quality, c.level);
        widget->Setup(piece, c.type);
        EXPECT_TRUE(widget->gameObject()->ActiveSelf()) << c.name;
        EXPECT_EQ(ShownRefunds(), c.shown) << c.name;
        EXPECT_EQ(Offered(), c.shown > 0) << c.name;
        EXPECT_EQ(widget->errorText->GetText(), c.shown > 0 ? "" : "Nothing to refund") << c.name;
        // The tab already shown is the one that can't be pressed; the other one stays open to a
        // tap.
        EXPECT_EQ(widget->levelDownButton->Interactable(), c.type != RefundTypeId::LevelDown);
        EXPECT_EQ(widget->downgradeButton->Interactable(), c.type != RefundTypeId::Downgrade);
    }
}

TEST_F(RefundWidgetTest, SubmittingTakesTheRefundAndHidesThePanel) {
    Equipment& pistol = rig.Give("pistol", kPistol, kCommon, 4);
    // Starts on the other tab, so the level refund checked below can come only from the switch
    // made by the click on the level tab.
    widget->Setup(pistol, RefundTypeId::Downgrade);
    widget->downgradeButton->ForceClick();
    widget->levelDownButton->ForceClick();
    EXPECT_EQ(widget->Type(), RefundTypeId::LevelDown) << "the tab switches, the piece stays";
    widget->Submit();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
    // The piece is looked up again by its id, so the check reads what the rig holds after the
    // refund. One submit takes level 4 all the way to 1, not down to 3.
    EXPECT_EQ(rig.Piece("pistol").Level(), 1);
    EXPECT_GT(rig.Held(kCoins), 0);
    EXPECT_GT(rig.Held(kWeaponScrap), 0);

    // The rule is needed from here on: the level refund above worked without it, while a downgrade
    // goes back along a merge rule.
    rig.SetRules({crafting_test::GradeUpRule(crafting_test::kPowerfulI, 2)});
    Equipment& powerful = rig.Give("powerful", kPistol, kPowerfulII, 1);
    widget->Setup(powerful, RefundTypeId::Downgrade);
    // This time the refund goes through the button, which shows that it is wired to the same path
    // as the direct Submit call above.
    widget->submitButton->ForceClick();
    EXPECT_EQ(rig.Piece("powerful").Quality().grade, Grade::GradeI);
    EXPECT_GT(rig.Held(kWeaponToken), 0);
}

TEST_F(RefundWidgetTest, AnUnexpectedRefundTypeIsLoggedAndRefused) {
    Equipment& pistol = rig.Give("pistol", kPistol, kCommon, 4);
    // Merge is a valid enum value that the panel has no tab for. The piece is level 4, so a refund
    // by level would have had something to give back.
    widget->Setup(pistol, RefundTypeId::Merge);
    EXPECT_FALSE(Offered());
    // The 3 in the text is how RefundTypeId::Merge is printed. Listing and refunding log separate
    // messages, so each refusal is checked by its own ending.
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error,
                                 "Can't process refund type 3 to GetRefundedItems"));
    // Called directly because the button is hidden at this point; the refusal has to hold without
    // the button's help.
    widget->Submit();
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "Can't process refund type 3 to Refund"));
    EXPECT_EQ(rig.Piece("pistol").Level(), 4) << "nothing refunded";
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
