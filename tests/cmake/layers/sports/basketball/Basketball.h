/*
 * Derives an empty struct from Commentary, whose full definition it needs.
 */
#pragma once
#include "sports/common/Commentary.h"

struct Court : Commentary {};
