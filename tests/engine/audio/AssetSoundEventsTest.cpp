/*
 * Plays sound events that live as JSON files behind an asset catalog, and separately checks that
 * an audio listener takes over the position of the transform it follows. The sound path runs from
 * a library key through the asset-backed event source to the registry, which finds the entry by
 * address or guid. The audio clock is shared by the whole process, so it is reset before any end
 * time is read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AssetSoundEvents.h"
#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tests/engine/assets/AssetTestData.h"
#include "tests/engine/scene/Recorder.h"

namespace engine {
namespace {

TEST(AssetSoundEventsTest, TheLibraryPlaysEventsOfTheCatalogByAddressOrGuid) {
    LogCapture logs;
    AudioClock::ResetForTests();
    assets_test::DataFolder data;
    data.Write("catalog.json", R"({"assets": [
        {"address": "uiCount", "guid": "0b6c2a3e-54f1-4d0e-9a51-2f1d3c7b9e10",
         "type": "SoundEvent", "path": "sounds/uiCount.json"}]})");
    data.Write("sounds/uiCount.json",
               R"({"clip": {"name": "tick", "samples": 4800, "frequency": 48000}})");
    TypeRegistry types;
    types.Register<SoundEvent>("SoundEvent");
    AssetRegistry assets(data.Root(), "catalog.json", &types);
    ASSERT_TRUE(assets.Initialize());
    AssetSoundEvents events(assets);
    SoundEventLibrary library(events);

    EXPECT_NE(library.Play2D("uiCount"), 0);
    EXPECT_NE(library.Play2D("0b6c2a3e-54f1-4d0e-9a51-2f1d3c7b9e10"), 0);
    // Address and guid lead to one entry, so two plays cost a single load.
    EXPECT_EQ(assets.LoadCount("uiCount"), 1);
    EXPECT_EQ(library.Play2D("uiSpawn"), 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no sound event \"uiSpawn\""));
    // 4800 samples at 48000 per second last 0.1 s, counted from a clock at zero.
    EXPECT_NEAR(*library.Playing().front().endTime, 0.1, 1e-9);
}

TEST(AudioListenerTest, FollowsItsTargetAfterEveryUpdate) {
    World world;
    auto* listener = world.CreateGameObject("listener")->AddComponent<AudioListener>();
    Transform* camera = world.CreateGameObject("camera")->transform();
    listener->SetFollow(Ref<Transform>(camera));
    camera->SetPosition({3.0f, 10.0f, -4.0f});
    testing::StepWorld(world);
    EXPECT_EQ(listener->transform()->Position(), Vector3(3.0f, 10.0f, -4.0f));
}

}  // namespace
}  // namespace engine
