#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Routine.hpp"
#include "scene_flow/ILoadable.hpp"
#include "scene_flow/ISceneOffer.hpp"

namespace zuv::test {

using ZUV::SceneManagement::ILoadable;
using ZUV::SceneManagement::ISceneOffer;
using ZUV::SceneManagement::OfferReply;
using ZUV::SceneManagement::SceneNames;

/// An offer whose every answer the test sets; it notes each time it is asked in `journal`.
class TestOffer : public ISceneOffer {
public:
    TestOffer(int priority, bool advert, std::string tag = {}) : prio(priority), advert(advert), tag(std::move(tag)) {}

    int prio;
    bool advert;
    std::string tag;
    bool empty = false;
    bool valid = true;
    bool canBeShown = true;
    bool throws = false;
    bool sceneThrows = false;
    OfferReply reply = OfferReply::Skipped;
    /// Answers TryShow in place of `reply` when set.
    std::function<OfferReply(const std::string& current, const std::string& target)> onTryShow;
    std::string scene;
    SceneNames scenes;
    // Not owned: the vector must outlive the offer's last TryShow. Several offers can share one,
    // and their tags then give the order in which they were asked.
    std::vector<std::string>* journal = nullptr;
    int asked = 0;

    bool IsEmpty() override { return empty; }
    bool IsValid() override { return valid; }
    int priority() const override { return prio; }
    OfferReply TryShow(const std::string& current, const std::string& target) override {
        // Counting and journaling come before the throw, so an offer that fails still shows up as
        // asked.
        ++asked;
        if (journal) journal->push_back(tag);
        if (throws) throw std::runtime_error("offer broke");
        return onTryShow ? onTryShow(current, target) : reply;
    }
    bool CanBeShown(const std::string&, const std::string&) override { return canBeShown; }
    // Points into this offer, so the result is valid only as long as the offer lives.
    const SceneNames* ScenesList() const override { return &scenes; }
    std::string OfferScene() const override {
        if (sceneThrows) throw std::runtime_error("offer scene broke");
        return scene;
    }
    bool type() const override { return advert; }
};

/// A loadable the test finishes; its routine waits a frame at a time until then.
class TestLoadable : public ILoadable {
public:
    explicit TestLoadable(std::string id, bool done = false) : id(std::move(id)), done(done) {}

    std::string id;
    bool done;
    float progressValue = 0;
    std::string bytes;
    bool throws = false;
    bool enumeratorThrows = false;
    bool disposed = false;
    int steps = 0;
    /// Runs at each step of the routine, before it yields.
    std::function<void()> onStep;

    std::string identifier() const override { return id; }
    bool isDone() const override { return done; }
    float progress() const override { return progressValue; }
    std::string GetProgressBytesString() const override { return bytes; }
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override {
        // Fails before any routine exists, whereas `throws` fails inside a routine that is already
        // running.
        if (enumeratorThrows) throw std::runtime_error("no routine");
        return Work(this).Share();
    }
    // Setting `done` as well lets a routine still waiting leave its loop at the next check.
    void Dispose() override { disposed = done = true; }

private:
    // Holds a plain pointer, so the loadable must outlive its routine. If `done` is set from the
    // start, the loop is skipped and `steps` stays 0.
    static engine::Coroutine Work(TestLoadable* self) {
        while (!self->done) {
            // Counted before the throw and the callback, so `onStep` sees 1 on its first run and a
            // throwing step is counted too.
            ++self->steps;
            if (self->throws) throw std::runtime_error("loadable broke");
            if (self->onStep) self->onStep();
            co_yield {};
        }
    }
};

}  // namespace zuv::test
