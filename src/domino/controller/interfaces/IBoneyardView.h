/*
 * Lets game code open and close the boneyard panel and switch the taking of tiles on or off
 * without knowing the class behind it.
 */
#pragma once

namespace VornTemplates::Domino::View {

// The boneyard panel the human draws from.
class IBoneyardView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IBoneyardView";

    virtual ~IBoneyardView() = default;

    virtual void SetAllowTakeTiles(bool value) = 0;
    virtual bool CanTakeTiles() const = 0;
    virtual void CanTakeTiles(bool value) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace VornTemplates::Domino::View
