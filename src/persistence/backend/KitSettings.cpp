#include "persistence/backend/KitSettings.h"

#include <algorithm>

#include "engine/storage/StoredSettings.h"

namespace game::gamekit {

KitSettings KitSettings::Load(const engine::IStoredSettings& settings) {
    KitSettings loaded;
    loaded.restoreAttempts =
        std::max(1, settings.GetInt(kRestoreAttemptsKey, loaded.restoreAttempts));
    return loaded;
}

}  // namespace game::gamekit
