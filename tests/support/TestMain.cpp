#include <memory>

#include <gtest/gtest.h>

#include "engine/Context.hpp"

namespace {

// Every test runs in a context of its own, so that no class-level state passes from one test
// to the next when a binary runs whole.
class ContextPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        context_ = std::make_unique<engine::Context>();
        engine::Context::SetCurrent(context_.get());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { context_.reset(); }

    std::unique_ptr<engine::Context> context_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ContextPerTest);
    return RUN_ALL_TESTS();
}
