#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

class TweenInstance;

// The per-runtime list of running animations. Evaluates them once per frame in the Animations phase,
// in the order they were started, so the one started last writes a shared property last and wins.
class TweenRunner final : public RuntimeExtension {
public:
    explicit TweenRunner(Runtime& runtime);
    // Drops what is left without callbacks: at shutdown their targets are already gone.
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<TweenInstance> tween);
    std::size_t RunningCount() const;

private:
    void Evaluate();

    std::vector<std::shared_ptr<TweenInstance>> _tweens;
    // Last, so the hook is removed before the rest of this object goes.
    HookHandle _frameHook;
};

}  // namespace Engine
