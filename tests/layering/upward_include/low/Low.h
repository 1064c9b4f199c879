/*
 * Defines an empty Low; the include of high/High.h sits in Low.cpp, not here.
 */
#pragma once

struct Low {};
