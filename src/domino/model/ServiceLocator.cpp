#include "domino/model/ServiceLocator.h"

namespace VornTemplates::Domino::Model {

ServiceLocator& ServiceLocator::Instance() {
    return Engine::Runtime::Current().Extension<ServiceLocator>();
}

void ServiceLocator::ResetForTests() {
    Instance()._interfaceDependency.clear();
}

}  // namespace VornTemplates::Domino::Model
