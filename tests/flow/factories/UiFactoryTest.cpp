/*
 * Checks the UI factory's warm-up loads, the placement of the elements it creates, the set-up of
 * map markers and dialogs, and the ways a creation can fail. Tests register a template with the
 * fake assets, start a creation, step frames until its task ends, then compare the component with
 * the recorded loads and copies. A load takes at least one frame, and the failure tests use that
 * gap to cancel a request or destroy an object while the task is pending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/EconomyUiElements.h"
#include "economy/trading/Trader.h"
#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Image.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "foundation/utils/Constants.h"
#include "hub/MapMarkers.h"
#include "hub/MapStaticNpcInfo.h"
#include "hub/MapTraderInfo.h"
#include "hub/maps/MapResourceConverter.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "tests/flow/factories/UiFactoryFixture.h"
#include "ui/widgets/ItemWidget.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using Ui = Constants::Prefabs::UI;

// Wraps a creation of any component type so that the placement table can hold them all under one
// signature. The task is taken by value, so the coroutine's frame owns it while it waits, and a
// failure of the inner task comes out of co_await and ends the outer one.
template <typename T>
engine::Task<engine::Component*> AsComponent(engine::Task<T*> creation) {
    T* created = co_await creation;
    co_return created;
}

class UiFactoryTest : public UiFactoryFixture {
protected:
    // A parent away from the origin, so a world position and an anchored position differ.
    engine::RectTransform& Parent() {
        engine::RectTransform& parent = scene.AddRect("Parent");
        parent.SetAnchoredPosition({1000.0f, 0.0f});
        return parent;
    }

    // The cast is to a reference, so a component whose transform is not a RectTransform throws
    // std::bad_cast here instead of giving a null pointer.
    static engine::Vector2 Anchored(const engine::Component& component) {
        return dynamic_cast<engine::RectTransform&>(*component.transform()).AnchoredPosition();
    }
};

TEST_F(UiFactoryTest, WarmUpStartsItsLoadsAndLabelsInOrderAndIgnoresTheirFailures) {
    engine::LogCapture capture;
    // No template has been registered at this point, so the fourteen loads start normally and then
    // fail one frame later.
    factory.Initialize();
    const std::vector<std::string> expected = {std::string(Ui::SkipProgressForGemsWidget),
                                               std::string(Ui::ItemWidget),
                                               std::string(Ui::EncounterZoneLevelWidget),
                                               std::string(Ui::ExpeditionZoneLevelWidget),
                                               std::string(Ui::MapPlayerIcon),
                                               std::string(Ui::StaticNpcInfo),
                                               std::string(Ui::MapTraderInfo),
                                               std::string(Ui::MapRepairableBuilding),
                                               std::string(Ui::MapResourceConverter),
                                               std::string(Ui::MapResourceInfoWidget),
                                               std::string(Ui::MapInterestPointCamp),
                                               std::string(Ui::MapInterestPointProduce),
                                               "RaceEventDialog",
                                               "SkinsDialog"};
    // Read before any frame is stepped. If the warm-up awaited one load before starting the next,
    // just the first key would be here.
    std::vector<std::string> keys;
    for (const FakeTemplateAssets::Load& load : assets.loads) {
        keys.push_back(load.key);
        EXPECT_EQ(load.category, "common");
        EXPECT_FALSE(load.cancellable);
    }
    // All in flight at once: nothing waited for a frame.
    EXPECT_EQ(keys, expected);
    EXPECT_THAT(assets.labelRequests, ElementsAre("circuitBoard", "offer_dialog"));

    // Every one of them fails here, unreported.
    scene.Run(0.1f);
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, ""));

    // The next scene's factory asks for the same again.
    UiFactory nextScene(assets);
    // Each factory warms up for itself: two runs over fourteen keys give 28 loads, and two labels
    // asked twice give 4 requests. The counts also show that Initialize above ran the warm-up
    // exactly once.
    nextScene.WarmUp();
    EXPECT_EQ(assets.loads.size(), 2 * expected.size());
    EXPECT_EQ(assets.labelRequests.size(), 4u);
}

// Templates the catalog does not hold are not loaded ahead: one warning names them all.
TEST_F(UiFactoryTest, WarmUpNamesTheTemplatesMissingFromTheCatalogOnce) {
    assets.absent = {std::string(Ui::ItemWidget), "SkinsDialog"};
    engine::LogCapture capture;
    factory.WarmUp();
    // Fourteen templates less the two absent ones leave 12 loads.
    EXPECT_EQ(assets.loads.size(), 12U);
    for (const FakeTemplateAssets::Load& load : assets.loads) {
        EXPECT_FALSE(assets.absent.contains(load.key)) << load.key;
    }
    EXPECT_EQ(capture.Count("Not in the catalog"), 1);
    // The names are joined in warm-up order: the item widget is second in the list and SkinsDialog
    // last, so a reordered warm-up could change this text.
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, std::string(Ui::ItemWidget) + ", SkinsDialog"));
    scene.Run(0.1f);
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, ""));
}

// What a creation does with the parent and position it is given. Free uses neither. Parented
// passes the position on as a world position and leaves it there. Placed and PlacedOnOwnRect also
// end with the position as their anchored position, and the loop below expects the same of both.
enum class Placing { Free, Placed, PlacedOnOwnRect, Parented };

// One row of the placement table: hold registers the template for the address, and create starts
// the matching factory call. Both are run inside the loop, so a row needs no set-up of its own.
struct PlacementCase {
    const char* name;
    std::string address;
    Placing placing;
    std::function<void(FakeTemplateAssets&)> hold;
    std::function<engine::Task<engine::Component*>(UiFactory&, engine::Transform*, engine::Vector3)>
        create;
};

// Copies the address into the closure as a std::string, so the row does not depend on how long the
// viewed characters live.
template <typename T>
std::function<void(FakeTemplateAssets&)> Holding(std::string_view address) {
    return
        [address = std::string(address)](FakeTemplateAssets& assets) { assets.Holds<T>(address); };
}

TEST_F(UiFactoryTest, EachElementIsPlacedAsItsKindSays) {
    using V3 = engine::Vector3;
    const PlacementCase cases[] = {
        {"map marker", std::string(Ui::MapPlayerIcon), Placing::Placed,
         Holding<MapPlayerIcon>(Ui::MapPlayerIcon),
         [](UiFactory& f, engine::Transform* p, V3 at) {
             return AsComponent(f.CreateMapPlayerIcon(p, at));
         }},
        {"objective", std::string(Ui::ExpeditionObjectiveWidget), Placing::Placed,
         Holding<ExpeditionSingleObjectiveWidget>(Ui::ExpeditionObjectiveWidget),
         [](UiFactory& f, engine::Transform* p, V3 at) {
             return AsComponent(f.CreateExpeditionSingleObjectiveWidget(p, at));
         }},
        {"gem button", std::string(Ui::GetResourcesForGemsWidget), Placing::PlacedOnOwnRect,
         Holding<GetResourcesForGemsWidget>(Ui::GetResourcesForGemsWidget),
         [](UiFactory& f, engine::Transform* p, V3 at) {
             return AsComponent(f.CreateGetResourcesForGemsWidget(p, at));
         }},
        {"item", std::string(Ui::ItemWidget), Placing::Parented,
         Holding<ItemWidget>(Ui::ItemWidget),
         [](UiFactory& f, engine::Transform* p, V3 at) {
             return AsComponent(f.CreateItemWidget(p, at));
         }},
        {"offer item", std::string(Ui::TrainOfferItemWidget), Placing::Free,
         Holding<TrainOfferWidget>(Ui::TrainOfferItemWidget),
         [](UiFactory& f, engine::Transform*, V3) {
             return AsComponent(f.CreateTrainOfferWidget());
         }},
    };
    // With the parent shifted by 1000, setting the anchored position gives exactly (120, -40),
    // while treating the same numbers as a world position gives some other anchored value. That
    // difference separates the kinds.
    const V3 at(120.0f, -40.0f, 0.0f);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(assets);
        engine::RectTransform& parent = Parent();
        engine::Component* created = Finish(c.create(factory, &parent, at));
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->gameObject()->Name(), c.address);
        // A reference into the copies vector; it holds because nothing is instantiated before the
        // end of this pass. Another creation could reallocate the vector and leave it dangling.
        const Placement& placement = assets.copies.back().placement;
        EXPECT_EQ(placement.rotation, V3::zero);
        if (c.placing == Placing::Free) {
            EXPECT_EQ(placement.parent, nullptr);
            EXPECT_FALSE(placement.at.has_value());
            continue;
        }
        EXPECT_EQ(created->transform()->Parent(), &parent);
        // Holds for the anchored kinds too: the asset service receives the position first, and the
        // anchored position is set on the finished copy afterwards.
        EXPECT_EQ(placement.at, at);
        if (c.placing == Placing::Parented) {
            EXPECT_NE(Anchored(*created), engine::Vector2(at.x, at.y));  // as the world put it
        } else {
            EXPECT_EQ(Anchored(*created), engine::Vector2(at.x, at.y));
        }
    }
}

// Follows a marker from creation to the NPC it represents, for a plain NPC and for a trader, and
// then for an NPC that disappears during the load.
TEST_F(UiFactoryTest, NpcMarkersArePlacedFromTheirFlatPositionAndSetUp) {
    assets.Holds<MapStaticNpcInfo>(std::string(Ui::StaticNpcInfo));
    assets.Holds<MapTraderInfo>(std::string(Ui::MapTraderInfo));
    engine::GameObject* npcObject = scene.GetWorld().CreateGameObject("Npc");
    auto* npc = npcObject->AddComponent<StaticNpc>();
    npc->npcMapIcon = std::make_shared<const engine::Sprite>();
    engine::RectTransform& parent = Parent();

    engine::Task<MapStaticNpcInfo*> task =
        factory.CreateMapStaticNpcInfo(*npc, &parent, {120.0f, -40.0f});
    MapStaticNpcInfo* marker = Finish(task);
    ASSERT_NE(marker, nullptr);
    // The flat position (120, -40) gains a z of 0 on its way to the asset service.
    EXPECT_EQ(assets.copies.back().placement.at, engine::Vector3(120.0f, -40.0f, 0.0f));
    EXPECT_EQ(marker->transform()->Parent(), &parent);
    EXPECT_EQ(Anchored(*marker), engine::Vector2(120.0f, -40.0f));
    EXPECT_EQ(marker->Npc(), npc);

    // A trader's marker shows the label of its trade.
    engine::GameObject* trainObject = scene.GetWorld().CreateGameObject("Train");
    auto* train = trainObject->AddComponent<Trader>();
    train->tradeType = TradeType::Train;
    MapTraderInfo* trainMarker = Finish(factory.CreateMapTraderInfo(*train, &parent, {}));
    ASSERT_NE(trainMarker, nullptr);
    EXPECT_EQ(trainMarker->Npc(), train);

    // An NPC gone while its marker loaded: no marker.
    engine::Task<MapStaticNpcInfo*> orphan = factory.CreateMapStaticNpcInfo(*npc, &parent, {});
    npcObject->Destroy();
    // Counted while the load is still pending. The parent already holds the two markers made
    // above, so the test compares against this number and not against zero.
    const std::size_t markersBefore = static_cast<std::size_t>(parent.ChildCount());
    Settle(orphan);
    EXPECT_TRUE(orphan.IsFaulted());
    EXPECT_THAT(FailureOf(orphan), ::testing::HasSubstr("was destroyed while its marker loaded"));
    EXPECT_EQ(static_cast<std::size_t>(parent.ChildCount()), markersBefore);
}

TEST_F(UiFactoryTest, ZoneLevelWidgetsComeFromTheTemplateOfTheirExpeditionType) {
    assets.Holds<ExpeditionZoneLevelWidget>(std::string(Ui::ExpeditionZoneLevelWidget));
    assets.Holds<ExpeditionZoneLevelWidget>(std::string(Ui::EncounterZoneLevelWidget));
    engine::RectTransform& parent = Parent();
    for (const ExpeditionType type : {ExpeditionType::Expedition, ExpeditionType::BossFight}) {
        // Cleared on each pass so that indexes 0 and 1 below belong to this creation alone.
        assets.loads.clear();
        ExpeditionZoneLevelWidget* widget =
            Finish(factory.CreateExpeditionZoneLevel(&parent, type, {5.0f, 6.0f, 0.0f}));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->gameObject()->Name(), type == ExpeditionType::Expedition
                                                    ? Ui::ExpeditionZoneLevelWidget
                                                    : Ui::EncounterZoneLevelWidget);
        // Both templates are loaded for either expedition type, the encounter one first; the type
        // decides just which of them is copied. BossFight takes the encounter template.
        ASSERT_EQ(assets.loads.size(), 2u);
        EXPECT_EQ(assets.loads[0].key, Ui::EncounterZoneLevelWidget);
        EXPECT_EQ(assets.loads[1].key, Ui::ExpeditionZoneLevelWidget);
        EXPECT_EQ(widget->rectTransform->AnchoredPosition(), engine::Vector2(5.0f, 6.0f));
    }
}

// Two unrelated dialog types, so a template that carries one can never satisfy a request for the
// other.
class ShopLikeDialog final : public Dialog {};
class OtherDialog final : public Dialog {};

TEST_F(UiFactoryTest, ACreatedDialogSitsAtItsParentsOriginUnopened) {
    assets.Holds<ShopLikeDialog>("ShopDialog");
    engine::RectTransform& parent = Parent();
    ShopLikeDialog* dialog = Finish(factory.CreateDialog<ShopLikeDialog>("ShopDialog", &parent));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->Parent(), &parent);
    // Zero goes in as the world position, which alone would leave the dialog off its parent's
    // origin, as the parent is shifted by 1000. The anchored check below shows that the dialog was
    // then moved onto it.
    EXPECT_EQ(assets.copies.back().placement.at, engine::Vector3::zero);
    EXPECT_EQ(Anchored(*dialog), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(assets.loads.back().category, "common");
}

// Runs four failures in turn: a cancelled load, a template with the wrong dialog, an unknown
// address and a destroyed parent. The first three share one parent, whose child count at the end
// shows whether any of them left a copy.
TEST_F(UiFactoryTest, FailedCreationsEndTheTaskAndLeaveNothingBehind) {
    assets.Holds<OtherDialog>("OtherDialog");
    assets.Holds<ShopLikeDialog>("ShopDialog");
    engine::RectTransform& parent = Parent();

    engine::CancellationTokenSource source;
    engine::Task<ShopLikeDialog*> cancelled =
        factory.CreateDialog<ShopLikeDialog>("ShopDialog", &parent, source.Token());
    // The caller's token reaches the load itself, unlike in the warm-up, where loads cannot be
    // cancelled.
    EXPECT_TRUE(assets.loads.back().cancellable);
    // Cancelled before any frame is stepped, so the load is still waiting and the task ends as
    // cancelled, not as faulted.
    source.Cancel();
    Settle(cancelled);
    EXPECT_TRUE(cancelled.IsCancelled());

    // This load succeeds. The dialog component is added by the fake's maker, so the mismatch can
    // be found only on the finished copy, which must then be removed for the final child count to
    // be 0.
    engine::Task<ShopLikeDialog*> wrong =
        factory.CreateDialog<ShopLikeDialog>("OtherDialog", &parent);
    Settle(wrong);
    EXPECT_THAT(FailureOf(wrong), ::testing::HasSubstr("\"OtherDialog\" holds no"));

    engine::Task<ShopLikeDialog*> missing =
        factory.CreateDialog<ShopLikeDialog>("Nowhere", &parent);
    Settle(missing);
    // The asset service's own message reaches the caller through the creation task.
    EXPECT_THAT(FailureOf(missing), ::testing::HasSubstr("No asset at \"Nowhere\""));

    assets.Holds<MapPlayerIcon>(std::string(Ui::MapPlayerIcon));
    // A separate parent, because this one is destroyed and the other must stay alive for the count
    // at the end.
    engine::RectTransform& doomed = scene.AddRect("Doomed");
    engine::Task<MapPlayerIcon*> orphan = factory.CreateMapPlayerIcon(&doomed, {});
    // Destroyed between the start of the load and its end, so the factory has to notice that the
    // parent is gone before it places a copy under it.
    doomed.gameObject()->Destroy();
    Settle(orphan);
    EXPECT_THAT(FailureOf(orphan), ::testing::HasSubstr("was destroyed while it loaded"));

    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace game::testing
