/*
 * Drives an item widget through click registration and setup, and checks what it leaves on its
 * parts. The fixture builds the widget with its canvas group on one object, then hangs icon,
 * background, text and button below it as children and wires them up by hand. Clicks are forced on
 * the button, so they reach the widget's handler without any pointer input; whether real touches
 * would be caught is read from the canvas group instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/widgets/ItemWidget.h"

namespace game::testing {
namespace {

class ItemWidgetTest : public UiFixture {
protected:
    ItemWidgetTest() {
        // The callback stores the group and the widget while the object is being made, so both
        // pointers are set by the time Make returns.
        engine::GameObject& object = Make("Item", [&](engine::GameObject& o) {
            group = o.AddComponent<engine::CanvasGroup>();
            widget = o.AddComponent<ItemWidget>();
        });
        // The children need a RectTransform as their parent, hence the cast from the object's
        // general transform.
        auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
        widget->canvasGroup = group;
        widget->itemIcon =
            Make(
                "Icon", [](engine::GameObject& o) { o.AddComponent<engine::Image>(); }, rect)
                .GetComponent<engine::Image>();
        widget->backgroundImage =
            Make(
                "Background", [](engine::GameObject& o) { o.AddComponent<engine::Image>(); }, rect)
                .GetComponent<engine::Image>();
        widget->infoText =
            Make(
                "Info", [](engine::GameObject& o) { o.AddComponent<engine::Text>(); }, rect)
                .GetComponent<engine::Text>();
        widget->button =
            Make(
                "Button", [](engine::GameObject& o) { o.AddComponent<Button>(); }, rect)
                .GetComponent<Button>();
    }

    static std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& name) {
        return std::make_shared<const engine::Sprite>(engine::Sprite{name, {}, 100.0f});
    }

    engine::CanvasGroup* group = nullptr;
    ItemWidget* widget = nullptr;
};

TEST_F(ItemWidgetTest, ARepeatedRegistrationLeavesOneSubscriptionForTheLatestAction) {
    int first = 0;
    int latest = 0;
    widget->RegisterClick([&] { ++first; });
    widget->RegisterClick([&] { ++latest; });
    EXPECT_TRUE(group->BlocksRaycasts());
    // One click tells replacing from adding: if the second registration were added to the first,
    // both counters would read 1.
    widget->button->ForceClick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(latest, 1);

    // No action: taps reach nothing and pass through.
    widget->RegisterClick(nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    widget->button->ForceClick();
    EXPECT_EQ(latest, 1);
}

TEST_F(ItemWidgetTest, SetupReplacesTheIconAlwaysAndTheBackgroundOnlyWhenGiven) {
    int taps = 0;
    widget->Setup(SpriteNamed("coin"), SpriteNamed("gold"), "12", [&] { ++taps; });
    // The same call with nulls has a different effect on each part: the icon is cleared, the
    // background keeps "gold" from the first Setup, and the null action drops the earlier tap
    // handler, so the click below leaves taps at 0.
    widget->Setup(nullptr, nullptr, "1.2K", nullptr);
    EXPECT_EQ(widget->itemIcon->GetSprite(), nullptr);
    ASSERT_NE(widget->backgroundImage->GetSprite(), nullptr);
    EXPECT_EQ(widget->backgroundImage->GetSprite()->name, "gold");
    EXPECT_EQ(widget->infoText->GetText(), "1.2K");
    widget->button->ForceClick();
    EXPECT_EQ(taps, 0);

    widget->SetTextActive(false);
    EXPECT_FALSE(widget->infoText->Enabled());
    widget->SetIconColor(engine::Color32(255, 0, 0, 255));
    // The byte channels come back as fractions: 255 / 255 gives 1.0 for red and alpha.
    EXPECT_EQ(widget->itemIcon->GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace game::testing
