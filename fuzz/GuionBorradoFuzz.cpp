// Any removal script goes through the uninstaller's parser, its path resolver and the grammars
// of its texts without a crash or an out-of-bounds read, on every kind of system.
#include <string>
#include <string_view>

#include "uninstaller/Paths.h"
#include "uninstaller/RemovalScript.h"

namespace {

using namespace tornelo::uninstaller;

// A system that names a few folders and nothing else; the registry answers from its only key.
class SistemaFijo : public Platform {
 public:
  // The answers are constants, so a given input resolves the same way on every run and on any
  // host.
  std::optional<std::string> WindowsFolder() override { return "C:\\WINDOWS"; }
  std::optional<std::string> SystemFolder() override { return "C:\\WINDOWS\\SYSTEM32"; }
  // Ends in a backslash while the Windows and system folders do not, so the resolver meets both
  // forms.
  std::optional<std::string> TempFolder() override { return "C:\\TEMP\\"; }
  std::optional<std::string> SpecialFolder(SpecialFolderId id) override {
    if (id == SpecialFolderId::Fonts) return std::nullopt;  // falls back on <Win>\Fonts
    // Each id gets a folder of its own, numbered by its enum value, so two different special
    // folders never resolve to the same path.
    return "C:\\MENU\\" + std::to_string(static_cast<int>(id));
  }
  std::optional<std::string> ReadRegistryText(RegistryRoot, const std::string&,
                                              const std::string& value) override {
    // Root and key are ignored; the value name alone decides, and any other name reads as missing.
    if (value == "ProgramFilesDir") return "C:\\Archivos de programa";
    return std::nullopt;
  }
  // This and the other operations that would change something report failure or do nothing, so no
  // input can touch the registry or the disk of the machine running the fuzzer.
  bool CreateRegistryKey(RegistryRoot, const std::string&) override { return false; }
  std::optional<uint32_t> ReadRegistryNumber(RegistryRoot, const std::string&,
                                             const std::string&) override {
    return std::nullopt;
  }
  bool WriteRegistryNumber(RegistryRoot, const std::string&, const std::string&,
                           uint32_t) override {
    return false;
  }
  bool DeleteRegistryValue(RegistryRoot, const std::string&, const std::string&) override {
    return false;
  }
  std::vector<std::string> RegistrySubkeys(RegistryRoot, const std::string&) override { return {}; }
  bool DeleteRegistryKey(RegistryRoot, const std::string&) override { return false; }
  // No path exists for this system, whatever the script names.
  PathKind KindOf(const std::string&) override { return PathKind::Missing; }
  bool IsFileInUse(const std::string&) override { return false; }
  bool DeleteFile(const std::string&) override { return false; }
  bool RemoveFolder(const std::string&) override { return false; }
  void ShellDelete(const std::string&) override {}
  std::optional<std::string> ReadFile(const std::string&, bool) override { return std::nullopt; }
  bool WriteFile(const std::string&, const std::string&) override { return false; }
  bool MoveFile(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> CreateTempFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void ClearAttributes(const std::string&) override {}
  std::optional<std::string> ShortPath(const std::string&) override { return std::nullopt; }
  std::optional<std::string> FoundName(const std::string&) override { return std::nullopt; }
  bool DeleteAtRestart(const std::string&) override { return false; }
  MessageAnswer ShowMessage(const std::string&, const std::string&, MessageButtons) override {
    return MessageAnswer::Cancel;
  }
  bool StartBatch(const std::string&, const std::string&) override { return false; }
  bool EnableShutdownPrivilege() override { return false; }
  // Does nothing, so a call would not restart the host.
  void RestartWindows() override {}
};

}  // namespace

// Runs one input through the parsers and discards what they return: the test fails only by a crash
// or a sanitizer report. An empty input is a valid case.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  // A view over the fuzzer's own buffer, with no copy and no closing zero, so the parsers have to
  // respect its length.
  const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
  SistemaFijo sistema;
  const std::string carpeta = "C:\\PROGRAMA";
  // Holds carpeta and sistema by reference; both live until this function returns.
  const PathResolver resolver = [&](std::string_view entrada) {
    return ResolvePath(entrada, carpeta, sistema);
  };
  // The same bytes are parsed once for each system kind, because the kind is an input to the
  // parser. A refusal under one kind only skips to the next.
  for (OsKind os : {OsKind::Other, OsKind::Windows95, OsKind::Windows98, OsKind::Nt}) {
    const auto guion = ParseScript(bytes, os, resolver);
    if (!guion) continue;
    ParseRegistryEntries(guion->RegistryEntries);
    // Pointers avoid copying the lists, and guion outlives the loop that reads them.
    for (const std::string* lista :
         {&guion->ProgramGroup, &guion->DesktopLinks, &guion->SendToLinks, &guion->StartMenuLinks,
          &guion->StartupLinks}) {
      ShortcutNames(*lista);
    }
  }
  // The raw bytes also go straight to each grammar, so these are exercised even when ParseScript
  // refuses the input as a script.
  ParseRegistryEntries(bytes);
  ShortcutNames(bytes);
  ScriptPathFor(bytes);
  FolderOf(bytes);
  return 0;
}
