/*
 * Gives each result a fixed name, a view of a string literal that stays valid; a value outside the
 * enumeration gives "Unknown".
 */
#include "engine/platform/HttpResponse.h"

namespace Engine {

std::string_view HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace Engine
