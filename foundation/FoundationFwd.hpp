#pragma once

// Names of the foundation's types, for headers that only point at them.

namespace ZUV {
class PathInfo;
}  // namespace ZUV
