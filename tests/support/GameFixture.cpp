#include "support/GameFixture.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/model/Debug.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/art/GameArt.h"
#include "integration/ManagerAds.h"
#include "scenes/GameResources.h"

namespace {
void ForgetServices() {
    VornTemplates::Domino::Model::ServiceLocator::ResetForTests();
    VornTemplates::Domino::Controller::DependencyCache::ResetForTests();
    VornTemplates::Domino::Model::Debug::ResetForTests();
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
