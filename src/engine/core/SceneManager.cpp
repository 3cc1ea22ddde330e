/*
 * Maps scene names to builder functions and replaces the current scene's roots with what a builder
 * makes. During a frame a load is only noted, and ApplyPendingLoad carries it out.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    _builders[name] = std::move(builder);
}

bool SceneManager::Load(const std::string& name) {
    if (!_builders.contains(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no builder is registered under that name");
        return false;
    }
    if (Runtime::Current().InFrame()) {
        _pending = name;
    } else {
        LoadNow(name);
    }
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (_pending.empty()) {
        return;
    }
    // Emptied before the builder runs, so a load requested by that builder stays pending.
    std::string name = std::move(_pending);
    _pending.clear();
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    Runtime::Current().DestroySceneRoots();
    _active = name;
    _builders.at(name)();
}

}  // namespace Engine
