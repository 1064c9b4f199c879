#pragma once

// Whether the debug tools' members are compiled in: on unless the build option
// ASHCAMP_DEBUG_TOOLS is off, which defines it as 0 for every unit alike.
#ifndef ASHCAMP_DEBUG_TOOLS
#define ASHCAMP_DEBUG_TOOLS 1
#endif
