#include <gtest/gtest.h>

#include "platform/DesktopOpener.hpp"

namespace {

// Only web and store addresses reach the opener: anything else could make it run a file.
TEST(DesktopOpener, RefusesAddressesThatAreNotWebOrStoreLinks) {
    for (const char* url : {"file:///etc/passwd", "/usr/bin/true", "javascript:alert(1)", "", "-h", "smb://host/x"})
        EXPECT_FALSE(platform::OpenWithDesktop(url)) << url;
}

}  // namespace
