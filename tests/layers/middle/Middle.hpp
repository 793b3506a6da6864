#pragma once

#include "base/Base.hpp"
