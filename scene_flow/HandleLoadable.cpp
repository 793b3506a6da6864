/*
 * Flattens a loadable's nested routines onto one stack and steps them on behalf of LoadResources.
 * A resumed step first passes on the download text; `Advance` then runs the top routine, reports
 * progress and pauses at the first value that is not a nested routine. When the stack is empty,
 * one end-of-frame wait is yielded before the end.
 */
#include "scene_flow/HandleLoadable.hpp"

#include "scene_flow/LoadResources.hpp"
#include "scene_flow/SceneLoaderLog.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

HandleLoadable::HandleLoadable(std::shared_ptr<ILoadable> loadable, std::weak_ptr<LoadResources> loader)
    : loadable_(std::move(loadable)), loader_(std::move(loader)) {
    stack_.reserve(5);
}

bool HandleLoadable::MoveNext() {
    // Held for the step: a Stop from inside the loadable ends the routine that owns the loader.
    const auto loader = loader_.lock();
    if (!loader) return false;
    switch (stage_) {
        case Stage::Start: {
            Log("Load resources for scene: " + loadable_->identifier());
            std::shared_ptr<engine::IEnumerator> routine;
            try {
                routine = loadable_->GetEnumerator();
            } catch (...) {
                Failure("Loadable");
                loader->Abandon(loadable_);
            }
            // With no routine the stack stays empty, so this step goes straight to the closing
            // end-of-frame wait.
            if (routine) stack_.push_back(std::move(routine));
            break;
        }
        // A failure while reading the text is logged without abandoning the loadable; its routine
        // goes on.
        case Stage::Resumed:
            try {
                loader->HandleMessage(loadable_->GetProgressBytesString());
            } catch (...) {
                Failure("Loadable");
            }
            break;
        case Stage::Ending:
            return false;
    }
    if (Advance(*loader)) {
        stage_ = Stage::Resumed;
        return true;
    }
    stage_ = Stage::Ending;
    current_ = engine::WaitForEndOfFrame{};
    return true;
}

bool HandleLoadable::Advance(LoadResources& loader) {
    while (!stack_.empty()) {
        const auto top = stack_.back();
        engine::Yield value;
        try {
            if (!top->MoveNext()) {
                // The routine below continues in the same call, with no wait in between. If A
                // yields B and B yields a wait, the stack is A, B; once B ends, A is stepped at
                // once.
                stack_.pop_back();
                continue;
            }
            loader.UpdateLoadPercent(loadable_->progress());
            value = top->Current();
        } catch (...) {
            Failure("Loadable");
            // Asked again it would fail again: this change goes on without it.
            loader.Abandon(loadable_);
            // Only the failing routine is dropped; one that was waiting for it is still resumed.
            stack_.pop_back();
            continue;
        }
        // A null nested routine is not pushed, as it could not be stepped; it is handed to the
        // runner as an ordinary value.
        if (auto* nested = std::get_if<std::shared_ptr<engine::IEnumerator>>(&value); nested && *nested) {
            stack_.push_back(std::move(*nested));
            continue;
        }
        current_ = std::move(value);
        return true;
    }
    return false;
}

}  // namespace ZUV::SceneManagement
