#include <vector>

#include "MidSupport.h"
#include "common/Common.h"
