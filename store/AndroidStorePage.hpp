#pragma once

#include <cstddef>
#include <string_view>

#include "store/ApplicationInfo.hpp"

namespace ZUV {

/// Reads an application's record from the Android store's web page. Every search is bounded:
/// a missing marker or a page cut short leaves that field as it was.
class AndroidStorePage {
public:
    /// Pages longer than this are read from kSkippedBytes on (the record lies in their tail).
    static constexpr std::size_t kLongPageBytes = 400000;
    static constexpr std::size_t kSkippedBytes = 350000;
    /// Longer descriptions are cut to kShortDescription characters and "...".
    static constexpr std::size_t kMaxDescription = 100;
    static constexpr std::size_t kShortDescription = 95;

    /// The part of `page` that is read.
    static std::string_view Decoded(std::string_view page);
    /// Fills `info` from the decoded `text`; false when the page has no icon of the store's
    /// 240-pixel size (not an application page).
    static bool Parse(std::string_view text, ApplicationInfo& info);
};

}  // namespace ZUV
