#include "support/GameFixture.h"

#include "domino/controller/DominoController.h"
#include "domino/model/Debug.h"
#include "domino/view/art/GameArt.h"
#include "integration/ManagerAds.h"
#include "scenes/GameResources.h"

namespace {
// What is still class-wide in the game: the interstitial hook and the ads manager's memory.
void ForgetServices() {
    VornTemplates::Domino::Controller::DominoController::InterstitialRequest = nullptr;
    ManagerAds::ResetForTests();
}
}  // namespace

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    Scenes::GameResources::Register(VornTemplates::Domino::View::GameArt::kDefaultScreenHeight);
    ForgetServices();
    VornTemplates::Domino::Model::Debug::StartCapture();
}

void GameFixture::TearDown() {
    ForgetServices();
    EngineFixture::TearDown();
}

std::vector<std::string> GameFixture::DebugLines() {
    return VornTemplates::Domino::Model::Debug::Captured();
}
