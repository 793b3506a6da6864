#include "engine/ClassState.hpp"

#include <vector>

namespace engine {
namespace {

std::vector<ClassState::Reset>& Resets() {
    static std::vector<ClassState::Reset> resets;
    return resets;
}

}  // namespace

bool ClassState::Register(Reset reset) {
    Resets().push_back(reset);
    return true;
}

void ClassState::ResetAll() {
    // By a copy: a state's destructor may make another class's state for the first time.
    const auto resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace engine
