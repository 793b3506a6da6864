/*
 * Defines one function with a constant result, placed between includes.
 */
#include "middle/Middle.hpp"

int Answer() { return 42; }

#include "upper/Upper.hpp"
  #  include "top/Top.hpp"
