#include "engine/core/TimePause.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
struct PauseCount {
    int holders = 0;
    float savedScale = 1.0f;
};

// The runtime's pause count; holds point at it weakly, so one left over from an earlier runtime finds
// nothing to give back.
class TimePauses : public RuntimeExtension {
public:
    explicit TimePauses(Runtime& /*runtime*/) {}
    std::shared_ptr<PauseCount> count = std::make_shared<PauseCount>();
};

void Release(const std::weak_ptr<PauseCount>& weak) {
    const std::shared_ptr<PauseCount> count = weak.lock();
    if (count == nullptr || count->holders == 0) {
        return;
    }
    if (--count->holders == 0) {
        Time::TimeScale(count->savedScale);
    }
}
}  // namespace

TimePause::Hold TimePause::Begin() {
    const std::shared_ptr<PauseCount>& count = Runtime::Current().Extension<TimePauses>().count;
    if (count->holders == 0) {
        count->savedScale = Time::TimeScale();
        Time::TimeScale(0.0f);
    }
    ++count->holders;
    std::weak_ptr<PauseCount> weak = count;
    return Hold(static_cast<void*>(nullptr), [weak](void*) { Release(weak); });
}

bool TimePause::IsPaused() {
    Runtime* runtime = Runtime::CurrentOrNull();
    const auto* pauses = runtime != nullptr ? runtime->FindExtension<TimePauses>() : nullptr;
    return pauses != nullptr && pauses->count->holders > 0;
}

}  // namespace Engine
