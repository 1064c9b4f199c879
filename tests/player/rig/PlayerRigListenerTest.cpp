/*
 * Drives an avatar's rig listener through the events of a fake rig service and checks which parts
 * end up worn. The fixture gives the avatar two model parts and a bone, initializes its rig, then
 * constructs the listener and re-enables the avatar. Requests for the full part list stay
 * unanswered until a test completes them through Hand, so answers can arrive out of order. Part
 * objects carry their template's name, and Worn reads that name back from the rig to show which
 * template won a slot.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "player/rig/ArmaturePart.h"
#include "player/rig/IRigFactory.h"
#include "player/rig/PlayerRigListener.h"
#include "player/rig/Rig.h"
#include "player/rig/RigPart.h"
#include "tests/player/core/CoreDoubles.h"

namespace game {
namespace {

using PartsSource = engine::TaskCompletionSource<std::vector<RigPartTemplate>>;

// A rig service whose full part lists arrive when the test hands them over, in any order.
class HeldBackRig : public core_test::FakeRig {
public:
    // Each call adds one source to the list, so its size counts the rebuilds asked for and an
    // index picks the one to answer.
    engine::Task<std::vector<RigPartTemplate>> GetRigParts() override {
        return asked.emplace_back().GetTask();
    }
    // Appending to a deque keeps references to its elements valid, so a source being completed
    // survives a further request made meanwhile.
    std::deque<PartsSource> asked;
};

class CoreWithHeldBackRig : public core_test::FakePlayerCore {
public:
    IPlayerRigService& Rig() override { return heldBack; }
    HeldBackRig heldBack;
};

// Part objects named after their templates, shirts unless named "Gloves"; "Bare" ones lack a
// mesh.
class NamedParts : public IRigFactory {
public:
    explicit NamedParts(engine::World& world) : world_(world) {}
    RigPart* Create(const engine::Template& part) override {
        engine::GameObject* object = world_.CreateGameObject(part.Source());
        if (part.Source().find("Bare") == std::string::npos) {
            object->AddComponent<engine::SkinnedMeshRenderer>();
        }
        auto* created = object->AddComponent<RigPart>();
        // "ToxicGloves" goes to the gloves slot; a name without "Gloves", such as "ToxicShirt",
        // falls through to the shirt slot.
        created->itemType =
            part.Source().find("Gloves") != std::string::npos ? ItemType::Gloves : ItemType::Shirt;
        return created;
    }

private:
    engine::World& world_;
};

class PlayerRigListenerTest : public ::testing::Test {
protected:
    PlayerRigListenerTest() {
        engine::GameObject* avatar = world.CreateGameObject("Avatar");
        for (const char* slot : {"ModelShirt", "ModelGloves"}) {
            engine::GameObject* part = world.CreateGameObject(slot, *avatar->transform());
            part->AddComponent<engine::SkinnedMeshRenderer>();
            part->AddComponent<RigPart>()->itemType =
                std::string(slot) == "ModelShirt" ? ItemType::Shirt : ItemType::Gloves;
        }
        // One bone is enough for Initialize to succeed; an avatar without armature parts is
        // refused, as RigTest checks.
        world.CreateGameObject("Hips", *avatar->transform())->AddComponent<ArmaturePart>()->typeId =
            ArmaturePartTypeId::Hips;
        rig = avatar->AddComponent<Rig>();
        rig->Initialize();
        listener = avatar->AddComponent<PlayerRigListener>();
        listener->Construct(factory, core);
        // Switching the avatar off and on runs the enabling step with the factory and core already
        // in place. It must follow Construct, and the first test counts on it to leave exactly one
        // request for parts.
        avatar->SetActive(false);
        avatar->SetActive(true);
    }
    // The scheduler is reached through a shared accessor, so work left in it could run after this
    // test's world and core are gone.
    ~PlayerRigListenerTest() override { engine::TaskScheduler::Current().Reset(); }

    static RigPartTemplate Part(const std::string& name) {
        return std::make_shared<engine::Template>(name, std::vector<engine::NodeSpec>{});
    }
    std::string Worn(ItemType slot) const {
        const RigPart* part = rig->GetRigPart(slot);
        return part != nullptr ? part->gameObject()->Name() : "nothing";
    }
    // Setting the result may leave the waiting code queued, so an update phase is run before the
    // caller looks at the rig.
    void Hand(PartsSource& source, std::vector<RigPartTemplate> parts) {
        source.TrySetResult(std::move(parts));
        engine::TaskScheduler::Current().RunUpdatePhase();
    }

    // Declared before the factory, which keeps a reference to it and must be destroyed first.
    engine::World world;
    CoreWithHeldBackRig core;
    NamedParts factory{world};
    Rig* rig = nullptr;
    PlayerRigListener* listener = nullptr;
};

TEST_F(PlayerRigListenerTest, ARebuildThatArrivesAfterANewerOneIsDropped) {
    ASSERT_EQ(core.heldBack.asked.size(), 1U) << "enabling rebuilds";
    core.heldBack.OnRigRefreshRequested().Raise();
    ASSERT_EQ(core.heldBack.asked.size(), 2U);
    Hand(core.heldBack.asked[1], {Part("ToxicShirt"), Part("ToxicGloves")});
    // The request made on enabling is answered last and with a shirt alone. Were it applied, the
    // shirt slot would read "ScoutShirt" instead of keeping the newer answer.
    Hand(core.heldBack.asked[0], {Part("ScoutShirt")});
    EXPECT_EQ(Worn(ItemType::Shirt), "ToxicShirt");
    EXPECT_EQ(Worn(ItemType::Gloves), "ToxicGloves");
}

TEST_F(PlayerRigListenerTest, OnePartIsPutOnAndARefusedOneIsLoggedRemovedAndLeavesTheSlot) {
    engine::LogCapture log;
    core.heldBack.OnRigPartChangeRequested().Raise(Part("WorkGloves"));
    EXPECT_EQ(Worn(ItemType::Gloves), "WorkGloves");
    EXPECT_EQ(Worn(ItemType::Shirt), "ModelShirt");
    // The factory gives this part no mesh, so the rig refuses it after its object has already been
    // created. The listener therefore has an object to remove as well as an error to log.
    core.heldBack.OnRigPartChangeRequested().Raise(Part("BareShirt"));
    EXPECT_EQ(Worn(ItemType::Shirt), "ModelShirt");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "No SkinnedMeshRenderer found on \"BareShirt\""));
    bool bareLeft = false;
    // The whole world is searched, not just the avatar, because the factory creates parts without
    // a parent and a leftover would not be found under the rig.
    for (RigPart* part : world.FindObjectsOfType<RigPart>(true)) {
        bareLeft = bareLeft || part->gameObject()->Name() == "BareShirt";
    }
    EXPECT_FALSE(bareLeft);
}

TEST_F(PlayerRigListenerTest, ADisabledAvatarNoLongerFollowsPartRequests) {
    listener->gameObject()->SetActive(false);
    // The previous test sees a part change right after Raise, without running the scheduler, so an
    // unchanged slot here means the request was not followed.
    core.heldBack.OnRigPartChangeRequested().Raise(Part("WorkGloves"));
    EXPECT_EQ(Worn(ItemType::Gloves), "ModelGloves");
}

}  // namespace
}  // namespace game
