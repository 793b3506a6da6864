#pragma once

#include "top/Top.hpp"
#include "middle/Middle.hpp"
