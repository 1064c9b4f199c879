#pragma once

#include <string>

#include "config/balance/QualityGrade.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class EquipmentConfig;

// The equipment preview, built only as far as what it is opened for: a configuration at a
// quality grade. Its glow, flavour text, level progress and character preview are not built.
class EquipmentPreview final : public Dialog {
public:
    EquipmentPreview() { dialogType = DialogType::Popup; }
    static void Describe(engine::Schema<EquipmentPreview>&) {}

    using Dialog::Open;
    // Remembers the piece and opens the preview.
    void Setup(const EquipmentConfig& config, QualityGrade grade);

    const std::string& ShownConfigId() const { return configId_; }
    QualityGrade ShownGrade() const { return grade_; }

private:
    std::string configId_;
    QualityGrade grade_;
};

}  // namespace game
