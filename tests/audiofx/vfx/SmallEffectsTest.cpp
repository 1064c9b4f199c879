/*
 * Checks a set of small visual components, each on its own in a bare world: shadow, shader
 * animation, horde textures, shared seeds, flash, animation events, preview texture, rotation and
 * tint. Most results are read back from where the component writes them, such as a renderer's
 * property block or the main settings of a particle system. Several tests set the time scale to
 * zero to show that an effect runs on real time. Tweens, time and random numbers are global, so
 * the fixture seeds or clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audiofx/vfx/FlashComponent.h"
#include "audiofx/vfx/HordeAnimationManager.h"
#include "audiofx/vfx/ParticleController.h"
#include "audiofx/vfx/ParticlePlayers.h"
#include "audiofx/vfx/ParticlesAnimationEvent.h"
#include "audiofx/vfx/ShaderAnimation.h"
#include "audiofx/vfx/TransformEffects.h"
#include "audiofx/vfx/UnscaledPlayers.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"

namespace game {
namespace {

// Gives -1 when the block holds no such value. The values written in these tests are zero or more,
// so -1 can only mean that nothing was set.
float BlockFloat(const engine::Renderer& renderer, const char* name) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetFloat(name).value_or(-1.0f);
}

// Records the named messages it is sent.
class MessageProbe : public engine::Component, public engine::IAnimationEventReceiver {
public:
    // Every message is recorded, but only the expected one is reported as handled.
    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        heard.push_back(event.functionName);
        return event.functionName == "OpenGate";
    }
    std::vector<std::string> heard;
};

class SmallEffectsTest : public ::testing::Test {
protected:
    SmallEffectsTest() {
        engine::Time::ResetForTests();
        engine::Random::InitState(11);
    }
    ~SmallEffectsTest() override {
        // Tweens live in a global manager; they are ended before the world and the renderers they
        // may write to are destroyed.
        engine::TweenManager::Current().KillAll();
        engine::Time::ResetForTests();
    }
    engine::ParticleSystem* System(const char* name) {
        return world.CreateGameObject(name)->AddComponent<engine::ParticleSystem>();
    }

    engine::LogCapture log;
    engine::World world;
    engine::FrameLoop loop{world};
};

TEST_F(SmallEffectsTest, AFakeShadowKeepsToTheGroundAndShrinksAboveItsHeight) {
    engine::Transform* rock = world.CreateGameObject("Grenade")->transform();
    auto* shadow = world.CreateGameObject("Shadow")->AddComponent<FakeShadow>();
    shadow->trackedTransform = rock;
    struct Case {
        float height;
        float scale;
    };
    // Full size at 2, half at 4.5 and nothing at 6. The height of 9 shows that the scale is held
    // at zero and does not turn negative.
    for (const Case& c : {Case{2.0f, 1.0f}, Case{4.5f, 0.5f}, Case{6.0f, 0.0f}, Case{9.0f, 0.0f}}) {
        rock->SetPosition({2.0f, c.height, -3.0f});
        loop.Step(0.02f);
        EXPECT_FLOAT_EQ(shadow->transform()->LocalScale().x, c.scale) << c.height;
        // The shadow takes x and z from the object it follows but stays at a height of 0.1,
        // however high that object is.
        EXPECT_EQ(shadow->transform()->Position(), engine::Vector3(2.0f, 0.1f, -3.0f));
    }
}

TEST_F(SmallEffectsTest, AShaderAnimationFollowsItsCurveOnlyInsideItsWindow) {
    engine::GameObject* effect = world.CreateGameObject("Effect");
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    auto* renderer = effect->AddComponent<engine::ParticleSystemRenderer>();
    auto* controller = effect->AddComponent<ParticleController>();
    auto* animation = effect->AddComponent<ShaderAnimation>();
    // The window opens after the delay of 0.5 s and lasts 1 s, so it runs from 0.5 to 1.5 s.
    // Inside it the straight curve leads from 2 to 4.
    ShaderProperty glow;
    glow.property = "_Glow";
    glow.animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    glow.startValue = 2.0f;
    glow.endValue = 4.0f;
    glow.length = 1.0f;
    glow.delay = 0.5f;
    glow.selected = true;
    ShaderProperty idle = glow;
    idle.property = "_Idle";
    idle.selected = false;
    animation->shaderProperties = {glow, idle};
    // The animation was added before its entries were filled in; switching the object off and on
    // enables it again with them in place.
    effect->SetActive(false);
    effect->SetActive(true);
    system->Play();

    struct Case {
        float timeLapsed;
        float value;
    };
    // At 0.2 s the window is not open and nothing is written. At 1.0 s the curve is halfway, (1.0
    // - 0.5) / 1 = 0.5, which gives 2 + 0.5 * 2 = 3. At 2.0 s the window is over and the last
    // value written stays; it does not jump to the end value.
    for (const Case& c : {Case{0.2f, -1.0f}, Case{1.0f, 3.0f}, Case{2.0f, 3.0f}}) {
        // The time is set by hand, since the animation reads it from the controller and not from
        // the frame clock.
        controller->timeLapsed = c.timeLapsed;
        loop.Step(0.01f);
        EXPECT_FLOAT_EQ(BlockFloat(*renderer, "_Glow"), c.value) << c.timeLapsed;
    }
    EXPECT_EQ(BlockFloat(*renderer, "_Idle"), -1.0f) << "unselected entries never move";

    animation->Stop();
    EXPECT_EQ(BlockFloat(*renderer, "_Glow"), -1.0f) << "the material's own value is back";
}

TEST_F(SmallEffectsTest, AShaderAnimationWithoutControllerDoesNothing) {
    engine::GameObject* loose = world.CreateGameObject("Loose");
    loose->AddComponent<engine::ParticleSystem>()->Play();
    auto* animation = loose->AddComponent<ShaderAnimation>();
    animation->shaderProperties = {ShaderProperty{"_Glow", "", {}, 0, 1, 1, 0, true}};
    loop.RunFrames(3, 0.1f);
    animation->Stop();
    // A missing controller is a quiet case: neither the frames nor Stop may log anything.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SmallEffectsTest, AVariationWithTwoTexturesAlternatesThemAcrossItsRenderers) {
    auto* horde = world.CreateGameObject("Horde");
    ZombieVariation variation;
    variation.variationName = "Walkers";
    for (const char* name : {"skinA", "skinB"}) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = name;
        variation.textures.emplace_back(name, texture);
    }
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < 6; ++i) {
        renderers.push_back(world.CreateGameObject("Zombie", *horde->transform())
                                ->AddComponent<engine::MeshRenderer>());
        variation.meshRenderers.emplace_back(renderers.back());
    }
    {
        // The inner block ends the guard right after the variations are assigned, so the manager
        // wakes with them set. The checks below run without a single frame, so the work must be
        // done by then.
        auto dormant = world.Dormant();
        horde->AddComponent<HordeAnimationManager>()->zombieVariations = {variation};
    }

    // Empty at first, so the first renderer passes with either skin. From then on each must differ
    // from the one before, which with two textures means strict alternation.
    std::string previous;
    for (const engine::MeshRenderer* renderer : renderers) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        ASSERT_NE(block.GetTexture("_MainTex"), nullptr);
        const std::string name = block.GetTexture("_MainTex")->name;
        EXPECT_NE(name, previous);
        previous = name;
        // The fallback of -1 lies outside the range checked below, so an offset that was never
        // written fails.
        const float offset = block.GetFloat("_AnimationOffset").value_or(-1.0f);
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 10.0f);
    }
}

TEST_F(SmallEffectsTest, AVariationWithRenderersButNoTextureLogsItsNameAndTouchesNothing) {
    ZombieVariation variation;
    variation.variationName = "Runners";
    auto* renderer = world.CreateGameObject("Zombie")->AddComponent<engine::MeshRenderer>();
    variation.meshRenderers.emplace_back(renderer);
    // Called directly, without a manager. With no texture to give out it logs the variation's name
    // and leaves before it writes an offset.
    variation.Setup();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Runners"));
    EXPECT_EQ(BlockFloat(*renderer, "_AnimationOffset"), -1.0f);
}

TEST_F(SmallEffectsTest, EverySystemOfAHolderGetsTheHoldersOneSeed) {
    engine::GameObject* root = world.CreateGameObject("Merge");
    root->AddComponent<engine::ParticleSystem>();
    auto* player = root->AddComponent<SameRandomSeedParticle>();
    std::vector<std::vector<engine::ParticleSystem*>> holders(2);
    for (auto& holder : holders) {
        ParticleHolders entry;
        for (int i = 0; i < 3; ++i) {
            holder.push_back(System("Sparkle"));
            entry.particleSystems.emplace_back(holder.back());
        }
        player->particleholders.push_back(entry);
    }
    // Several plays are tried because the seeds are random. Only the systems within one holder
    // must agree; two holders may or may not differ, and nothing is asked of that.
    for (int round = 0; round < 5; ++round) {
        player->Play();
        for (const auto& holder : holders) {
            const std::uint32_t seed = holder[0]->Main().seed;
            EXPECT_LT(seed, 1000u);
            for (const engine::ParticleSystem* system : holder) {
                EXPECT_EQ(system->Main().seed, seed);
            }
        }
    }
    // The system on the player's own object is in no holder, yet Play starts it as well.
    EXPECT_TRUE(root->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(SmallEffectsTest, AFlashFallsFromNineTenthsToZeroInAThirdOfASecondOfRealTime) {
    auto* renderer = world.CreateGameObject("Preview")->AddComponent<engine::MeshRenderer>();
    auto* flash = world.CreateGameObject("Flash")->AddComponent<FlashComponent>();
    // Game time stands still, so any fall of the flash must come from real time.
    engine::Time::SetTimeScale(0.0f);
    flash->Flash({renderer});
    loop.Step(0.05f);
    const float early = BlockFloat(*renderer, "_Flash");
    EXPECT_GT(early, 0.0f);
    EXPECT_LE(early, 0.9f);
    // With the first step this makes 0.35 s, just past a third of a second, so the value has
    // reached exactly zero.
    loop.RunFrames(6, 0.05f);
    EXPECT_FLOAT_EQ(BlockFloat(*renderer, "_Flash"), 0.0f);
}

TEST_F(SmallEffectsTest, ASharedEventNameRunsEveryEntryAndAnUnknownOneNothing) {
    auto* events = world.CreateGameObject("Model")->AddComponent<ParticlesAnimationEvent>();
    engine::ParticleSystem* left = System("Left");
    engine::ParticleSystem* right = System("Right");
    auto* probe = world.CreateGameObject("Gate")->AddComponent<MessageProbe>();
    CustomAnimationEvent first;
    first.name = "Burst";
    first.particleSystem = left;
    // Copied from the first entry, so both answer to the same name; only this one also has an
    // object to send a message to.
    CustomAnimationEvent second = first;
    second.particleSystem = right;
    second.codeObject = probe->gameObject();
    second.methodName = "OpenGate";
    events->customEvents = {first, second};

    engine::AnimationEvent other;
    other.functionName = ParticlesAnimationEvent::kPlayCustomEvent;
    other.text = "Smoke";
    // The function is the right one but no entry has this name, so nothing starts and no message
    // is sent.
    events->OnAnimationEvent(other);
    EXPECT_FALSE(left->IsPlaying());
    EXPECT_TRUE(probe->heard.empty());

    engine::AnimationEvent burst = other;
    burst.text = "Burst";
    EXPECT_TRUE(events->OnAnimationEvent(burst));
    EXPECT_TRUE(left->IsPlaying());
    EXPECT_TRUE(right->IsPlaying());
    // Heard once, although two entries ran, because the first has no object to call.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"OpenGate"}));

    // A force stop clears what play started.
    events->customEvents[0].play = false;
    events->customEvents[0].forceStop = true;
    // The second entry still has its play flag and runs again under the same name, so only the
    // left system is checked.
    events->PlayCustomEvent("Burst");
    EXPECT_FALSE(left->IsPlaying());
}

TEST_F(SmallEffectsTest, EachEnablingShowsTheCameraInANewTextureThatDisablingReleases) {
    auto* camera = world.CreateGameObject("PreviewCamera")->AddComponent<engine::Camera>();
    engine::GameObject* screen = world.CreateGameObject("Preview");
    auto* image = screen->AddComponent<engine::RawImage>();
    image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The setter is added and filled in while the object is off, so that the first enabling finds
    // the camera and the size.
    screen->SetActive(false);
    auto* setter = screen->AddComponent<RenderTextureSetter>();
    setter->renderingCamera = camera;
    setter->textureWidth = 512;
    setter->textureHeight = 256;

    screen->SetActive(true);
    // Holding the texture keeps the object alive after its release. Its state can then still be
    // asked, and its address cannot be reused by the next texture, which makes the last comparison
    // meaningful.
    const std::shared_ptr<const engine::RenderTexture> first = image->GetRenderTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "CustomRenderTexture 512x256");
    EXPECT_TRUE(first->IsCreated());
    // The image starts out black and fully transparent; showing the camera has to turn it white,
    // or the picture would stay invisible.
    EXPECT_EQ(image->GetColor(), engine::Color::white);

    screen->SetActive(false);
    EXPECT_FALSE(first->IsCreated());
    screen->SetActive(true);
    EXPECT_NE(image->GetRenderTexture(), first);
}

TEST_F(SmallEffectsTest, AConstantRotationTurnsOnRealTimeAndATintReachesEveryHolder) {
    auto* spinner = world.CreateGameObject("Coin")->AddComponent<ConstantRotation>();
    spinner->rotationSpeed = {0.0f, 90.0f, 0.0f};
    engine::Time::SetTimeScale(0.0f);
    loop.RunFrames(10, 0.1f);
    // Ten frames of 0.1 s at 90 degrees a second make a quarter turn, although the time scale is
    // zero.
    EXPECT_NEAR(spinner->transform()->EulerAngles().y, 90.0f, 0.01f);

    engine::GameObject* root = world.CreateGameObject("Upgrade");
    root->AddComponent<engine::ParticleSystem>();
    auto* tint = root->AddComponent<ColorParticle>();
    engine::ParticleSystem* glow = System("Glow");
    tint->colorHolders = {ColorHolders{glow, engine::Color{1.0f, 0.0f, 0.0f, 1.0f}}};
    // Without an argument each holder gets its own stored colour; a colour passed in takes its
    // place for that play.
    tint->Play();
    EXPECT_EQ(glow->Main().startColor, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    tint->Play(engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(glow->Main().startColor, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(root->GetComponent<engine::ParticleSystem>()->IsPlaying());
    // Clearing as well as stopping leaves no particles to wait for, so the system counts as
    // stopped at once.
    tint->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace game
