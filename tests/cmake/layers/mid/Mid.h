/*
 * Defines an empty struct and passes low/Low.h on to its includers.
 */
#pragma once
#include "low/Low.h"

struct Mid {};
