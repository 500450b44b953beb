#pragma once
#include "sports/common/Log5.h"
#include "sports/common/Commentary.h"
