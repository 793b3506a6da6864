#include "base/Base.hpp"

#include "top/Top.hpp"
