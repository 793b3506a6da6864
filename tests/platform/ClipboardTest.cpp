/*
 * Checks the clipboard's two states: text held in memory by default, and a pair of installed
 * functions that takes over both reading and writing.
 */
#include <string>

#include "platform/Clipboard.hpp"
#include "tests/support/PlatformFixture.hpp"

namespace {

using platform::Clipboard;

class ClipboardTest : public zuv::test::PlatformFixture {};

TEST_F(ClipboardTest, HeadlessItKeepsTheTextInMemory) {
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::GetText(), "copied");
}

TEST_F(ClipboardTest, AnInstalledClipboardTakesOverAndNoneGivesBackTheMemoryOne) {
    std::string system = "from the system";
    Clipboard::SetText("kept");
    Clipboard::Install([&] { return system; }, [&](const std::string& text) { system = text; });
    EXPECT_EQ(Clipboard::GetText(), "from the system");
    Clipboard::SetText("to the system");
    EXPECT_EQ(system, "to the system");
    // Null functions uninstall the pair. The memory text was not touched meanwhile, so "kept"
    // returns, not "to the system".
    Clipboard::Install(nullptr, nullptr);
    EXPECT_EQ(Clipboard::GetText(), "kept");
}

}  // namespace
