/*
 * Turns a quality grade into display text and registers the fields that hold its look. Both text
 * methods start from the quality's enum name and pass through WithGrade, so the plain and the
 * coloured form get the same grade suffix. They differ in the name part: one shows the enum name
 * itself, the other uses it as a localization key.
 */
#include "config/records/GradeVisuals.h"

#include <algorithm>
#include <cctype>

#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

namespace {

// "GradeIII" -> "III".
std::string GradeSuffix(Grade grade) {
    // A name without the "Grade" prefix is returned whole.
    std::string name = EnumText(grade);
    const std::string prefix = "Grade";
    if (name.rfind(prefix, 0) == 0) {
        name.erase(0, prefix.size());
    }
    return name;
}

// The grade with value 0 adds nothing; from 1 on a blank and the suffix follow, so "Fine" at
// GradeII reads "Fine II".
std::string WithGrade(std::string text, Grade grade) {
    if (static_cast<int>(grade) >= 1) {
        text += " " + GradeSuffix(grade);
    }
    return text;
}

}  // namespace

std::string GradeVisuals::GetName() const {
    std::string name = EnumText(quality.quality);
    std::replace(name.begin(), name.end(), '_', ' ');
    return WithGrade(std::move(name), quality.grade);
}

std::string GradeVisuals::GetColorGrade(ILocalizationService& localizationService) const {
    // Underscores stay in the key, unlike in GetName, so localization entries must keep them.
    std::string key = EnumText(quality.quality);
    // The unsigned char parameter matters: std::toupper is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string text = WithGrade(localizationService.GetLocalizedString(key), quality.grade);
    return "<color=#" + textColor.ToHexRGBA() + ">" + text + "</color>";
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
