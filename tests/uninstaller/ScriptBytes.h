// Builds removal script files the way the installer writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tornelo::uninstaller {

// Positions of the texts that follow the entry list.
enum ScriptText {
  kRegistryEntries,
  kProgramGroup,
  kDesktopLinks,
  kSendToLinks,
  kStartMenuLinks,
  kStartupLinks,
  kMessageTitle,
  kConfirmText,
  kInUseText,
  kDoneText,
  kReservedText,
  kRebootText,
};

struct ScriptBytes {
  uint32_t AllUsers = 0;
  uint32_t RebootAllowed = 0;
  std::string Entries;
  // RegistryEntries, ProgramGroup, DesktopLinks, SendToLinks, StartMenuLinks, StartupLinks,
  // MessageTitle, ConfirmText, InUseText, DoneText, ReservedText, RebootText.
  std::vector<std::string> Texts = std::vector<std::string>(12);

  std::string Build() const {
    std::string bytes;
    for (uint32_t value : {AllUsers, RebootAllowed}) {
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    bytes += Entries;
    bytes += '\0';
    for (const auto& text : Texts) {
      bytes += text;
      bytes += '\0';
    }
    return bytes;
  }
};

}  // namespace tornelo::uninstaller
