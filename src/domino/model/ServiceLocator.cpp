#include "domino/model/ServiceLocator.h"

namespace VornTemplates::Domino::Model {

ServiceLocator& ServiceLocator::Instance() {
    static ServiceLocator _instance;
    return _instance;
}

void ServiceLocator::ResetForTests() {
    _interfaceDependency.clear();
}

}  // namespace VornTemplates::Domino::Model
