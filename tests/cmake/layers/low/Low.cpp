#include "low/Low.h"
#include "Low.h"
