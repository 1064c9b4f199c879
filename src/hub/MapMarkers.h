#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A marker on the hub map, placed by its own rectangle (set in the template).
class MapMarker : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;

    static void Describe(engine::Schema<MapMarker>& s) {
        s.Field("rectTransform", &MapMarker::rectTransform);
    }
};

// The player's arrow; the map places and turns it.
class MapPlayerIcon final : public MapMarker {
public:
    static void Describe(engine::Schema<MapPlayerIcon>& s) { s.Base<MapMarker>(); }
};

}  // namespace game
