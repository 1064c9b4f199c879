/*
 * Turns the live objective panel into a plain snapshot, and the snapshot into one line of text.
 * ReadObjectivePanel copies what the widgets show at the moment of the call and sets nothing on
 * them; DescribeObjectivePanel works from that copy alone, so it needs no live panel.
 */
#include "objectives/hud/ObjectivePanelReading.h"

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/popups/SmallResourcePreview.h"

namespace game {

namespace {

std::string Label(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

// An empty optional means the part is unset or off, while an empty string means it shows without
// text. DescribeObjectivePanel relies on the difference to leave a part out.
std::optional<std::string> LabelWhileShown(const engine::Ref<engine::GameObject>& part,
                                           const engine::Ref<engine::Text>& text) {
    if (!part || !part->ActiveInHierarchy()) {
        return std::nullopt;
    }
    return Label(text);
}

}  // namespace

ObjectivePanelReading ReadObjectivePanel(const ObjectiveDialog& panel) {
    ObjectivePanelReading reading;
    const engine::CanvasGroup* group = panel.canvasGroup.Get();
    // A panel with no canvas group counts as opaque.
    reading.shown =
        panel.gameObject()->ActiveInHierarchy() && (group == nullptr || group->Alpha() > 0.0F);
    if (!reading.shown) {
        // The other fields keep their defaults, so any two hidden readings compare equal.
        return reading;
    }
    reading.title = Label(panel.currentObjectiveTitle);
    reading.fraction = Label(panel.progressBarText);
    for (const SmallResourcePreview* chip : panel.RequirementPreviews()) {
        const ResourceBaseConfig* resource = chip->Pack().pack.resource.Get();
        if (resource == nullptr || !chip->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        const bool ticked = chip->completeIcon && chip->completeIcon->ActiveSelf();
        // An unticked chip with key "Wood" and amount 2 reads "Wood missing 2"; a ticked one reads
        // "Wood done", whatever its amount.
        reading.chips.push_back(
            resource->key +
            (ticked ? " done" : " missing " + std::to_string(chip->Pack().pack.amount)));
    }
    reading.timeLeft = LabelWhileShown(panel.progressInfo, panel.objectiveProgressText);
    reading.badge = LabelWhileShown(panel.toolRequirement, panel.toolRequirementText);
    return reading;
}

std::string DescribeObjectivePanel(const ObjectivePanelReading& reading) {
    if (!reading.shown) {
        return "hidden";
    }
    std::string line = reading.title + " " + reading.fraction;
    for (const std::string& chip : reading.chips) {
        line += ", " + chip;
    }
    if (reading.timeLeft) {
        line += ", time " + *reading.timeLeft;
    }
    if (reading.badge) {
        line += ", " + *reading.badge;
    }
    return line;
}

}  // namespace game
