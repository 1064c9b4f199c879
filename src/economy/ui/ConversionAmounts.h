#pragma once

namespace engine {
class Text;
}

namespace game {

class IInventory;
class ResourceConverter;

// Writes what a slider position converts from and to, and tells whether the player holds the
// input it takes.
bool ShowConversionAmounts(ResourceConverter& converter, float normalizedValue,
                           engine::Text* fromText, engine::Text* toText, IInventory* inventory);

}  // namespace game
