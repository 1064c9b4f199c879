#pragma once

#include <string>

#include "config/records/QualityNames.h"
#include "config/records/SpriteAddress.h"
#include "engine/math/Color.h"
#include "engine/schema/Schema.h"

namespace game {

class ILocalizationService;

// How items of one quality grade look.
struct GradeVisuals {
    QualityGrade quality;
    SpriteAddress itemBackground;
    SpriteAddress typeBackground;
    SpriteAddress previewLabelSprite;
    engine::Color color;
    engine::Color textColor;
    SpriteAddress tokenBackground;

    // The quality's name with blanks for "_", then the grade ("II" ...) from grade II on.
    std::string GetName() const;
    // The localized quality name (key: the quality's name in upper case), then the grade from
    // grade II on, in a colour tag of textColor.
    std::string GetColorGrade(ILocalizationService& localizationService) const;

    static void Describe(engine::Schema<GradeVisuals>& s);
};

}  // namespace game
