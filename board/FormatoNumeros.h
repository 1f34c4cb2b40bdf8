// The number formats moved to reports/, where the squad grid (people/) reaches them too.
#pragma once

#include "reports/FormatoNumeros.h"
