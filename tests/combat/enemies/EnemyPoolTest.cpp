#include <gtest/gtest.h>

#include <string>

#include "assets/AssetTypes.h"
#include "assets/Assets.h"
#include "combat/CombatTypes.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/EnemyPool.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/EnumInfo.h"
#include "tests/combat/ActorRig.h"
#include "tests/engine/assets/AssetTestData.h"

namespace game::actor_test {
namespace {

// The pool over a data folder of its own: each shipped kind's character reference leads to a
// small template there, the walker's and the electric zombie's with the walker's tree.
class EnemyPoolTest : public ActorRig {
protected:
    EnemyPoolTest() {
        RegisterCombatTypes();
        RegisterAssetTypes();
        engine::behaviour::RegisterBehaviourTypes(engine::TypeRegistry::Global());
        data.Write(
            "catalog.json",
            R"({"assets":[)" + Body("Walker", EnemyType::Walker) + "," +
                Body("Tank", EnemyType::Tank) + "," + Body("Jumper", EnemyType::Jumper) + "," +
                Body("TrainBoss", EnemyType::TrainBoss) + "," + Body("Boss", EnemyType::HotelBoss) +
                "," + Body("MallBoss", EnemyType::ShoppingMallBoss) + "," +
                Body("Electric", EnemyType::Electric) + "," + Body("Spitter", EnemyType::Spitter) +
                "," + Body("Exploder", EnemyType::Exploder) + "," +
                R"({"address":"BT_Walker","path":"behaviours/BT_Walker.json",)"
                R"("type":"BehaviourTree"}]})");
        WriteBody("Walker",
                  R"(,{"type":"BehaviourTreeComponent","fields":{"behaviour":"BT_Walker"}})");
        WriteBody("Tank");
        WriteBody("Jumper");
        WriteBody("TrainBoss");
        WriteBody("Boss");
        WriteBody("MallBoss");
        WriteBody("Electric",
                  R"(,{"type":"BehaviourTreeComponent","fields":{"behaviour":"BT_Walker"}})");
        WriteBody("Spitter");
        WriteBody("Exploder");
    }

    // The pool's enemies go before the container whose services they hold.
    ~EnemyPoolTest() override {
        for (ActorEnemy* enemy : scene.GetWorld().FindObjectsOfType<ActorEnemy>(true)) {
            enemy->gameObject()->Destroy();
        }
    }

    std::string Body(const std::string& name, EnemyType type) {
        return R"({"address":"Enemy_)" + name + R"(","guid":")" +
               ConfigOf(type)->characterAssetRef + R"(","path":")" + name +
               R"(.json","kind":"template"})";
    }
    void WriteBody(const std::string& name, const std::string& more = "") const {
        data.Write(name + ".json", R"({"objects":[{"name":"Enemy_)" + name +
                                       R"(","components":[{"type":"ActorView"},)"
                                       R"({"type":"ActorEnemy"})" +
                                       more + "]}]}");
    }

    // Runs frames until the start-up's last kind has had its turn.
    void PopulateAtStart() {
        pool.Initialize();
        Frames(10);
    }
    std::vector<std::string> Parked() {
        std::vector<std::string> parked;
        for (ActorEnemy* enemy : scene.GetWorld().FindObjectsOfType<ActorEnemy>(true)) {
            if (!enemy->gameObject()->ActiveSelf()) {
                parked.push_back(enemy->gameObject()->Name());
            }
        }
        return parked;
    }
    ActorEnemy* Take(EnemyType type) {
        const engine::Task<ActorEnemy*> take =
            pool.TakeEnemy(type, 1, engine::Vector3{1.0F, 0.0F, 2.0F}, {});
        for (int frame = 0; frame < 10 && !take.IsDone(); ++frame) {
            Frames(1);
        }
        EXPECT_TRUE(take.IsCompleted()) << "the take failed or never ended";
        return take.IsCompleted() ? take.Result() : nullptr;
    }

    assets_test::DataFolder data;
    engine::AssetRegistry registry{data.Root()};
    InstantiatorProvider provider{container.Instantiator()};
    Assets assets{provider, registry};
    EnemyPool pool{assets, scene.GetWorld(), configs.service};
};

// A behaviour tree that does not read breaks the templates that use it, and only those: the
// start-up names the kinds and the file and still makes every other kind in advance, and a
// take of a broken kind places no enemy, all without an unobserved failure.
TEST_F(EnemyPoolTest, AKindWhoseTemplateDoesNotLoadLeavesTheOtherKindsMadeAndPlacesNoEnemy) {
    data.Write("behaviours/BT_Walker.json", R"({"name":"BT_Walker","root":)");
    PopulateAtStart();

    EXPECT_EQ(Parked(), (std::vector<std::string>{"Enemy_Tank", "Enemy_Jumper", "Enemy_TrainBoss",
                                                  "Enemy_Boss", "Enemy_MallBoss", "Enemy_Spitter",
                                                  "Enemy_Exploder"}));
    for (const EnemyType broken : {EnemyType::Walker, EnemyType::Electric}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "[EnemyPool] " + ConfigOf(broken)->name + " (" + EnumText(broken) +
                                     "): the character template did not load"))
            << EnumText(broken);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "behaviours/BT_Walker.json"));

    EXPECT_EQ(Take(EnemyType::Walker), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no enemy is placed"));
    ActorEnemy* tank = Take(EnemyType::Tank);
    ASSERT_NE(tank, nullptr);
    EXPECT_TRUE(tank->gameObject()->ActiveSelf());
    EXPECT_EQ(tank->gameObject()->Name(), "Enemy_Tank");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Unobserved task error"));
}

// With the tree mended every kind is made in advance and the walker's take finds its own.
TEST_F(EnemyPoolTest, EveryKindWithATemplateIsMadeInAdvance) {
    data.Write("behaviours/BT_Walker.json",
               R"({"name":"BT_Walker","root":{"type":"Wait","fields":{"duration":1}}})");
    PopulateAtStart();

    EXPECT_EQ(Parked(),
              (std::vector<std::string>{"Enemy_Walker", "Enemy_Tank", "Enemy_Jumper",
                                        "Enemy_TrainBoss", "Enemy_Boss", "Enemy_MallBoss",
                                        "Enemy_Electric", "Enemy_Spitter", "Enemy_Exploder"}));
    ActorEnemy* walker = Take(EnemyType::Walker);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->gameObject()->Name(), "Enemy_Walker");
    EXPECT_EQ(walker->transform()->Position(), (engine::Vector3{1.0F, 0.0F, 2.0F}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[EnemyPool]"));
}

}  // namespace
}  // namespace game::actor_test
