// Anchor translation unit: keeps the game library buildable while a layer has no sources yet.
namespace VornTemplates::Domino {
int GameLibraryVersion() {
    return 1;
}
}  // namespace VornTemplates::Domino
