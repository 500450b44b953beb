/*
 * Defines an empty struct above mid/Mid.h, which brings in low/Low.h.
 */
#pragma once
#include "mid/Mid.h"

struct Top {};
