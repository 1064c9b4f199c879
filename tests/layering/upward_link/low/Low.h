/*
 * Defines the empty base that Mid derives from, with no includes.
 */
#pragma once

struct Low {};
