/*
 * Adds the game's resources and debug capture to the engine fixture, whose SetUp must run first
 * because it creates the runtime.
 */
#include "support/GameFixture.h"

#include "domino/model/Debug.h"
#include "domino/view/art/GameArt.h"
#include "scenes/GameResources.h"

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    Scenes::GameResources::Register(VornTemplates::Domino::View::GameArt::kDefaultScreenHeight);
    VornTemplates::Domino::Model::Debug::StartCapture();
}

std::vector<std::string> GameFixture::DebugLines() {
    return VornTemplates::Domino::Model::Debug::Captured();
}
