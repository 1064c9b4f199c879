/*
 * Binds the three editor switches to schema keys, so a renamed key no longer matches data stored
 * under the old one.
 */
#include "debug/tools/LocalSettings.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/schema/Schema.h"

namespace game {

void LocalSettings::Describe(engine::Schema<LocalSettings>& s) {
    s.Field("suspendErrors", &LocalSettings::suspendErrors);
    s.Field("disableUIFromSelection", &LocalSettings::disableUIFromSelection);
    s.Field("hideUIHierarchy", &LocalSettings::hideUIHierarchy);
}

}  // namespace game

#endif
