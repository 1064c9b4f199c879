#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/FindTreasureObjective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"
#include "world/MetalDetectorWidget.h"
#include "world/treasure/TreasureHole.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kToolObjective = "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64";
// The camp's objectives between the tool upgrade and the hunt.
constexpr const char* kGatherWood = "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6";
constexpr const char* kBreakScrapCar = "d142e005-b0a6-4394-a99f-3cc34d3d2d11";
constexpr const char* kHoldYard = "d2698a0e-77d7-4504-b616-dd8727d606d2";
constexpr const char* kHunt = "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e";

// The camp's treasure hunt in the yard, dug out by the scene's own player from the holes'
// popups.
class CampHubTreasure : public session_test::HubStage {
protected:
    FindTreasureObjective* Hunt() { return Named<FindTreasureObjective>("TreasureHuntObjective"); }
    // The hunt current, its holes made and its detector on the HUD.
    FindTreasureObjective* RunningHunt() {
        FindTreasureObjective* hunt = Hunt();
        if (hunt == nullptr ||
            !session->RunUntil(
                [&] {
                    return Project<IObjectiveSystem>().GetCurrentObjective() == hunt &&
                           hunt->Widget() != nullptr &&
                           hunt->Treasures().size() == hunt->TreasureHoleSetups().size();
                },
                300, kFrame)) {
            return nullptr;
        }
        return hunt;
    }
    int Amount(const std::string& key) {
        const Resource* held = Project<IInventory>().GetResource(key);
        return held != nullptr ? held->Amount() : 0;
    }
    std::vector<int> Held() { return {Amount("Wood"), Amount("Metal"), Amount("currency_coins")}; }
    // Next to the hole the detector reads 1.0 and its popup opens; its button digs it, and the
    // hunt moves on once the dig's clip has ended.
    void DigNext(FindTreasureObjective& hunt) {
        const auto index = static_cast<std::size_t>(hunt.DugHoleIndex());
        ASSERT_LT(index, hunt.Treasures().size());
        TreasureHole* hole = hunt.Treasures()[index].Get();
        ASSERT_NE(hole, nullptr);
        ASSERT_TRUE(hole->gameObject()->ActiveSelf()) << "hole " << index << " is out";
        Stand(hole->transform()->Position() + engine::Vector3(1.0F, 0.0F, 0.0F));
        Frames(30);
        ASSERT_NE(hunt.Widget(), nullptr);
        EXPECT_EQ(hunt.Widget()->distanceText->GetText(), "1.0") << "hole " << index;
        EXPECT_NE(hunt.WavesVfx(), nullptr) << "the waves follow the player in the yard";
        auto* display = hole->GetComponent<ModularPopupDisplay>();
        ASSERT_NE(display, nullptr);
        auto* popup = dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
        ASSERT_TRUE(popup != nullptr && popup->gameObject()->ActiveSelf()) << "hole " << index;
        popup->PrimaryButton()->ForceClick();
        ASSERT_TRUE(session->RunUntil(
            [&] { return hunt.Completed() || hunt.DugHoleIndex() == static_cast<int>(index) + 1; },
            300, kFrame));
    }
    // Every drop of the digs so far collected, and a little more.
    void Collect(const std::vector<int>& expected) {
        ASSERT_TRUE(session->RunUntil([&] { return Held() == expected; }, 900, kFrame))
            << "Wood " << Amount("Wood") << ", Metal " << Amount("Metal") << ", coins "
            << Amount("currency_coins");
        Frames(60);
        EXPECT_EQ(Held(), expected) << "each drop once";
    }
    std::string Checkpoint(int hole) {
        return std::string("MetalDetector_") + kHunt + "_" +
               Hunt()->TreasureHoleSetups()[static_cast<std::size_t>(hole)].guid;
    }
    // The objects a tap at the middle of the element would hit, topmost first.
    std::vector<engine::GameObject*> HitsAtMiddleOf(const engine::Component& element) {
        std::vector<engine::GameObject*> hits;
        const auto* rect = element.GetComponent<engine::RectTransform>();
        const engine::EventSystem* events = engine::EventSystem::Current();
        if (rect == nullptr || events == nullptr) {
            ADD_FAILURE() << "no rectangle or no event system";
            return hits;
        }
        const auto corners = rect->GetWorldCorners();
        const engine::Canvas* canvas = engine::Canvas::NearestCanvas(*rect);
        const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(
            canvas != nullptr ? canvas->EventCamera() : nullptr, (corners[0] + corners[2]) * 0.5F);
        for (const engine::RaycastResult& hit : events->RaycastAll(point)) {
            hits.push_back(hit.gameObject.Get());
        }
        return hits;
    }
    bool ShownText(const std::string& text) {
        for (InfoText* info : session->World().FindObjectsOfType<InfoText>(false)) {
            if (info->text && info->text->GetText() == text) {
                return true;
            }
        }
        return false;
    }
};

