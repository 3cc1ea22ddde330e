#include "scenes/ServiceObjects.h"

#include "engine/core/Node.h"
#include "integration/Settings.h"

namespace Scenes {

Engine::Node* ServiceObjects::CreateSettings(const AppSettings& values) {
    if (Settings* existing = Settings::Instance()) {
        existing->values = values;
        return existing->GetNode();
    }
    Engine::Node* node = Engine::Node::Create(Settings::kObjectName);
    node->DontDestroyOnLoad();
    node->AddComponent<Settings>(values);
    return node;
}

}  // namespace Scenes
