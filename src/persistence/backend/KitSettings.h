#pragma once

namespace engine {
class IStoredSettings;
}

namespace game::gamekit {

// The kit's tunable bounds.
struct KitSettings {
    static constexpr const char* kRestoreAttemptsKey = "gamekit.restoreAttempts";

    // Session restore attempts before the game goes on offline; also the bound on chains of
    // restores started by failing remote procedure calls.
    int restoreAttempts = 3;
    // The pause between failed restore attempts, in real seconds.
    double retryCooldownSeconds = 10.0;

    // The attempts from the stored setting "gamekit.restoreAttempts" (at least 1).
    static KitSettings Load(const engine::IStoredSettings& settings);
};

}  // namespace game::gamekit
