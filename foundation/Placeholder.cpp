#include "engine/Log.hpp"
