/*
 * Builds the error text shared by the list templates, for example "Last: index -1 is outside a
 * collection of 0".
 */
#include "foundation/utils/CollectionHelpers.h"

namespace game::Extensions::detail {

void ThrowOutOfRange(std::string_view operation, long long index, std::size_t count) {
    throw std::out_of_range(std::string(operation) + ": index " + std::to_string(index) +
                            " is outside a collection of " + std::to_string(count));
}

}  // namespace game::Extensions::detail
