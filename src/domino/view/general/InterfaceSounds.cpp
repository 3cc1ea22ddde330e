/*
 * Keeps one sound callback in an extension of the current runtime and passes each requested sound
 * to it; installing another callback replaces the first.
 */
#include "domino/view/general/InterfaceSounds.h"

#include "engine/core/Runtime.h"

namespace VornTemplates::Domino::View {

namespace {
struct InterfaceSoundPlayer final : Engine::RuntimeExtension {
    explicit InterfaceSoundPlayer(Engine::Runtime& /*runtime*/) {}
    std::function<void(InterfaceSounds::Kind)> player;
};
}  // namespace

void InterfaceSounds::Use(std::function<void(Kind)> player) {
    Engine::Runtime::Current().Extension<InterfaceSoundPlayer>().player = std::move(player);
}

void InterfaceSounds::Play(Kind kind) {
    const auto& player = Engine::Runtime::Current().Extension<InterfaceSoundPlayer>().player;
    // Calling an empty std::function would throw std::bad_function_call.
    if (player) {
        player(kind);
    }
}

}  // namespace VornTemplates::Domino::View
