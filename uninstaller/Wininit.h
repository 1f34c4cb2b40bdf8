// The "[rename]" section of WININIT.INI, which the 95 family works through at its next start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tornelo::uninstaller {

// The file's new text: its lines before the first "[rename]" line, then "[rename]" with `line`
// directly under it (when there is one), then the lines that followed the old header. Lines are
// copied whole with their own line ends; new lines end in CR LF.
std::string AddToRenameSection(std::string_view wininit, const std::optional<std::string>& line);

}  // namespace tornelo::uninstaller
