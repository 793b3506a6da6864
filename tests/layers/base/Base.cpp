#include "base/Base.hpp"

#include "base/top/Top.hpp"
