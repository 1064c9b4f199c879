#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The explanation of the nests mode; its pages are its template's.
class ZombieNestsTutorialDialog final : public Dialog {
public:
    ZombieNestsTutorialDialog() { dialogType = DialogType::Popup; }
    static void Describe(engine::Schema<ZombieNestsTutorialDialog>& s);
};

}  // namespace game
