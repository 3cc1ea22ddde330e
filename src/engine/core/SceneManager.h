#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {

// Scenes are built in code by registered builder functions and loaded by name.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return _builders.contains(name); }
    // Loads at the end of the current frame, or at once outside a frame. An unknown name writes one
    // error line and changes nothing.
    bool Load(const std::string& name);
    const std::string& ActiveScene() const { return _active; }

    // Called by the runtime at the end of a frame.
    void ApplyPendingLoad();
    bool HasPendingLoad() const { return !_pending.empty(); }

private:
    void LoadNow(const std::string& name);

    std::map<std::string, Builder> _builders;
    std::string _active;
    std::string _pending;
};

}  // namespace Engine
