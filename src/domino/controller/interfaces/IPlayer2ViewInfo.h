#pragma once

#include <string>

namespace VornTemplates::Domino::View {

// A line about what the computer is doing.
class IPlayer2ViewInfo {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IPlayer2ViewInfo";

    virtual ~IPlayer2ViewInfo() = default;

    virtual void Set(const std::string& value) = 0;
};

}  // namespace VornTemplates::Domino::View
