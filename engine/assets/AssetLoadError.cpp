/*
 * Gives the load error's virtual destructor one out-of-line definition.
 */
#include "engine/assets/AssetLoadError.h"

namespace engine {

AssetLoadError::~AssetLoadError() = default;

}  // namespace engine
