/*
 * Wraps a label and its background so that they can be laid out as a row. Initialize searches the
 * children, adds layout elements where they are missing and configures a horizontal layout group.
 * The accessors work on the references found or set in the template.
 */
#include "ui/controls/FlexibleText.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FlexibleText::Describe(engine::Schema<FlexibleText>& s) {
    s.Field("textRef", &FlexibleText::textRef);
    s.Field("image", &FlexibleText::image);
}

// Gives an empty string when no label is set, just as SetText then does nothing.
std::string FlexibleText::text() const {
    const engine::Text* label = textRef.Get();
    return label != nullptr ? label->GetText() : std::string();
}

void FlexibleText::SetText(std::string value) {
    if (engine::Text* label = textRef.Get()) {
        label->SetText(std::move(value));
    }
}

// A found image is remembered; a failed search is not, so the next call looks again.
engine::Image* FlexibleText::Image() {
    if (!image) {
        image = GetComponentInChildren<engine::Image>(false);
    }
    return image.Get();
}

bool FlexibleText::Initialize() {
    // A text that is already set ends the call here, with the layout left as it is. This also
    // makes repeated calls cheap.
    if (textRef) {
        return true;
    }
    const engine::RectTransform* own = GetComponent<engine::RectTransform>();
    for (engine::RectTransform* rect :
         gameObject()->GetComponentsInChildren<engine::RectTransform>(true)) {
        // The search includes this object's own rect, which holds the row and must not be sized as
        // one of its children.
        if (rect == own) {
            continue;
        }
        engine::GameObject& child = *rect->gameObject();
        const bool hasElement = child.GetComponent<engine::LayoutElement>() != nullptr;
        if (auto* label = child.GetComponent<engine::Text>()) {
            textRef = label;
            if (!hasElement) {
                engine::LayoutElement::Sizes sizes;
                // Zero flexible width keeps the label from taking spare room in the row. A layout
                // element already present keeps its values.
                sizes.flexibleWidth = 0.0F;
                child.AddComponent<engine::LayoutElement>()->SetSizes(sizes);
            }
        } else if (!hasElement) {
            engine::LayoutElement::Sizes sizes;
            // The current size becomes the preferred one, so a child of 40 by 20 asks the row for
            // 40 by 20.
            sizes.preferredWidth = rect->SizeDelta().x;
            sizes.preferredHeight = rect->SizeDelta().y;
            child.AddComponent<engine::LayoutElement>()->SetSizes(sizes);
        }
    }
    // By now other children may have gained layout elements, but no row has been added.
    if (!textRef) {
        engine::log::Error(std::string(kNoTextError) + " (\"" + gameObject()->Name() + "\")");
        return false;
    }
    auto* row = GetComponent<engine::HorizontalLayoutGroup>();
    if (row == nullptr) {
        row = gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    }
    // Starts from the group's present settings, so those not named here survive.
    engine::HorizontalOrVerticalLayoutGroup::Settings settings = row->GetSettings();
    settings.childForceExpandWidth = false;
    settings.childForceExpandHeight = false;
    settings.childScaleWidth = true;
    settings.childControlWidth = true;
    row->SetSettings(settings);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    return true;
}

}  // namespace game
