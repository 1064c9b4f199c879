/*
 * Exercises ZombieNestsChunkFactory against an in-memory asset source instead of real loading. The
 * fixture fills TemplateAssets with a template that has a chunk and one that has none. The factory
 * asks it for templates by address and category, and the copies it makes land in the fixture's
 * world. TemplateAssets notes the load requests and category clean-ups, so the tests can check
 * both the chunks returned and the traffic behind them. One test covers creation and release, the
 * other the faulted task for an address that cannot give a chunk.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "nests/NestsTypes.h"
#include "nests/generator/ZombieNestChunk.h"
#include "nests/generator/ZombieNestsChunkFactory.h"
#include "support/NoAssets.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

// A template whose root carries a nest chunk, or none when `withChunk` is false.
std::shared_ptr<const engine::Template> ChunkTemplate(const std::string& name, bool withChunk) {
    // Built on the first call and kept for the whole process, because the component specs hold
    // pointers into this registry and must not outlive it.
    static engine::TypeRegistry* types = [] {
        static engine::TypeRegistry registry;
        RegisterNestsTypes(registry);
        return &registry;
    }();
    engine::NodeSpec root;
    root.name = name;
    if (withChunk) {
        engine::ComponentSpec component;
        // The lookup is by name, so it relies on RegisterNestsTypes having filled the registry
        // above.
        component.type = types->Find("ZombieNestChunk");
        root.components.push_back(std::move(component));
    }
    return std::make_shared<engine::Template>(name, std::vector<engine::NodeSpec>{std::move(root)});
}

// Loads answer at once from the named templates; copies are made in the test's world.
class TemplateAssets final : public test_support::NoAssets {
public:
    explicit TemplateAssets(engine::World& world) : world_(world) {}

    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken) override {
        // Noted before the lookup, so an address that is not found still leaves its request
        // behind.
        requests.push_back(key + " in " + category);
        engine::LoadedAsset asset;
        // An unknown key still gives a finished task, but its asset keeps the default object and
        // type. "Unknown" in the failure test takes this path.
        const auto found = templates.find(key);
        if (found != templates.end()) {
            asset.object = std::const_pointer_cast<engine::Template>(found->second);
            asset.type = typeid(engine::Template);
        }
        return engine::Task<engine::LoadedAsset>::FromResult(asset);
    }
    void CleanUpCategory(const std::string& category) override { cleaned.push_back(category); }
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const Placement& placement) override {
        engine::GameObject* copy = world_.CreateGameObject(prefab.Source());
        // The copy gets its chunk by the template's name, not by its components: "NestChunk_A"
        // matches and "Plain" does not. A new template with a chunk needs "NestChunk" in its name
        // to behave alike here.
        if (prefab.Source().find("NestChunk") != std::string::npos) {
            copy->AddComponent<ZombieNestChunk>();
        }
        copy->transform()->SetParent(placement.parent, false);
        // Set after the parent, so the requested place is what the copy ends up with. A placement
        // without a position goes to zero.
        copy->transform()->SetPosition(placement.at.value_or(engine::Vector3::zero));
        return copy;
    }

    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
    std::vector<std::string> requests;
    std::vector<std::string> cleaned;

private:
    engine::World& world_;
};

class ZombieNestsChunkFactoryTest : public ::testing::Test {
protected:
    ZombieNestsChunkFactoryTest() {
        assets.templates["NestChunk_A"] = ChunkTemplate("NestChunk_A", true);
        assets.templates["Plain"] = ChunkTemplate("Plain", false);
    }
    // The body runs before the members are destroyed, so objects in the world go while the assets
    // and the factory still exist.
    ~ZombieNestsChunkFactoryTest() override { test_support::DestroyAllObjects(world); }

    engine::LogCapture log;
    engine::World world;
    // Keeps a reference to the world above, as the factory below does to the assets, so the
    // declaration order matters.
    TemplateAssets assets{world};
    ZombieNestsChunkFactory factory{assets};
};

TEST_F(ZombieNestsChunkFactoryTest, ChunksAreCreatedAtTheirPlaceUnderTheParentAndReleasedAfter) {
    engine::Transform& parent = *world.CreateGameObject("Chunks")->transform();
    const engine::Vector3 at{0.0F, 0.0F, 12.0F};
    ZombieNestChunk* first = factory.CreateChunk(at, "NestChunk_A", &parent).Result();
    // The same address and place again: the second call must give a copy of its own, not the first
    // chunk.
    ZombieNestChunk* second = factory.CreateChunk(at, "NestChunk_A", &parent).Result();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->Parent(), &parent);
    EXPECT_FLOAT_EQ(first->transform()->Position().z, 12.0F);
    EXPECT_EQ(assets.requests.front(), "NestChunk_A in ZombieNestsChunkFactory");
    factory.Dispose();
    // Comparing the whole list also proves that the category was cleaned exactly once.
    EXPECT_EQ(assets.cleaned, (std::vector<std::string>{"ZombieNestsChunkFactory"}));
}

TEST_F(ZombieNestsChunkFactoryTest, ATemplateMissingOrWithoutAChunkFailsNamingItsAddress) {
    // Two different failures: "Plain" loads but its copy has no chunk, while "Unknown" finds no
    // template.
    for (const char* address : {"Plain", "Unknown"}) {
        SCOPED_TRACE(address);
        const engine::Task<ZombieNestChunk*> created =
            factory.CreateChunk(engine::Vector3::zero, address, nullptr);
        // Runs the queued continuations, so that a fault raised in one has reached the task before
        // it is checked.
        engine::TaskScheduler::Current().RunContinuations();
        ASSERT_TRUE(created.IsFaulted());
        try {
            // The task stores an exception pointer, so the message can only be read by throwing it
            // again.
            std::rethrow_exception(created.Exception());
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(address), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
