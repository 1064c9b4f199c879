#pragma once

#include "engine/scene/Component.h"

namespace game {

// Skin cells and the skin's offer preview, handed out by the UI widget pool.
class SkinPreview final : public engine::Component {};
class SkinsWidget final : public engine::Component {};
class DefaultSkinWidget final : public engine::Component {};

}  // namespace game
