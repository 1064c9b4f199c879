/*
 * Switches on an idle-zombie area once without clips and once without a source template, and
 * checks that it creates no sources and logs a single warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audiofx/audio/AudioRigSupport.h"
#include "audiofx/audio/ZombieIdleSound.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "support/NoAssets.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

// An idle-zombie area that has nothing to play starts no source and says so once.
TEST(ZombieIdleSoundTest, WithoutClipsOrASourceTemplateNoSourceStartsAndOneWarningNamesTheArea) {
    struct Case {
        const char* what;
        bool withTemplate;
        std::vector<std::string> clips;
    };
    // Each case lacks just one of the two needs, so either gap alone must stop the area.
    for (const Case& c : {Case{"no clips", true, {}}, Case{"no template", false, {"Groan"}}}) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        engine::World world;
        test_music::AudioRig rig{world};
        test_support::NoAssets assets;
        // The rig's table is copied so that only the clips differ.
        auto table = std::make_shared<Events>(rig.sounds->Events());
        table->idleZombieClips = c.clips;
        rig.sounds->events = engine::AssetRef<Events>("Events", table);
        if (c.withTemplate) {
            engine::GameObject* source = world.CreateGameObject("IdleZombieSource");
            rig.sounds->templateSourceForIdleZombies = source->AddComponent<engine::AudioSource>();
        }
        engine::GameObject* area = world.CreateGameObject("Graveyard");
        // The area stays inactive until its positions and services are set, so it starts with
        // everything in place.
        area->SetActive(false);
        auto* idle = area->AddComponent<ZombieIdleSound>();
        idle->zombieSoundPositions = {{1, 0, 0}, {0, 0, 2}, {-3, 0, 0}};
        idle->Construct(*rig.sounds, assets);
        area->SetActive(true);

        EXPECT_TRUE(idle->Sources().empty());
        EXPECT_EQ(area->transform()->ChildCount(), 0);
        // Three positions still give one warning for the area.
        EXPECT_EQ(log.Count("Graveyard: no idle-zombie source or clips"), 1);
        // The rig and the assets are destroyed before the world, so the objects that refer to them
        // must go first.
        test_support::DestroyAllObjects(world);
    }
}

}  // namespace
}  // namespace game
