#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Expedition UI elements that the UI factory creates. The level and objective widgets are
// placed by their own rectangle (set in the template); the map widgets are created free and
// their pools touch only their objects.
class ExpeditionZoneLevelWidget final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
};

class ExpeditionLevelObjectiveWidget final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
};

class ExpeditionSingleObjectiveWidget final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
};

class ExpeditionMapZoneWidget final : public engine::Component {};
class ExpeditionMapAreaInfoWidget final : public engine::Component {};
class ExpeditionMapHubWidget final : public engine::Component {};

}  // namespace game
