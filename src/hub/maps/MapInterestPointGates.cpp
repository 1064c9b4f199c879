/*
 * Reads and writes the marker's single text field, tolerating a missing one: reading then gives an
 * empty string and writing does nothing, so callers need no check of their own.
 */
#include "hub/maps/MapInterestPointGates.h"

#include <utility>

#include "engine/ui/Text.h"

namespace game {

void MapInterestPointGates::Describe(engine::Schema<MapInterestPointGates>& s) {
    s.Base<MapMarker>();
    s.Field("infoText", &MapInterestPointGates::infoText);
}

std::string MapInterestPointGates::InfoText() const {
    const engine::Text* text = infoText.Get();
    return text != nullptr ? text->GetText() : std::string();
}

void MapInterestPointGates::SetInfoText(std::string text) {
    if (engine::Text* shown = infoText.Get()) {
        shown->SetText(std::move(text));
    }
}

}  // namespace game
