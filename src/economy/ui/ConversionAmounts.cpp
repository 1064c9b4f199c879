/*
 * Shows both sides of a conversion for a normalized value and tells whether the inventory holds
 * enough to pay for it.
 */
#include "economy/ui/ConversionAmounts.h"

#include <string>

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

bool ShowConversionAmounts(ResourceConverter& converter, float normalizedValue,
                           engine::Text* fromText, engine::Text* toText, IInventory* inventory) {
    const int input = converter.GetConversionFromAmount(normalizedValue);
    // Worked out from the input amount and not from the normalized value, so the two texts
    // describe the same conversion.
    const int output = converter.GetConversionToAmount(input);
    if (fromText != nullptr) {
        fromText->SetText(std::to_string(input));
    }
    if (toText != nullptr) {
        toText->SetText(std::to_string(output));
    }
    const ResourceConfig* from = converter.ResourceConfig().convertFrom.Get();
    const Resource* held =
        from != nullptr && inventory != nullptr ? inventory->GetResource(from->key) : nullptr;
    // Without a source resource, an inventory or a record of it the answer is false, even for an
    // input of 0.
    return held != nullptr && held->Amount() >= input;
}

}  // namespace game
