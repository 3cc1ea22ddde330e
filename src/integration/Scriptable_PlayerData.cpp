/*
 * Reads a variable's text as a number or flag, and takes a new text out of a saved entry. Bad text
 * logs an error and reads as 0 or false, and an entry without this variable's marker leaves the
 * value alone.
 */
#include "integration/Scriptable_PlayerData.h"

#include "engine/core/Log.h"
#include "integration/PlayerVar.h"

std::int32_t Scriptable_PlayerData::GetValueInt() const {
    if (const auto number = PlayerVar::ParseInt(value)) {
        return *number;
    }
    Engine::Log::Error("Error while trying to parse value of " + dataID);
    return 0;
}

bool Scriptable_PlayerData::GetValueBool() const {
    if (value == "t") {
        return true;
    }
    if (value != "f") {
        Engine::Log::Error("Can't determine value of " + dataID);
    }
    return false;
}

void Scriptable_PlayerData::SetValueFromSaveString(const std::string& dataSaveString) {
    const std::string marker = GetDoubleDot();
    if (dataSaveString.find(marker) == std::string::npos) {
        return;
    }
    std::string stripped;
    std::size_t start = 0;
    // Cuts out each marker and joins the rest: for dataID coins, "coins::15" gives "15". The
    // marker holds at least "::", so start moves forward each time.
    for (std::size_t at = dataSaveString.find(marker); at != std::string::npos;
         at = dataSaveString.find(marker, start)) {
        stripped += dataSaveString.substr(start, at - start);
        start = at + marker.size();
    }
    stripped += dataSaveString.substr(start);
    value = std::move(stripped);
}
