/*
 * Returns a constant 5, inline so that several sources can include it.
 */
#pragma once
#include "mid/Mid.h"

inline int Log5() { return 5; }
