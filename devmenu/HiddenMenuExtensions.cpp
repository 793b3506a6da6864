/*
 * Keeps the menu's entries in a list held by the current context. Add refuses an operation whose
 * form does not match its kind, which lets callers pick the variant's alternative from the kind
 * alone. Find sorts a copy, so the stored list keeps the order of registration.
 */
#include "devmenu/HiddenMenuExtensions.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Context.hpp"

namespace ZUV::Utility {
namespace {

struct HiddenMenuEntries {
    std::vector<HiddenMenuExtensionAttribute> entries;
};

// The form of operation each kind calls, as the Method alternative's index.
std::size_t MethodFormOf(HiddenMenuExtension type) {
    switch (type) {
        case HiddenMenuExtension::BuildInfo: return 0;
        case HiddenMenuExtension::Utility:
        case HiddenMenuExtension::GUILine: return 1;
        case HiddenMenuExtension::GUIBlock: return 2;
        case HiddenMenuExtension::OnClosed: return 3;
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    throw std::invalid_argument("unknown hidden menu extension kind");
}

}  // namespace

void HiddenMenuExtensions::Add(HiddenMenuExtension type, std::string target,
                               HiddenMenuExtensionAttribute::Method method, int priority) {
    if (target.empty()) throw std::invalid_argument("a hidden menu extension needs its target's name");
    // A Utility entry needs index 1, so a BlockMethod, index 2, is refused here at registration
    // and not when the menu is built. Null pointers are refused for the same reason.
    if (method.index() != MethodFormOf(type) || std::visit([](auto f) { return f == nullptr; }, method))
        throw std::invalid_argument("hidden menu extension " + target + " does not fit " + engine::EnumToString(type));
    engine::Context::Of<HiddenMenuEntries>().entries.push_back({type, priority, std::move(target), method});
}

std::vector<HiddenMenuExtensionAttribute> HiddenMenuExtensions::Find() {
    auto sorted = engine::Context::Of<HiddenMenuEntries>().entries;
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.priority > b.priority; });
    return sorted;
}


}  // namespace ZUV::Utility
