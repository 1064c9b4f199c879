/*
 * Builds goo puddles around real barrels and checks when the goo dissolves, when its visual is
 * destroyed or hidden, and when the light goes out. MakePuddle assembles the object tree and
 * leaves the animator, renderer and light in fixture fields for the assertions. Two paths are
 * covered: barrels broken by hits during play, and the explicit build check that drops barrels
 * already gone. The goo's state is read back from the renderer's property block.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "nests/gameplay/ZombieNestGooPuddle.h"
#include "nests/gameplay/ZombieNestGooPuddleAnimator.h"
#include "nests/gameplay/ZombieNestRegularBarrel.h"
#include "tests/nests/gameplay/BarrelFixture.h"
#include "world/lights/LightSource.h"

namespace game::nestplay_test {

// A puddle with one goo mesh (no projector) and one lit light around the barrels given.
class ZombieNestGooPuddles : public BarrelFixture {
protected:
    // The fixture fields point at the puddle made last. Without an animator, animator and goo are
    // not assigned, so GooProperty must not be called after such a puddle alone.
    ZombieNestGooPuddle& MakePuddle(const std::vector<ZombieNestBarrelBase*>& barrels,
                                    bool withAnimator = true) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Puddle");
        ZombieNestGooPuddle* puddle = nullptr;
        {
            // Keeps the new components dormant until the block closes, so the puddle has its
            // barrels, animator, lights and injected dependencies before it wakes.
            auto dormant = scene.GetWorld().Dormant();
            puddle = object->AddComponent<ZombieNestGooPuddle>();
            for (ZombieNestBarrelBase* barrel : barrels) {
                puddle->barrelsInPuddle.emplace_back(barrel);
            }
            if (withAnimator) {
                engine::GameObject* visual = scene.GetWorld().CreateGameObject("Goo");
                visual->transform()->SetParent(object->transform());
                animator = visual->AddComponent<ZombieNestGooPuddleAnimator>();
                engine::GameObject* mesh = scene.GetWorld().CreateGameObject("GooMesh");
                mesh->transform()->SetParent(visual->transform());
                goo = mesh->AddComponent<engine::MeshRenderer>();
                ZombieNestGooPuddleAnimatorData data;
                data.renderer = goo;
                data.textureIndex = 2;
                animator->gooData.push_back(data);
                puddle->animator = animator;
            }
            engine::GameObject* lamp = scene.GetWorld().CreateGameObject("GooLight");
            lamp->transform()->SetParent(object->transform());
            light = lamp->AddComponent<LightSource>();
            puddle->lightSources.emplace_back(light);
            // Injection comes after the children are parented and the lists filled, and still
            // inside the dormant scope.
            container.Instantiator().InjectGameObject(*object);
        }
        light->Enable();
        return *puddle;
    }
    // Returns -1 when the property has not been written to the block, which lets a test tell
    // untouched goo from goo whose dissolve has reached 0.
    float GooProperty(const char* name) const {
        engine::MaterialPropertyBlock block;
        goo->GetPropertyBlock(block);
        const engine::PropertyValue* value = block.Find(engine::ShaderProperty::PropertyToId(name));
        return value != nullptr ? std::get<float>(*value) : -1.0F;
    }

    ZombieNestGooPuddleAnimator* animator = nullptr;
    engine::MeshRenderer* goo = nullptr;
    LightSource* light = nullptr;
};

TEST_F(ZombieNestGooPuddles, TheGooDissolvesWhenItsLastBarrelBreaksAndIsGoneTwoSecondsLater) {
    ZombieNestRegularBarrel& first = MakeBarrel<ZombieNestRegularBarrel>("first", 1.0F);
    ZombieNestRegularBarrel& last = MakeBarrel<ZombieNestRegularBarrel>("last", 2.0F);
    MakePuddle({&first, &last});
    // Taken while the visual exists; the Ref turns false once the object is destroyed, whereas the
    // raw animator pointer could not be asked.
    engine::Ref<engine::GameObject> visual(animator->gameObject());
    Frames(1);
    // The texture index 2 from the animator data arrives in the shader property as a float.
    EXPECT_EQ(GooProperty("_MainTexIndex"), 2.0F);
    EXPECT_EQ(run.puddles.Puddles().size(), 1U);

    Hit(first, 9);
    // One barrel still stands, so the dissolve has not been written at all and the light stays on.
    EXPECT_EQ(GooProperty("_Dissolve"), -1.0F);
    EXPECT_TRUE(light->Lit());

    Hit(last, 9);  // broken 0.1 s in, then 0.4 s of the 1 s dissolve
    EXPECT_GT(GooProperty("_Dissolve"), 0.0F);
    EXPECT_LT(GooProperty("_Dissolve"), 1.0F);
    EXPECT_FALSE(light->Lit());
    // Taking 60 frames as one second, the dissolve is 0.4 s in here and passes its 1 s end during
    // this wait. The next wait reaches about 2.4 s, short of the 3 s at which the visual goes, and
    // the last one reaches about 3.4 s.
    Frames(60);
    EXPECT_EQ(GooProperty("_Dissolve"), 0.0F);
    Frames(60);
    EXPECT_TRUE(visual);
    Frames(60);
    EXPECT_FALSE(visual);
}

TEST_F(ZombieNestGooPuddles, TheBuildCheckHidesAPuddleWhoseBarrelsAreGone) {
    struct Case {
        const char* name;
        int barrels;
        bool removedAsExcess;
        bool destroyedInSave;
        bool shown;
    };
    const Case cases[] = {
        {"empty from the start", 0, false, false, false},
        {"its barrel removed as excess", 1, true, false, false},
        {"its barrel destroyed in the save", 1, false, true, false},
        {"its barrel standing", 1, false, false, true},
    };
    // Runs on across the rows so that guids stay unique: the rows with a barrel get barrel-1,
    // barrel-2 and barrel-3. Restarting it would let the guid saved as destroyed in the third row
    // match the standing barrel of the fourth.
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ZombieNestBarrelBase*> barrels;
        for (int i = 0; i < c.barrels; ++i) {
            const std::string guid = "barrel-" + std::to_string(++made);
            barrels.push_back(&MakeBarrel<ZombieNestRegularBarrel>(guid, 1.0F));
            if (c.removedAsExcess) {
                barrels.back()->SetActive(false);
            }
            if (c.destroyedInSave) {
                // Saved after the barrel was made, so the barrel is still active when the build
                // check runs and the check itself has to switch it off.
                saveService.AddToDestroyedResources(guid);
            }
        }
        ZombieNestGooPuddle& puddle = MakePuddle(barrels);
        puddle.CheckForDestroyedBarrels();

        EXPECT_EQ(animator->gameObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(puddle.barrelsInPuddle.size(), c.shown ? 1U : 0U);
        for (ZombieNestBarrelBase* barrel : barrels) {
            EXPECT_EQ(barrel->gameObject()->ActiveSelf(), c.shown);
        }
        // The build check hides the goo but leaves the light on, unlike the breaking of the last
        // barrel in play.
        EXPECT_TRUE(light->Lit());
    }
}

TEST_F(ZombieNestGooPuddles, ABarrelWithoutItsResourceStaysInThePuddleLogged) {
    ZombieNestRegularBarrel& barrel = MakeBarrel<ZombieNestRegularBarrel>("resourceless", 1.0F);
    // Without its resource the barrel cannot be judged gone, so the check logs it and keeps both
    // the barrel and the goo.
    barrel.resourceBehaviour = engine::Ref<ResourceBehaviour>();
    ZombieNestGooPuddle& puddle = MakePuddle({&barrel});
    puddle.CheckForDestroyedBarrels();

    EXPECT_EQ(log.Count(ZombieNestGooPuddle::kNoResource), 1);
    EXPECT_EQ(puddle.barrelsInPuddle.size(), 1U);
    EXPECT_TRUE(animator->gameObject()->ActiveSelf());
}

TEST_F(ZombieNestGooPuddles, APuddleWithoutAnimatorIsLoggedAndStillPutsItsLightsOut) {
    ZombieNestRegularBarrel& barrel = MakeBarrel<ZombieNestRegularBarrel>("only", 1.0F);
    MakePuddle({&barrel}, false);
    // Putting the lights out must not depend on the animator: the missing one is logged once,
    // under the object's name, and the light still goes off.
    Hit(barrel, 9);

    EXPECT_EQ(log.Count("Goo puddle Puddle has no animator"), 1);
    EXPECT_FALSE(light->Lit());
}

}  // namespace game::nestplay_test
