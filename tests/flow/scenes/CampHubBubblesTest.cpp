#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/popups/SpeechBubble.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {
namespace {

// The camp's world-space layer hands out the shipped bubble from its floating-info pool.
class CampHubBubbles : public session_test::HubStage {
protected:
    WorldSpaceDialog& Layer() {
        auto* layer = SceneUi().GetDialog<WorldSpaceDialog>();
        if (layer == nullptr) {
            throw std::logic_error("the camp has no world-space dialog");
        }
        return *layer;
    }
};

TEST_F(CampHubBubbles, AKillCounterBubbleReadsItsCountOverTheObjectItFollows) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    PlacePlayer({-14.0F, 0.0F, 2.0F});
    auto* gate = Named<engine::Transform>("YardGate");
    ASSERT_NE(gate, nullptr);

    auto* bubble = dynamic_cast<SpeechBubble*>(Layer().DisplayBubble(1, 5, *gate));
    ASSERT_NE(bubble, nullptr);
    Frames(2);
    EXPECT_TRUE(bubble->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(bubble->CurrentType(), SpeechBubbleType::KillZombies);
    EXPECT_EQ(bubble->killsText->GetText(), "1/5");
    EXPECT_TRUE(bubble->killsObject->ActiveSelf());
    EXPECT_EQ(bubble->FollowTransform(), gate);
    const engine::Vector3 over = SceneUi().ConvertWorldToUISpace(gate->Position()).uiPosition;
    EXPECT_EQ(bubble->transform()->Position(), over);

    // A second bubble while the first shows is another copy; a stopped one is free again.
    ISpeechBubble* second = Layer().DisplayBubble("Hello", *gate);
    EXPECT_NE(second, bubble);
    bubble->Stop();
    EXPECT_EQ(Layer().DisplayBubble("Again", *gate), bubble);
}

// The bubble's lines are drawn over the world: the glyphs their font lacks (another script's)
// take the font's overlay material too, a frame after the bubble shows.
TEST_F(CampHubBubbles, ABubblesLinesDrawTheGlyphsTheirFontLacksOverTheWorldToo) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* gate = Named<engine::Transform>("YardGate");
    ASSERT_NE(gate, nullptr);

    auto* bubble = dynamic_cast<SpeechBubble*>(Layer().DisplayBubble("Hello", *gate));
    ASSERT_NE(bubble, nullptr);
    Frames(2);
    for (const engine::Text* line : {bubble->bubbleJustText.Get(), bubble->bubbleText.Get()}) {
        ASSERT_NE(line, nullptr);
        ASSERT_NE(line->font, nullptr) << line->Name();
        EXPECT_EQ(line->font->name, "Fonts/Main");
        ASSERT_NE(line->font->fallbackMaterial, nullptr) << line->Name();
        EXPECT_EQ(line->font->fallbackMaterial->Name(), "Fonts/MainOverlay");
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Font preset"));
}

TEST_F(CampHubBubbles, ALayerWithoutBubblesLogsItsNameAndShowsNone) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* gate = Named<engine::Transform>("YardGate");
    ASSERT_NE(gate, nullptr);
    auto* bare = session->World().CreateGameObject("BareLayer")->AddComponent<WorldSpaceDialog>();
    EXPECT_EQ(bare->DisplayBubble(1, 5, *gate), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BareLayer has no speech bubble"));
}

}  // namespace
}  // namespace game
