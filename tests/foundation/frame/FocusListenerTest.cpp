/*
 * Checks that FocusListener passes the application's focus and quit signals on to its static
 * events only while such a component lives. The handlers are attached before the component exists,
 * so silence after Destroy comes from the missing component and not from a missing handler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Application.h"
#include "foundation/frame/FocusListener.h"

namespace game {
namespace {

using ::testing::ElementsAre;

TEST(FocusListener, RelaysFocusAndQuitWhileAListenerExists) {
    engine::Application::ResetForTests();
    std::vector<std::string> heard;
    // The subscriptions are declared after the vector they write to, so they end before it does.
    engine::ScopedSubscription focus(FocusListener::OnApplicationFocused(), [&](bool focused) {
        heard.push_back(focused ? "focused" : "unfocused");
    });
    engine::ScopedSubscription quit(FocusListener::OnApplicationQuitEvent(),
                                    [&] { heard.push_back("quit"); });
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("listener");
    object->AddComponent<FocusListener>();

    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    object->Destroy();
    engine::Application::SetFocused(false);
    engine::Application::Quit();
    EXPECT_THAT(heard, ElementsAre("unfocused", "focused"));
    engine::Application::ResetForTests();
}

}  // namespace
}  // namespace game
