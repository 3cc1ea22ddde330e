/*
 * Asks the current runtime for the registry on each call, caching nothing.
 */
#include "domino/model/ServiceLocator.h"

namespace VornTemplates::Domino::Model {

ServiceLocator& ServiceLocator::Instance() {
    return Engine::Runtime::Current().Extension<ServiceLocator>();
}

}  // namespace VornTemplates::Domino::Model
