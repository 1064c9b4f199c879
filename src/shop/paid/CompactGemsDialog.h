#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The small gems screen offered where a gem payment falls short away from the shop, as after a
// death; what it sells comes from its template.
class CompactGemsDialog final : public Dialog {
public:
    static void Describe(engine::Schema<CompactGemsDialog>& s);
};

}  // namespace game
