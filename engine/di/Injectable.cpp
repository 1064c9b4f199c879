/*
 * Defines IInjectable's virtual destructor out of line, in one translation unit.
 */
#include "engine/di/Injectable.h"

namespace engine {

IInjectable::~IInjectable() = default;

}  // namespace engine
