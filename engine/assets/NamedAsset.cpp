/*
 * Gives the base class its virtual destructor, defined out of line.
 */
#include "engine/assets/NamedAsset.h"

namespace engine {

NamedAsset::~NamedAsset() = default;

}  // namespace engine
