/*
 * Defines an empty struct, used as a base, above mid/Mid.h.
 */
#pragma once
#include "mid/Mid.h"

struct Commentary {};
