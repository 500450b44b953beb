/*
 * Computes nine innings as the 5 from Log5 plus 4.
 */
#pragma once
#include "sports/common/Log5.h"

inline int Innings() { return Log5() + 4; }
