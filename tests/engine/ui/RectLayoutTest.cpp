/*
 * Checks rectangle geometry, canvas placement, canvas groups, row and column layout, and text
 * measuring against numbers worked out by hand. Most tests share a fixture with a 400 x 200
 * screen, and the row tests extend it with a group of three cells. Layout is run in two ways:
 * forced at once on one group, or left to the next scene step. Local positions are measured from
 * the parent's pivot, which is its centre unless a test moves it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// Compares with a tolerance of 0.001 because the geometry is float arithmetic. A failure is
// reported inside this helper, so the table loops name their case with SCOPED_TRACE.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectLayoutTest : public ::testing::Test {
protected:
    RectLayoutTest() : scene(400, 200) {}
    UiTestScene scene;
};

TEST_F(RectLayoutTest, RectFollowsAnchorsPivotAndParent) {
    // The overlay canvas is the 400 x 200 screen, centred at (200, 100).
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 size, worldBottomLeft, offsetMin, offsetMax;
    };
    // Size is the parent's size times the anchor span plus sizeDelta: stretched gives 400 - 20 =
    // 380 by 200 - 20 = 180. The offsets run from the anchors to the rect's corners: centred has
    // 10 - 50 = -40 on the left and 10 + 50 = 60 on the right. The top strip hangs by its top edge
    // at 200 - 5 = 195, so its bottom lies at 165.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 50},
         {100, 50},
         {160, 75},
         {-40, -25},
         {60, 25}},
        {"bottom-left pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 30},
         {40, 40},
         {40, 40},
         {20, 30},
         {20, 30},
         {60, 70}},
        {"stretched",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {380, 180},
         {10, 10},
         {10, 10},
         {-10, -10}},
        {"top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -5},
         {0, 30},
         {400, 30},
         {0, 165},
         {0, -35},
         {0, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = scene.AddRect(c.name);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        ExpectNear(rect.Size(), c.size);
        // Corner 0 is the bottom left one.
        ExpectNear(Vector2(rect.GetWorldCorners()[0]), c.worldBottomLeft);
        ExpectNear(rect.OffsetMin(), c.offsetMin);
        ExpectNear(rect.OffsetMax(), c.offsetMax);
    }
}

TEST_F(RectLayoutTest, ChildrenFollowParentResizeAndPositionWritesMoveAnchoredPosition) {
    RectTransform& parent = scene.AddRect("parent");
    parent.SetSizeDelta({200, 100});
    RectTransform& child = scene.AddRect("child", &parent);
    child.SetAnchors({1, 1}, {1, 1});  // top-right corner
    child.SetSizeDelta({10, 10});
    child.SetAnchoredPosition({-5, -5});
    // The parent's top right corner is (100, 50) from its centre, and the child sits 5 inside it
    // on both axes.
    ExpectNear(Vector2(child.LocalPosition()), {95, 45});

    // The corner moves to x = 150 and takes the child along. The anchored position is relative to
    // the anchor, so it does not change.
    parent.SetSizeDelta({300, 100});
    ExpectNear(Vector2(child.LocalPosition()), {145, 45});
    ExpectNear(child.AnchoredPosition(), {-5, -5});

    // A new pivot moves the parent's rectangle around its position: the children move with it.
    parent.SetPivot({0.5f, 0.0f});
    // With the pivot on the bottom edge the parent's top is 100 above it instead of 50, hence 100
    // - 5 = 95.
    ExpectNear(Vector2(child.LocalPosition()), {145, 95});
    parent.SetPivot({0.5f, 0.5f});
    ExpectNear(Vector2(child.LocalPosition()), {145, 45});

    child.SetLocalPosition({100, 0, 0});
    // The anchor is at (150, 50), so a local position of (100, 0) is (-50, -50) from it.
    ExpectNear(child.AnchoredPosition(), {-50, -50});
    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 42);
    EXPECT_FLOAT_EQ(child.Size().x, 42);

    // The child is 42 x 10 around (-50, -50), so its right and top edges are at -29 and -45.
    // Moving the lower left corner to (-60, -60) leaves 31 x 15.
    child.SetOffsetMin({-60, -60});
    ExpectNear(child.Size(), {31, 15});  // the right and top edges stay
    ExpectNear(child.OffsetMax(), {-50 + 21, -50 + 5});

    scene.RootCanvas().SetScaleFactor(2.0f);
    // Two screen pixels now make one canvas unit, so the 400 x 200 screen measures 200 x 100.
    ExpectNear(scene.CanvasRect().Size(), {200, 100});
}

TEST_F(RectLayoutTest, FirstWriteOfADormantRectIsTheAnchoredPosition) {
    RectTransform* rect = nullptr;
    {
        // The rect is created and written while this guard is alive. The checks come after the
        // block, when the written value must have survived as the anchored position and not been
        // overwritten by layout.
        auto dormant = scene.GetWorld().Dormant();
        GameObject* object = scene.GetWorld().CreateGameObject("built", scene.CanvasRect());
        rect = object->AddComponent<RectTransform>();
        rect->SetAnchoredPosition({12, -7});
    }
    ExpectNear(rect->AnchoredPosition(), {12, -7});
    // The anchors and the pivot are central here, so the local position equals the anchored one.
    ExpectNear(Vector2(rect->LocalPosition()), {12, -7});
}

TEST_F(RectLayoutTest, CameraCanvasLiesInFrontOfItsCamera) {
    Camera* camera = scene.GetWorld().CreateGameObject("UiCamera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -50});
    scene.RootCanvas().planeDistance = 10.0f;
    scene.RootCanvas().SetWorldCamera(camera);
    scene.RootCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    RectTransform& rect = scene.AddRect("corner");
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({40, 20});
    // Corner 2 is the top right one. The rect starts in the screen's lower left corner and is 40 x
    // 20, so this corner must project to pixel (40, 20), at a depth equal to the plane distance.
    const Vector3 screen = camera->WorldToScreenPoint(rect.GetWorldCorners()[2]);
    EXPECT_NEAR(screen.x, 40, 1e-2f);
    EXPECT_NEAR(screen.y, 20, 1e-2f);
    EXPECT_NEAR(screen.z, 10, 1e-3f);
}

// The root canvas is refreshed every frame. A frame that finds it where it is must leave the
// interface unmoved (a moved root marks every rectangle under it moved), and one that finds the
// screen, the scale or the camera changed must still follow it.
TEST_F(RectLayoutTest, FramesMoveTheRootCanvasOnlyWhenWhatItFollowsChanged) {
    Camera* camera = scene.GetWorld().CreateGameObject("UiCamera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -50});
    struct Case {
        const char* name;
        bool cameraCanvas;
        std::function<void()> change;
        bool moves;
    };
    // The first two rows are the ones where the root must stay put, once for each render mode. The
    // others change one thing that the root follows.
    const std::vector<Case> cases = {
        {"nothing changed", false, [] {}, false},
        {"nothing changed, camera canvas", true, [] {}, false},
        {"screen resized", false, [] { Screen::SetSize(500, 200); }, true},
        {"camera moved", true,
         [camera] {
             camera->transform()->SetPosition({3, 0, -50});
         },
         true},
        {"camera turned", true,
         [camera] { camera->transform()->SetRotation(Quaternion::Euler(0, 10, 0)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, one camera and the global screen size, so each starts by
        // undoing what the last one changed.
        Screen::SetSize(400, 200);
        camera->transform()->SetPositionAndRotation({0, 0, -50}, Quaternion::identity);
        scene.RootCanvas().planeDistance = 10.0f;
        scene.RootCanvas().SetWorldCamera(camera);
        scene.RootCanvas().SetRenderMode(c.cameraCanvas ? RenderMode::ScreenSpaceCamera
                                                        : RenderMode::ScreenSpaceOverlay);
        RectTransform& child = scene.AddRect(c.name);
        child.SetAnchors({0, 0}, {0, 0});
        child.SetSizeDelta({40, 20});
        child.SetAnchoredPosition({30, 10});
        // This frame absorbs the setup above. Without it the next step would move the root even
        // when nothing changed.
        scene.Step();

        c.change();
        // Read after the change, because moving the camera is itself a pose change. Only what the
        // next step does may count.
        const std::uint64_t before = scene.GetWorld().PoseVersion();
        scene.Step();
        EXPECT_EQ(scene.GetWorld().PoseVersion() != before, c.moves);
        // Wherever the root went, the child keeps its place in it.
        const RectTransform& root = scene.CanvasRect();
        ExpectNear(root.Size(), Vector2(static_cast<float>(Screen::Width()),
                                        static_cast<float>(Screen::Height())));
        ExpectNear(child.AnchoredPosition(), {30, 10});
        const Vector3 corner = root.InverseTransformPoint(child.GetWorldCorners()[0]);
        // The child's centre is (30, 10) from the root's lower left corner and its half size is
        // (20, 10), so its own corner is at (10, 0). Subtracting half the root's size counts from
        // the root's centre: (-190, -100) at 400 x 200.
        ExpectNear(Vector2(corner), Vector2(10, 0) - root.Size() * 0.5f);
        if (c.cameraCanvas) {
            const Vector3 eye = camera->transform()->Position();
            // The canvas belongs 10 units along the camera's view direction, so turning the camera
            // moves it as well.
            const Vector3 centre = eye + camera->transform()->Forward() * 10.0f;
            EXPECT_NEAR(Vector3::Distance(root.Position(), centre), 0.0f, 1e-4f);
        }
    }
    // The screen size outlives this test's scene, so the last case must not leave its own behind.
    Screen::SetSize(400, 200);
}

TEST_F(RectLayoutTest, CanvasGroupsCombineThroughParents) {
    RectTransform& outer = scene.AddRect("outer");
    RectTransform& inner = scene.AddRect("inner", &outer);
    RectTransform& leaf = scene.AddRect("leaf", &inner);
    auto* outerGroup = outer.gameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner.gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    outerGroup->SetBlocksRaycasts(false);
    innerGroup->SetInteractable(false);
    const GameObject& object = *leaf.gameObject();
    // Alphas multiply up the parent chain, 0.5 x 0.5. For raycasts and interaction a single
    // refusing group is enough.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(object), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(object));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(object));

    // The search now stops at the inner group, so the outer alpha and its raycast block no longer
    // reach the leaf.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(object), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(object));
    // A disabled group is skipped together with its ignore flag. The outer group applies again: it
    // allows interaction but blocks raycasts.
    innerGroup->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(object));
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(object));
}

// A row of three children in a 300 x 50 group with padding 10 and spacing 5.
class RowTest : public RectLayoutTest {
protected:
    RowTest() : row(scene.AddRect("row")) {
        row.SetSizeDelta({300, 50});
        group = row.gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 10, 10});
        for (int i = 0; i < 3; ++i) {
            RectTransform& child = scene.AddRect("cell" + std::to_string(i), &row);
            child.SetSizeDelta({40, 20});
            cells.push_back(&child);
        }
    }
    // One flag serves both axes, so a controlled row sets the cells' heights as well as their
    // widths.
    void Settings(bool control, bool expand) {
        HorizontalOrVerticalLayoutGroup::Settings settings;
        settings.spacing = 5;
        settings.childControlWidth = control;
        settings.childControlHeight = control;
        settings.childForceExpandWidth = expand;
        settings.childForceExpandHeight = expand;
        group->SetSettings(settings);
    }
    // Left edge and width of each cell in the row's space (row's left edge at -150).
    std::vector<Vector2> Columns() const {
        std::vector<Vector2> columns;
        for (RectTransform* cell : cells) {
            // GetRect().x is the left edge seen from the pivot. A 40 wide cell centred at -120
            // gives -120 - 20 + 150 = 10.
            const float left = cell->LocalPosition().x + cell->GetRect().x + 150.0f;
            columns.push_back({left, cell->Size().x});
        }
        return columns;
    }

    RectTransform& row;
    HorizontalLayoutGroup* group;
    std::vector<RectTransform*> cells;
};

TEST_F(RowTest, PlacesChildrenByTheirSizesAndTheGroupSettings) {
    struct Case {
        const char* name;
        bool control, expand;
        TextAnchor alignment;
        // Centred: three cells of 40 and two gaps take 130 of the 280, so the row starts at 10 +
        // 75 = 85. Expanded: 270 / 3 = 90 for each cell, so cells start at 10, 105 and 200, and a
        // cell that keeps its own width sits at the left of its share.
        std::vector<Vector2> columns;
        float firstHeight;
    };
    // Inner room 280 - 2 x 5 spacing = 270.
    const Case cases[] = {
        {"own sizes, upper left",
         false,
         false,
         TextAnchor::UpperLeft,
         {{10, 40}, {55, 40}, {100, 40}},
         20},
        {"own sizes, centred",
         false,
         false,
         TextAnchor::MiddleCenter,
         {{85, 40}, {130, 40}, {175, 40}},
         20},
        {"own sizes in expanded cells",
         false,
         true,
         TextAnchor::UpperLeft,
         {{10, 40}, {105, 40}, {200, 40}},
         20},
        {"controlled and expanded",
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 90}, {105, 90}, {200, 90}},
         30},
    };
    // The cells are reused, and the controlled case overwrites their own sizes with 90 x 30. It
    // has to stay last, or later cases would start from those sizes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings(c.control, c.expand);
        group->SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        const auto columns = Columns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            ExpectNear(columns[i], c.columns[i]);
        }
        EXPECT_FLOAT_EQ(cells[0]->Size().y, c.firstHeight);
    }
}

TEST_F(RowTest, PreferredSizesAndMarkedRebuildsInTheLatePhase) {
    Settings(true, false);
    cells[0]->gameObject()->AddComponent<Text>()->SetText("<b>abcd</b>");  // 4 x 18 = 72
    cells[1]->gameObject()->AddComponent<LayoutElement>()->SetSizes({.preferredWidth = 50});
    auto* flexible = cells[2]->gameObject()->AddComponent<LayoutElement>();
    // This cell has no preferred width and takes what the others leave: 270 - 72 - 50 = 148.
    flexible->SetSizes({.flexibleWidth = 1});
    scene.Step();
    auto columns = Columns();
    ExpectNear(columns[0], {10, 72});
    ExpectNear(columns[1], {87, 50});
    ExpectNear(columns[2], {142, 148});  // the rest of the room
    // Padding 20, the two preferred widths and two gaps of 5. The flexible cell adds nothing.
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 20 + 72 + 50 + 10);

    cells[0]->gameObject()->SetActive(false);  // leaves the row at the next late phase
    // Deactivating a cell only marks the row. The rebuild happens in the step, which also clears
    // the mark.
    EXPECT_TRUE(LayoutRebuilder::HasMarked());
    scene.Step();
    EXPECT_FALSE(LayoutRebuilder::HasMarked());
    columns = Columns();
    ExpectNear(columns[1], {10, 50});
    // Two cells have one gap, so 280 - 5 - 50 = 225 remains, starting at 10 + 50 + 5 = 65.
    ExpectNear(columns[2], {65, 225});
}

TEST_F(RectLayoutTest, VerticalGroupStacksFromTheTop) {
    RectTransform& column = scene.AddRect("column");
    column.SetSizeDelta({100, 300});
    auto* group = column.gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSettings(
        {.spacing = 10, .childForceExpandWidth = false, .childForceExpandHeight = false});
    group->SetChildAlignment(TextAnchor::UpperRight);
    std::vector<RectTransform*> items;
    for (float height : {30.0f, 50.0f}) {
        RectTransform& item = scene.AddRect("item", &column);
        item.SetSizeDelta({20, height});
        items.push_back(&item);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // Top edge of the column is at y = 150; right edge at x = 50.
    EXPECT_FLOAT_EQ(items[0]->LocalPosition().y + items[0]->GetRect().YMax(), 150);
    // The first item's 30 and the spacing of 10 come off the top edge: 150 - 40 = 110.
    EXPECT_FLOAT_EQ(items[1]->LocalPosition().y + items[1]->GetRect().YMax(), 110);
    EXPECT_FLOAT_EQ(items[1]->LocalPosition().x + items[1]->GetRect().XMax(), 50);
    // Heights 30 and 50 plus one gap of 10. The column's own height of 300 plays no part.
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 90);
}

TEST(TextMetric, CountsVisibleCharactersAndLines) {
    UiTestScene scene;
    auto* text = scene.AddRect("label").gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("<color=#FF0000>héllo</color>\nab");
    EXPECT_EQ(text->GetText(), "<color=#FF0000>héllo</color>\nab");
    // Tags take no width and é counts as one character, so the longest line has five characters at
    // 5 each, half the font size. The two lines are 12 high each.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 25);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 24);
}

}  // namespace
}  // namespace engine
