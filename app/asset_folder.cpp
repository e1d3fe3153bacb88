/*
 * Builds an ordered list of possible asset folders from the program's folder and returns the first
 * that is a directory, or an empty path with the reason in error.
 */
#include "app/asset_folder.h"

#include <system_error>

#include "engine/log.h"

namespace app {

namespace fs = std::filesystem;

std::vector<fs::path> assetFolderCandidates(const fs::path& programFolder) {
    return {(programFolder / ".." / "share" / "games" / "island-survival").lexically_normal(),
            (programFolder / "assets").lexically_normal()};
}

fs::path findAssetFolder(const fs::path& programFolder, std::string& error) {
    if (programFolder.empty()) {
        error = "the game's assets cannot be found: the system does not say where the program is";
        return {};
    }
    std::string tried;
    for (const fs::path& candidate : assetFolderCandidates(programFolder)) {
        std::error_code ec;
        // With ec passed, a path that is absent or cannot be looked at counts as not a folder and
        // the next is tried; nothing is thrown.
        if (fs::is_directory(candidate, ec)) return candidate;
        tried += (tried.empty() ? "" : " nor ") + engine::quote(candidate);
    }
    error = "the game's assets are missing: neither " + tried + " is a folder";
    return {};
}

}  // namespace app
