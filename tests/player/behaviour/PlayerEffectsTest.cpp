#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "player/behaviour/PlayerEffects.h"
#include "tests/player/behaviour/PlayerRig.h"

namespace game::player_test {
namespace {

// A player with both power-up auras, over a catalog that holds only the sounds a case names.
class PowerUpAuras : public PlayerFixture {
protected:
    PlayerEffects& MakeEffects() {
        PlayerParts parts;
        parts.extra = [this](engine::GameObject& root) {
            auto* effects = root.AddComponent<PlayerEffects>();
            effects->speedPowerUp =
                scene.GetWorld().CreateGameObject("SpeedAura", *root.transform());
            effects->damagePowerUp =
                scene.GetWorld().CreateGameObject("DamageAura", *root.transform());
        };
        PlayerEffects* effects = MakePlayer("Player", parts).GetPlugin<PlayerEffects>();
        Frames(3);
        return *effects;
    }
};

// A sound that is not in the catalog is named once in an error, never left to fail unseen; the
// other sound still loads, and both auras follow their power-ups with or without sound.
TEST_F(PowerUpAuras, AMissingPickupSoundIsLoggedOnceAndItsAuraStillFollowsThePowerUp) {
    const struct {
        const char* name;
        std::set<std::string> held;
    } cases[] = {
        {"neither sound", {}},
        {"only the damage sound", {PlayerEffects::kDamagePowerUpSound}},
        {"only the speed sound", {PlayerEffects::kSpeedPowerUpSound}},
        {"both sounds", {PlayerEffects::kSpeedPowerUpSound, PlayerEffects::kDamagePowerUpSound}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        assets.soundEvents = c.held;
        sounds.played.clear();
        engine::LogCapture log;
        PlayerEffects& effects = MakeEffects();

        EXPECT_FALSE(log.Contains("Unobserved"));
        for (const char* sound :
             {PlayerEffects::kSpeedPowerUpSound, PlayerEffects::kDamagePowerUpSound}) {
            const bool held = c.held.contains(sound);
            const std::string error =
                std::string("[PlayerEffects] The sound \"") + sound + "\" was not loaded";
            EXPECT_EQ(log.Count(error), held ? 0 : 1) << sound;
            EXPECT_TRUE(held || log.Contains(engine::LogLevel::Error, error)) << sound;
        }

        // The test's stats raise one event for both power-ups.
        core.stats.powerupChanged.Raise(true);
        EXPECT_TRUE(effects.speedPowerUp->ActiveSelf());
        EXPECT_TRUE(effects.damagePowerUp->ActiveSelf());
        for (const char* sound :
             {PlayerEffects::kSpeedPowerUpSound, PlayerEffects::kDamagePowerUpSound}) {
            EXPECT_EQ(sounds.Plays(sound), c.held.contains(sound) ? 1 : 0) << sound;
        }
        core.stats.powerupChanged.Raise(false);
        EXPECT_FALSE(effects.speedPowerUp->ActiveSelf());
        EXPECT_FALSE(effects.damagePowerUp->ActiveSelf());
        effects.gameObject()->Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace game::player_test
