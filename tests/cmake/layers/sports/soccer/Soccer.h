#pragma once
#include "sports/basketball/Commentary.h"
