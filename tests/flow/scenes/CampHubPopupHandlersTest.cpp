/*
 * Adds one extra popup to a copy of the camp's scene data and checks what a press on its primary
 * button sets off. The fixture edits the copy first, then boots the hub from it. The test shows
 * the popup directly, raises the button's click, and expects the child effect switched on and
 * playing, one cinematic started and the popup hidden.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBridge.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"

namespace game {
namespace {

// A popup as a scene author places it, far from the camp's own: its click plays an effect
// that starts switched off and starts the garage door's cinematic. The bridge keeps the
// popup open on a click, so only the cinematic's handler hides it.
constexpr const char* kProbe = R"({"name": "PopupProbe", "id": "popupProbe",
  "transform": {"position": {"x": 60, "y": 0, "z": 60}},
  "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 4, "y": 3, "z": 4}}},
    {"type": "PlayerProximityTrigger", "id": "popupProbeTrigger"},
    {"type": "ModularPopupDisplay", "fields": {"followTarget": {"ref": "popupProbe"},
      "playerProximityTrigger": {"ref": "popupProbeTrigger"},
      "popupPrefab": "Prefabs/UI/Popups/DefaultBaseModularPopup"}},
    {"type": "ModularPopupBridge", "fields": {"hideOnPrimaryButtonClick": false}},
    {"type": "ModularPopupPlayEffect",
      "fields": {"effectsToPlayOnClick": [{"ref": "popupProbeEffect"}]}},
    {"type": "ModularPopupStartCinematic",
      "fields": {"cinematic": {"ref": "garageDoorCinematicPlayer"}}}],
  "children": [{"name": "ProbeEffect", "active": false,
    "components": [{"type": "ParticleSystem", "id": "popupProbeEffect"}]}]},)";

struct CampWithPopupProbe {
    CampWithPopupProbe() {
        // The probe's JSON ends in a comma, so it goes in ahead of the scene's first object; the
        // list must already hold one, or the comma would dangle and break the JSON.
        data.Edit("scenes/CampHub.json", "\"objects\": [", std::string("\"objects\": [") + kProbe);
    }
    config_test::DataCopy data;
};

// Base order matters: bases are built left to right, so the data copy exists and is edited before
// HubStage receives its root. With the two swapped, `data.Root()` would read an object that is not
// built yet.
class CampHubPopupHandlers : private CampWithPopupProbe, public session_test::HubStage {
protected:
    CampHubPopupHandlers() : HubStage(data.Root()) {}
};

TEST_F(CampHubPopupHandlers, APressPlaysTheEffectsAndStartsTheCinematicWithThePopupHidden) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* display = Named<ModularPopupDisplay>("PopupProbe");
    ASSERT_NE(display, nullptr);
    auto* popup = dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
    ASSERT_NE(popup, nullptr);
    auto* effect = Named<engine::ParticleSystem>("ProbeEffect");
    ASSERT_NE(effect, nullptr);
    ICinematicsService& cinematics = Project<ICinematicsService>();
    int started = 0;
    // The callback writes to `started` by reference, so the counter is declared first and outlives
    // the subscription.
    const engine::ScopedSubscription start(cinematics.OnCinematicStart(),
                                           [&started](Cinematic&) { ++started; });
    popup->Show();
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    // Checked before the press, so that an active effect afterwards can only come from the click.
    ASSERT_FALSE(effect->gameObject()->ActiveSelf());

    Button* primary = display->gameObject()->GetComponent<ModularPopupBridge>()->GetPrimaryButton();
    ASSERT_NE(primary, nullptr);
    primary->OnClick.Raise();
    EXPECT_TRUE(effect->gameObject()->ActiveSelf());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(cinematics.IsShowingCinematic());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "hidden as the cinematic starts";
}

}  // namespace
}  // namespace game
