#pragma once
#include "sports/common/Commentary.h"
