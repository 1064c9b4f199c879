/*
 * Loads layout groups from JSON and checks the positions and sizes their children get after one
 * scene step. The fixture owns a group 200 wide and 400 high, and its helper adds children under
 * it. Each test fills the component first, then adds children, then steps the scene, since the
 * expected placement is read after that step. Positions run from the group's top left corner to
 * the child's centre, so y is negative.
 */
#include <gtest/gtest.h>

#include "engine/schema/Record.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Layout groups set up from their scene form lay their children out as the form says.
class LayoutGroupForm : public ::testing::Test {
protected:
    LayoutGroupForm() : scene(400, 400) { group.SetSizeDelta({200.0f, 400.0f}); }
    RectTransform& Child(const char* name, Vector2 size) {
        RectTransform& child = scene.AddRect(name, &group);
        child.SetSizeDelta(size);
        return child;
    }

    UiTestScene scene;
    RectTransform& group = scene.AddRect("Group");
};

TEST_F(LayoutGroupForm, AVerticalGroupStacksItsChildrenWithTheFormsPaddingAndSpacing) {
    auto* column = group.gameObject()->AddComponent<VerticalLayoutGroup>();
    // Alignment travels as a number, here 1 for UpperCenter. Keys left out keep their defaults:
    // right padding stays 0, which leaves 195 of the 200 width for centring.
    ASSERT_TRUE(FromJson(R"({"padding": {"left": 5, "top": 10}, "childAlignment": 1,
                              "spacing": 12, "childForceExpandWidth": false,
                              "childForceExpandHeight": false})",
                         *column)
                    .Ok());
    EXPECT_EQ(column->Padding().top, 10);
    EXPECT_EQ(column->ChildAlignment(), TextAnchor::UpperCenter);
    EXPECT_FLOAT_EQ(column->GetSettings().spacing, 12.0f);
    EXPECT_FALSE(column->GetSettings().childControlHeight);

    RectTransform& first = Child("First", {100.0f, 50.0f});
    RectTransform& second = Child("Second", {100.0f, 30.0f});
    scene.Step();

    // Children keep their own sizes, one below the other from the top padding.
    EXPECT_FLOAT_EQ(first.AnchoredPosition().y, -(10.0f + 25.0f));
    // Top padding 10, first child 50, spacing 12 and half of this child's 30 put its centre 87
    // below the top.
    EXPECT_FLOAT_EQ(second.AnchoredPosition().y, -(10.0f + 50.0f + 12.0f + 15.0f));
    EXPECT_FLOAT_EQ(second.SizeDelta().y, 30.0f);
    // Centred across: the left padding shifts the centre by half of it.
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, 5.0f + (195.0f - 100.0f) * 0.5f + 50.0f);
}

TEST_F(LayoutGroupForm, AGridGivesEveryChildTheFormsCellInFixedColumns) {
    auto* grid = group.gameObject()->AddComponent<GridLayoutGroup>();
    ASSERT_TRUE(FromJson(R"({"cellSize": {"x": 40, "y": 20}, "spacing": {"x": 4, "y": 6},
                              "constraint": 1, "constraintCount": 2})",
                         *grid)
                    .Ok());
    EXPECT_EQ(grid->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);

    // The children start at 1 x 1, so a size of 40 can come only from the form's cell.
    Child("A", {1.0f, 1.0f});
    Child("B", {1.0f, 1.0f});
    RectTransform& third = Child("C", {1.0f, 1.0f});
    scene.Step();

    EXPECT_FLOAT_EQ(third.SizeDelta().x, 40.0f);
    EXPECT_FLOAT_EQ(third.AnchoredPosition().x, 20.0f) << "first column";
    // With two columns the third child opens row two: one cell of 20, a gap of 6 and half a cell
    // of 10 give 36.
    EXPECT_FLOAT_EQ(third.AnchoredPosition().y, -(20.0f + 6.0f + 10.0f)) << "second row";
}

}  // namespace
}  // namespace engine