// Past the tool upgrade the hunt is current with its detector in the HUD. Two holes dug drop
// 25 Wood (in drops of 10, 10 and 5) and 10 Metal; after a save pass and a reboot their
// checkpoints are kept, the hunt starts over and digging them again drops nothing; the third
// hole drops 50 coins, shows "Treasure found!" and completes the hunt, which puts the detector
// away and stays completed through the next reboot.
TEST_F(CampHubTreasure, TheYardsThreeHolesAreDugWithTheDetectorAndPayOutOncePerSave) {
    ASSERT_NO_FATAL_FAILURE(
        Boot({kDoorObjective, kToolObjective, kGatherWood, kBreakScrapCar, kHoldYard}));
    player->ToggleIndestructible(true);  // the yard's walker roams while the player digs
    FindTreasureObjective* hunt = RunningHunt();
    ASSERT_NE(hunt, nullptr);
    auto* gameplay = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(hunt->Widget()->transform()->Parent(), gameplay->transform());
    EXPECT_EQ(hunt->Widget()->bars.size(), 5U);
    std::vector<std::string> sources;
    const engine::ScopedSubscription granting(
        Project<IInventory>().OnResourceAddedWithSource(),
        [&](Resource& resource, int amount, std::string_view source) {
            sources.push_back(resource.Key() + " " + std::to_string(amount) + " " +
                              std::string(source));
        });
    const std::vector<int> start = Held();

    ASSERT_NO_FATAL_FAILURE(DigNext(*hunt));
    ASSERT_NO_FATAL_FAILURE(DigNext(*hunt));
    ASSERT_NO_FATAL_FAILURE(Collect({start[0] + 25, start[1] + 10, start[2]}));
    EXPECT_THAT(sources, ::testing::UnorderedElementsAre(
                             "Wood 10 metal_detector_find", "Wood 10 metal_detector_find",
                             "Wood 5 metal_detector_find", "Metal 10 metal_detector_find"));
    EXPECT_FALSE(hunt->Completed());

    ASSERT_NO_FATAL_FAILURE(Reboot());
    const std::string stored = session->Host().Settings().GetString(GameSaveDataV2::Type().Key());
    EXPECT_NE(stored.find(Checkpoint(0)), std::string::npos);
    EXPECT_NE(stored.find(Checkpoint(1)), std::string::npos);
    EXPECT_EQ(stored.find(Checkpoint(2)), std::string::npos);
    player->ToggleIndestructible(true);
    hunt = RunningHunt();
    ASSERT_NE(hunt, nullptr) << "the open hunt starts over after the reboot";
    EXPECT_EQ(hunt->DugHoleIndex(), 0);
    const std::vector<int> rebooted = Held();
    EXPECT_EQ(rebooted, std::vector<int>({start[0] + 25, start[1] + 10, start[2]}));

    ASSERT_NO_FATAL_FAILURE(DigNext(*hunt));
    ASSERT_NO_FATAL_FAILURE(DigNext(*hunt));
    Frames(120);
    EXPECT_EQ(Held(), rebooted) << "dug again, nothing dropped";
    engine::GameObject* widget = hunt->Widget()->gameObject();
    ASSERT_NO_FATAL_FAILURE(DigNext(*hunt));
    EXPECT_TRUE(hunt->Completed());
    EXPECT_TRUE(ShownText("Treasure found!"));
    EXPECT_EQ(hunt->Widget(), nullptr);
    EXPECT_FALSE(widget->ActiveSelf()) << "back in the widget pool";
    EXPECT_EQ(hunt->WavesVfx(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Collect({rebooted[0], rebooted[1], rebooted[2] + 50}));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_NE(Hunt(), nullptr);
    EXPECT_TRUE(Hunt()->Completed());
    EXPECT_THAT(Project<ISaveDataService>()
                    .LoadData<GameSaveDataV2>()
                    ->mapsData.At(MapType::CampHub)
                    .completedObjectives,
                ::testing::Contains(kHunt));
    for (int hole = 0; hole < 3; ++hole) {
        EXPECT_TRUE(Project<ICheckpointService>().IsCheckpointCompleted(Checkpoint(hole)));
    }
    EXPECT_EQ(Held(), std::vector<int>({rebooted[0], rebooted[1], rebooted[2] + 50}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "FindTreasureObjective"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "TreasureHole"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "MetalDetectorWidget"));
}

// The detector and a hole's popup only display, but for the dig button: a tap on the
// detector's distance or its lit bars, or on the popup's title or icon, goes through them to
// what lies below (the popup's button, the joystick's area).
TEST_F(CampHubTreasure, OnlyTheDigButtonOfTheDetectorAndThePopupCatchesATap) {
    ASSERT_NO_FATAL_FAILURE(
        Boot({kDoorObjective, kToolObjective, kGatherWood, kBreakScrapCar, kHoldYard}));
    player->ToggleIndestructible(true);
    FindTreasureObjective* hunt = RunningHunt();
    ASSERT_NE(hunt, nullptr);
    TreasureHole* hole = hunt->Treasures()[0].Get();
    ASSERT_NE(hole, nullptr);
    Stand(hole->transform()->Position() + engine::Vector3(1.0F, 0.0F, 0.0F));
    Frames(30);
    MetalDetectorWidget* detector = hunt->Widget();
    ASSERT_NE(detector, nullptr);
    auto* popup = dynamic_cast<DefaultBaseModularPopup*>(
        hole->GetComponent<ModularPopupDisplay>()->ModularPopup());
    ASSERT_TRUE(popup != nullptr && popup->gameObject()->ActiveSelf());

    std::vector<const engine::Component*> shown = {
        detector->distanceText.Get(), popup->titleText.Get(), popup->primaryIcon.Get()};
    for (const auto& bar : detector->bars) {
        ASSERT_TRUE(bar->gameObject()->ActiveSelf()) << "every bar lit next to the hole";
        shown.push_back(bar.Get());
    }
    for (const engine::Component* element : shown) {
        ASSERT_NE(element, nullptr);
        SCOPED_TRACE(element->gameObject()->Name());
        const std::vector<engine::GameObject*> hits = HitsAtMiddleOf(*element);
        EXPECT_THAT(hits, ::testing::Not(::testing::Contains(element->gameObject())));
        EXPECT_FALSE(hits.empty()) << "the joystick's area lies below everything";
    }
    const std::vector<engine::GameObject*> onButton = HitsAtMiddleOf(*popup->PrimaryButton());
    EXPECT_THAT(onButton, ::testing::Contains(popup->PrimaryButton()->gameObject()));
}

}  // namespace
}  // namespace game
