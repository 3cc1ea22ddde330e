/*
 * Builds node subtrees from templates, at once or on a later frame. InstantiateAsync queues the
 * request in an extension of the current runtime, whose PlatformEvents hook builds what was asked
 * for on an earlier frame and completes the tasks.
 */
#include "engine/core/Template.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

Node* Instantiate(const Template& source, Node* parent) {
    if (!source.IsValid()) {
        Log::Error("Template '" + source.name + "' has no builder");
        return nullptr;
    }
    return source.build(parent);
}

namespace {
// Runs the delayed builds; a routine per request would need a host, so the requests ride on the
// frame hooks of their own extension.
class AsyncInstantiations final : public RuntimeExtension {
public:
    explicit AsyncInstantiations(Runtime& runtime) {
        // The second function lets the runtime leave a frame out while no request waits.
        _frameHook = runtime.AddHook(
            FramePhase::PlatformEvents, [this] { RunDue(); }, [this] { return _pending.empty(); });
    }

    void Add(Template source, Node* parent, Task<Node*> task) {
        std::weak_ptr<int> alive = parent != nullptr ? parent->AliveToken() : std::weak_ptr<int>();
        _pending.push_back(
            {std::move(source), parent, alive, parent != nullptr, std::move(task), Time::FrameCount()});
    }

private:
    struct Request {
        Template source;
        Node* parent;
        std::weak_ptr<int> parentAlive;
        bool hasParent;
        Task<Node*> task;
        std::int64_t requestedOnFrame;
    };

    void RunDue() {
        // Due requests leave _pending before any is built, because a builder may call Add and so
        // invalidate the iterators.
        std::vector<Request> due;
        for (auto it = _pending.begin(); it != _pending.end();) {
            // A request made on frame 10 waits while the count is 10 and is built at 11.
            if (it->requestedOnFrame < Time::FrameCount()) {
                due.push_back(std::move(*it));
                it = _pending.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& request : due) {
            // The token is asked first, so a freed parent is not dereferenced; hasParent keeps a
            // request made without a parent from counting as lost.
            if (request.hasParent && (request.parentAlive.expired() || request.parent->IsDestroyed())) {
                request.task.SetResult(nullptr);
                continue;
            }
            request.task.SetResult(Instantiate(request.source, request.parent));
        }
    }

    std::vector<Request> _pending;
    // Declared after _pending and so destroyed before it: the hook goes before the list it reads.
    HookHandle _frameHook;
};
}  // namespace

Task<Node*> InstantiateAsync(const Template& source, Node* parent) {
    Task<Node*> task;
    Runtime::Current().Extension<AsyncInstantiations>().Add(source, parent, task);
    return task;
}

}  // namespace Engine
