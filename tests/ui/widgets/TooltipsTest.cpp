/*
 * Checks the screen's tooltip panel, where it places itself, when it closes and what it parses,
 * together with the buttons that open it. The fixture builds the panel inside an informational
 * dialog, injects and initialises it, and hands it to the dialog, through which a tapped tooltip
 * button reaches it. Tests show the panel at a target, step frames at 60 per second, and read its
 * scale to tell whether it is open. Button state set through the input class counts only once a
 * frame has been stepped, so the order of setting and stepping matters in the closing tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/balance/ItemHolders.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/EquipmentRewardTooltip.h"
#include "ui/widgets/ResourceTooltip.h"
#include "ui/widgets/TooltipWidget.h"

namespace game::testing {
namespace {

constexpr float kPanelWidth = 300.0F;

// A simple fixed rate, so that expected amounts can be worked out by hand: 6 seconds give 60
// coins.
struct TenCoinsPerSecond : IIdleCoinsCalculator {
    int CalculateIdleCoinsLoot(int seconds) override { return seconds * 10; }
};
constexpr float kPanelHeight = 200.0F;

// The screen's tooltip in an informational dialog on a 1920 x 1080 canvas (half height 540,
// half width 960), and a target to point it at.
class TooltipsTest : public UiFixture {
protected:
    TooltipsTest() {
        // Without a prefix a missing translation reads as its bare key, which is what the label
        // and info checks compare against.
        uiTexts.untranslatedPrefix = "";
        child->Bind<IConfigsService>().FromInstance(configs.service);
        child->Bind<IIdleCoinsCalculator>().FromInstance(idleCoins);
        child->Build();
        informational = &MakeDialog<InformationalDialog>("Informational", false, DialogType::Popup);
        informational->gameObject()->SetActive(true);
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform* rect = &scene.AddRect("Tooltip");
        tooltip = rect->gameObject()->AddComponent<TooltipWidget>();
        engine::GameObject& panel = *rect->gameObject();
        rect->SetSizeDelta({kPanelWidth, kPanelHeight});
        tooltip->lowerArrow = scene.AddRect("Lower", rect).gameObject();
        tooltip->upperArrow = scene.AddRect("Upper", rect).gameObject();
        tooltip->tooltipText =
            scene.AddRect("Text", rect).gameObject()->AddComponent<engine::Text>();
        tooltip->tooltipLabelText =
            scene.AddRect("Label", rect).gameObject()->AddComponent<engine::Text>();
        // The button is added before injection and OnInit, so it is already part of the panel when
        // they run.
        engine::GameObject& buy = *scene.AddRect("Buy", rect).gameObject();
        buyImage = buy.AddComponent<engine::Image>();
        buy.AddComponent<Button>();
        child->Instantiator().InjectGameObject(panel);
        tooltip->OnInit();
        // The dialog must know the panel, or a tapped tooltip button would have nothing to open.
        informational->tooltip = tooltip;
        target = &scene.AddRect("Target");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(1.0F / 60.0F);
        }
    }
    // Shows the tooltip at a canvas position and lets it settle.
    void ShowAt(float x, float y) {
        target->SetAnchoredPosition({x, y});
        tooltip->Show(*target, "label", "text");
        // Thirty frames are half a second, long enough for the opening animation to pass.
        Frames(30);
    }
    // Judged by scale, since the panel's object is not what the tests see switched on and off.
    // Half size separates open from closed without waiting for an exact end value.
    bool Shown() const { return tooltip->transform()->LocalScale().x > 0.5F; }
    template <typename T>
    T& MakeTooltip() {
        T* made = nullptr;
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Button");
        made = rect.gameObject()->AddComponent<T>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
        return *made;
    }

    config_test::ServiceRig configs;
    TenCoinsPerSecond idleCoins;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    InformationalDialog* informational = nullptr;
    TooltipWidget* tooltip = nullptr;
    engine::Image* buyImage = nullptr;
    engine::RectTransform* target = nullptr;
};

// Below when its top passes 540 - 400; shifted by the margin of 50 at one edge only.
TEST_F(TooltipsTest, ThePanelFitsAboveOrBelowAndShiftsAwayFromOneEdge) {
    struct Case {
        float x;
        float y;
        float panelWidth;
        bool above;
        float xOffset;
    };
    // With the pivots checked below, a panel 200 high spans 56 to 256 units from its target. At y
    // = 0 its top would reach 256, past 140, so it goes below; at y = -300 it would reach -44, so
    // it stays above. The last case is 2000 wide and passes both edges, 1000 against 960 on each
    // side, so it gets no shift.
    for (const Case c :
         {Case{0.0F, -300.0F, kPanelWidth, true, 0.0F}, Case{0.0F, 0.0F, kPanelWidth, false, 0.0F},
          Case{600.0F, -300.0F, kPanelWidth, true, -50.0F},
          Case{-600.0F, -300.0F, kPanelWidth, true, 50.0F},
          Case{0.0F, -300.0F, 2000.0F, true, 0.0F}}) {
        tooltip->GetRectTransform()->SetSizeDelta({c.panelWidth, kPanelHeight});
        ShowAt(c.x, c.y);
        ASSERT_TRUE(Shown()) << c.x << "," << c.y;
        EXPECT_EQ(tooltip->ShownAbove(), c.above) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(tooltip->XOffset(), c.xOffset) << c.x << "," << c.y;
        EXPECT_EQ(tooltip->lowerArrow->ActiveSelf(), c.above);
        EXPECT_EQ(tooltip->upperArrow->ActiveSelf(), !c.above);
        const auto* arrow = (c.above ? tooltip->lowerArrow : tooltip->upperArrow).Get();
        // The arrow moves against the panel: a panel shifted by -50 needs its arrow at +50 to stay
        // over the target.
        EXPECT_FLOAT_EQ(arrow->transform()->LocalPosition().x, -c.xOffset) << "keeps pointing";
        EXPECT_FLOAT_EQ(tooltip->GetRectTransform()->Pivot().y, c.above ? -0.28F : 1.28F);
        // Closed again so that the next case starts from a fresh Show with its own size and
        // position.
        tooltip->Hide();
    }
}

TEST_F(TooltipsTest, TheOpeningReleaseNeverClosesTheNextReleaseDoes) {
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    // No frame is stepped between this release and Show, so the panel meets the release in its
    // very first frame, as happens when a tap opens it.
    engine::Input::SetMouseButton(0, false);
    target->SetAnchoredPosition({0.0F, -300.0F});
    tooltip->Show(*target, "label", "text");
    Frames(1);  // the opening tap's release
    EXPECT_FALSE(tooltip->IsActive());
    // Once that release has passed and the panel has opened, IsActive turns true, and from then on
    // a release closes it.
    Frames(30);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(tooltip->IsActive());
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(Shown()) << "a press alone keeps it";
    engine::Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tooltip->IsActive());
}

// Touches on the panel go to what lies below it, except on its own buttons (a booster
// tooltip's purchase button is one).
TEST_F(TooltipsTest, OnlyThePanelsButtonsTakeTouches) {
    EXPECT_FALSE(tooltip->tooltipText->raycastTarget);
    EXPECT_FALSE(tooltip->tooltipLabelText->raycastTarget);
    EXPECT_TRUE(buyImage->raycastTarget);
}

TEST_F(TooltipsTest, MovingTheTargetByAFifthOfAUnitCloses) {
    ShowAt(0.0F, -300.0F);
    target->SetAnchoredPosition({0.1F, -300.0F});
    Frames(1);
    EXPECT_TRUE(Shown()) << "0.1 stays";
    // This step is again only 0.1, so the panel must measure from where the target stood at Show,
    // not from the previous frame; otherwise it would stay open.
    target->SetAnchoredPosition({0.2F, -300.0F});
    Frames(1);
    EXPECT_FALSE(Shown());
}

TEST_F(TooltipsTest, AResourceTooltipExplainsTicketsResourcesAndCrates) {
    ResourceTooltip& button = MakeTooltip<ResourceTooltip>();
    configs.service.RemoteGameConfig().skipProgressInSecondsWithSkipTicket = 3600;
    uiTexts.texts["SPEED_TICKET_INFO"] = "tickets";
    auto ticket = std::make_shared<ResourceConfig>();
    ticket->key = "SpeedupTicket";
    button.Setup(ticket, 3);
    EXPECT_EQ(button.GetLabelString(), "SPEEDUP_TICKETS");
    EXPECT_EQ(button.TypeId(), TooltipTypeId::SpeedupTicket);

    // The type left by the ticket is still there because this crate does not set one, so a reused
    // button can carry a type from its earlier content.
    button.Setup(CrateType::Better, 2);
    EXPECT_EQ(button.TypeId(), TooltipTypeId::SpeedupTicket) << "Better keeps the type";
    button.Setup(CrateType::GreatCrate, 2);
    EXPECT_EQ(button.GetLabelString(), "CRATE_GREAT");

    auto wood = std::make_shared<ResourceConfig>();
    wood->key = "Wood";
    wood->displayName = "Wood";
    button.Setup(wood, 12000);
    EXPECT_EQ(button.GetLabelString(), "WOOD");
    EXPECT_EQ(button.GetInfoString(), "RESOURCE_TOOLTIP") << "no info key: the default text";

    // The tap goes from the button through the dialog to the shared panel, which then shows the
    // label the button was last set up with.
    button.ForceClick();
    Frames(3);
    EXPECT_TRUE(Shown()) << "a tap opens the screen's tooltip";
    EXPECT_EQ(tooltip->tooltipLabelText->GetText(), "WOOD");
}

TEST_F(TooltipsTest, RewardItemsParseOneEntryPerHolderAndUnknownKindsStayEmpty) {
    // The parser looks resources up by key, so the database has to be loaded here; the test above
    // passes its configs in directly.
    configs.service.Load();
    engine::LogCapture log;
    auto wood = std::make_shared<ResourceHolder>();
    wood->key = "Wood";
    wood->count = 4;
    auto idle = std::make_shared<IdleLootHolder>();
    idle->seconds = 6;
    auto missing = std::make_shared<ResourceHolder>();
    missing->key = "NoSuchResource";
    auto unknown = std::make_shared<ItemHolder>();
    // The result keeps the order and length of the input: a key that is not found, a plain holder
    // and a null each still take up a place, so callers can match entries to holders by index.
    const std::vector<CustomItemData> entries =
        tooltip->ParseReward({wood, idle, missing, unknown, nullptr});
    ASSERT_EQ(entries.size(), 5U);
    EXPECT_EQ(entries[0].key, "Wood");
    EXPECT_EQ(entries[0].count, 4);
    EXPECT_FALSE(entries[0].icon.empty());
    EXPECT_EQ(entries[1].count, 60) << "the idle coins of its seconds";
    EXPECT_EQ(entries[2], CustomItemData());
    EXPECT_EQ(entries[3], CustomItemData());
    EXPECT_TRUE(log.Contains("NoSuchResource"));
}

TEST_F(TooltipsTest, ARandomEquipmentRewardIsExplainedByItsQuality) {
    EquipmentRewardTooltip& button = MakeTooltip<EquipmentRewardTooltip>();
    struct Case {
        ItemQuality quality;
        std::string label;
        std::string info;
    };
    // Great and Powerful have texts of their own, while Fine gets the general ones with no quality
    // in the key.
    for (const Case& c :
         {Case{ItemQuality::Great, "RANDOM_GREAT_EQUIPMENT_KEY", "RANDOM_GREAT_EQUIPMENT_INFO"},
          Case{ItemQuality::Powerful, "RANDOM_POWERFUL_EQUIPMENT_KEY",
               "RANDOM_POWERFUL_EQUIPMENT_INFO"},
          Case{ItemQuality::Fine, "RANDOM_EQUIPMENT_KEY", "RANDOM_EQUIPMENT_INFO"}}) {
        button.Setup(c.quality);
        EXPECT_EQ(button.GetLabelString(), c.label);
        EXPECT_EQ(button.GetInfoString(), c.info);
    }
}

}  // namespace
}  // namespace game::testing
