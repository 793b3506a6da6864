#pragma once

#include "base/top/Top.hpp"
#include "middle/Middle.hpp"
