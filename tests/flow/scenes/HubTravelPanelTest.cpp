#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "nests/ui/ExpandableZombieNestsButton.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/ShippedHubs.h"
#include "ui/hud/ExpandableTravelWidget.h"
#include "ui/hud/GameplayDialog.h"

// In every hub the HUD's travel panel, with the zombie nests open, stands in for the plain map
// button: the map button the player sees is the panel's, and the panel's nests entry opens the
// nests map there, as the scientist's grant at the airport promises.
namespace game {
namespace {

class HubTravelPanel : public session_test::HubStage,
                       public ::testing::WithParamInterface<session_test::ShippedHub> {
protected:
    GameplayDialog& Hud() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        if (hud == nullptr) {
            throw std::logic_error("the hub has no HUD");
        }
        return *hud;
    }
};

TEST_P(HubTravelPanel, StandsInForTheMapButtonAndItsNestsEntryOpensTheNestsMap) {
    ASSERT_NO_FATAL_FAILURE(StartPastTheLessons(GetParam().player));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), GetParam().scene);
    Frames(2);
    log.Clear();  // what the boot wrote

    GameplayDialog& hud = Hud();
    ASSERT_NE(hud.expeditionMapButton.Get(), nullptr);
    EXPECT_FALSE(hud.expeditionMapButton->ActiveInHierarchy()) << "the panel takes its place";
    auto* panel = hud.gameObject()->GetComponentInChildren<ExpandableTravelWidget>(false);
    ASSERT_NE(panel, nullptr) << "the travel panel shows";
    const auto shown = hud.gameObject()->GetComponentsInChildren<ExpeditionMapButton>(false);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(shown.front()->transform()->IsChildOf(*panel->transform()));

    auto* nests = panel->gameObject()->GetComponentInChildren<ExpandableZombieNestsButton>(false);
    ASSERT_NE(nests, nullptr) << "the panel's nests entry";
    nests->ForceClick();
    auto* map = SceneUi().GetDialog<ZombieNestsMapDialog>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(session->RunUntil([&] { return map->IsActive(); }, 120, kFrame))
        << "the nests map opens";
    EXPECT_EQ(test_support::ErrorLinesOf(log), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(ShippedHubs, HubTravelPanel,
                         ::testing::ValuesIn(session_test::ShippedHubs()), session_test::SceneOf);

}  // namespace
}  // namespace game
