#include "config/records/GradeVisuals.h"

#include <algorithm>

namespace game {

namespace {

// "GradeIII" -> "III".
std::string GradeSuffix(Grade grade) {
    std::string name = EnumText(grade);
    const std::string prefix = "Grade";
    if (name.rfind(prefix, 0) == 0) {
        name.erase(0, prefix.size());
    }
    return name;
}

}  // namespace

std::string GradeVisuals::GetName() const {
    std::string name = EnumText(quality.quality);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (static_cast<int>(quality.grade) >= 1) {
        name += " " + GradeSuffix(quality.grade);
    }
    return name;
}

void GradeVisuals::Describe(engine::Schema<GradeVisuals>& s) {
    s.Field("quality", &GradeVisuals::quality);
    s.Field("itemBackground", &GradeVisuals::itemBackground);
    s.Field("typeBackground", &GradeVisuals::typeBackground);
    s.Field("previewLabelSprite", &GradeVisuals::previewLabelSprite);
    s.Field("color", &GradeVisuals::color);
    s.Field("textColor", &GradeVisuals::textColor);
    s.Field("tokenBackground", &GradeVisuals::tokenBackground);
}

}  // namespace game
