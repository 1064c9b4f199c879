/*
 * Plays the database's medium-impact preset, looking it up afresh on every call, so a table that
 * appears later is picked up without another Init.
 */
#include "config/MediumImpactHaptic.h"

#include "config/IConfigsService.h"
#include "config/records/HapticPresetName.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"

namespace game {

void MediumImpactHaptic::Init(IConfigsService& configs, engine::IHaptics& haptics) {
    configs_ = &configs;
    haptics_ = &haptics;
}

void MediumImpactHaptic::Play() {
    if (configs_ == nullptr || haptics_ == nullptr) {
        return;
    }
    // Held in a local so the database record stays alive while the table pointer obtained through
    // it is used.
    const auto database = configs_->Database();
    const HapticsDb* table = database != nullptr ? database->hapticsDb.Get() : nullptr;
    if (table == nullptr) {
        if (!warned_) {
            warned_ = true;
            engine::log::Warning(noTableWarning_);
        }
        return;
    }
    haptics_->Play(HapticPresetName(table->mediumImpact));
}

}  // namespace game
