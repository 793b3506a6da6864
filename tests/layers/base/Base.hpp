#pragma once

#include <vector>

#include "vendor/Library.hpp"
