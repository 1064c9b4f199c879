/*
 * Gives the billing interface its virtual destructor, defined out of line.
 */
#include "engine/billing/IBillingPlatform.h"

namespace engine {

IBillingPlatform::~IBillingPlatform() = default;

}  // namespace engine
