#pragma once

#include "base/Base.hpp"
#include "middle/Middle.hpp"
