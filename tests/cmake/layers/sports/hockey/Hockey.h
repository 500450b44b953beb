#pragma once
#include "sports/baseball/Log5.h"
#include "sports/basketball/Commentary.h"
