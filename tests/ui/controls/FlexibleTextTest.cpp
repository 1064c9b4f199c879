/*
 * Checks how a row component sets itself up from its children: it finds the text to write to,
 * gives the children layout elements and adds a horizontal layout group to its own object. The
 * tests call Initialize themselves and inspect the components it leaves behind. The failing case
 * fixes the order of work, as the children are sized before the missing text is reported and the
 * group is absent afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "ui/UiFixture.h"
#include "ui/controls/FlexibleText.h"

namespace game::testing {
namespace {

// A label row: an icon, then texts, one of them inactive, under the FlexibleText's object.
class FlexibleTextTest : public UiFixture {
protected:
    FlexibleTextTest() {
        // The component is added while the row is still empty, so the children exist only by the
        // time a test calls Initialize.
        row = &Make("Row", [&](engine::GameObject& object) {
            flexible = object.AddComponent<FlexibleText>();
        });
        auto* rowRect = row->GetComponent<engine::RectTransform>();
        icon = &scene.AddImageRect("Icon", {0.0F, 0.0F}, {40.0F, 30.0F}, rowRect);
        first = scene.AddRect("Price", rowRect).gameObject()->AddComponent<engine::Text>();
        engine::RectTransform& hidden = scene.AddRect("Hint", rowRect);
        last = hidden.gameObject()->AddComponent<engine::Text>();
        // Being both inactive and last, this text is found only by a search that includes inactive
        // objects and keeps its final match.
        hidden.gameObject()->SetActive(false);
    }

    engine::GameObject* row = nullptr;
    FlexibleText* flexible = nullptr;
    engine::RectTransform* icon = nullptr;
    engine::Text* first = nullptr;
    engine::Text* last = nullptr;
};

TEST_F(FlexibleTextTest, InitializeKeepsTheLastTextFoundAndSizesTheOtherChildren) {
    ASSERT_TRUE(flexible->Initialize());
    EXPECT_EQ(flexible->TextRef(), last);
    const auto* iconElement = icon->gameObject()->GetComponent<engine::LayoutElement>();
    ASSERT_NE(iconElement, nullptr);
    // The icon's own rect size, 40 by 30, becomes its preferred size, so the layout group does not
    // squash it.
    EXPECT_FLOAT_EQ(iconElement->PreferredWidth(), 40.0F);
    EXPECT_FLOAT_EQ(iconElement->PreferredHeight(), 30.0F);
    const auto* textElement = first->gameObject()->GetComponent<engine::LayoutElement>();
    ASSERT_NE(textElement, nullptr);
    // Zero flexible width keeps the text from claiming leftover space.
    EXPECT_FLOAT_EQ(textElement->FlexibleWidth(), 0.0F);
    const auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->ChildAlignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(layout->GetSettings().childForceExpandWidth);
    EXPECT_TRUE(layout->GetSettings().childControlWidth);
    EXPECT_TRUE(layout->GetSettings().childScaleWidth);

    flexible->SetText("120");
    EXPECT_EQ(last->GetText(), "120");
    EXPECT_EQ(flexible->text(), "120");
    EXPECT_EQ(flexible->Image(), icon->gameObject()->GetComponent<engine::Image>());
    // A set text stays.
    flexible->textRef = first;
    EXPECT_TRUE(flexible->Initialize());
    // A fresh search would have returned the inactive text again.
    EXPECT_EQ(flexible->TextRef(), first);
}

TEST_F(FlexibleTextTest, WithoutATextBelowItFailsAfterSizingTheChildren) {
    first->gameObject()->Destroy();
    last->gameObject()->Destroy();
    // A frame passes so that the destroyed texts are really gone when Initialize searches.
    scene.Run(0.02F, 0.02F);
    engine::LogCapture log;
    EXPECT_FALSE(flexible->Initialize());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No text component found!"));
    EXPECT_NE(icon->gameObject()->GetComponent<engine::LayoutElement>(), nullptr);
    EXPECT_EQ(row->GetComponent<engine::HorizontalLayoutGroup>(), nullptr);
}

}  // namespace
}  // namespace game::testing
