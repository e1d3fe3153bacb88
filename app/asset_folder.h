// Where the game's pictures, sounds and particle files are, found from where the program is, so
// that one build runs from its build tree and installed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The places looked in, in order: the installed tree beside the program's folder
// (/usr/games -> /usr/share/games/island-survival), then the build tree's (build/assets).
std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& programFolder);

// The first candidate that is a folder; empty when none is, and error then names the places looked in.
std::filesystem::path findAssetFolder(const std::filesystem::path& programFolder, std::string& error);

}  // namespace app
