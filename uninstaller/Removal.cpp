/*
 * Carries out a parsed removal script against the Platform interface. ReadScript must succeed
 * first, since the later steps take their texts, names and paths from script_. Files and folders
 * that cannot be deleted collect in pendingList_, and that list decides the ending: when it is
 * empty a batch file removes the program itself, otherwise the leftovers are handed to Windows for
 * the next restart, provided the script allows one and the user agrees. Most single failures are
 * passed over so that the rest of the removal still runs.
 */
#include "uninstaller/Removal.h"

#include <utility>

#include "uninstaller/Wininit.h"

namespace tornelo::uninstaller {

namespace {

bool EndsWithExe(std::string_view path) {
  // The length test comes first because the subtraction would wrap around for a shorter path.
  return path.size() >= 4 && EqualsIgnoringCase(path.substr(path.size() - 4), ".exe");
}

// Takes apart the list AddPending builds, in which a '|' follows each path: "a|b|" gives "a" and
// "b". Windows file names cannot contain that character.
std::vector<std::string> SplitPending(std::string_view list) {
  std::vector<std::string> paths;
  for (auto end = list.find('|'); end != std::string_view::npos; end = list.find('|')) {
    paths.emplace_back(list.substr(0, end));
    list.remove_prefix(end + 1);
  }
  return paths;
}

}  // namespace

// The loop tests the file, not the process: del fails while the program runs, so it repeats until
// the file is gone. Without /s, rmdir leaves a folder that still has contents.
std::string BatchText(std::string_view exePath, std::string_view exeFolder) {
  const std::string exe(exePath);
  return ":Repeat\r\ndel \"" + exe + "\"\r\nif exist \"" + exe + "\" goto Repeat\r\nrmdir \"" +
         std::string(exeFolder) + "\"\r\ndel \"" + kBatchPath + "\"\r\n";
}

// The folder and script path are computed from exePath_, not from the parameter, which has been
// moved from. This relies on exePath_ being declared before them in the class.
Uninstaller::Uninstaller(Platform& platform, OsKind os, std::string exePath)
    : platform_(platform),
      os_(os),
      exePath_(std::move(exePath)),
      exeFolder_(FolderOf(exePath_)),
      scriptPath_(ScriptPathFor(exePath_)) {}

bool Uninstaller::ReadScript() {
  const auto bytes = platform_.ReadFile(scriptPath_, /*forWriting=*/true);
  if (!bytes || bytes->empty()) return false;
  // Entries are resolved to paths during parsing, relative to the program's folder where needed.
  // script_ is replaced only once parsing has succeeded.
  auto parsed = ParseScript(*bytes, os_, [this](std::string_view entry) {
    return ResolvePath(entry, exeFolder_, platform_);
  });
  if (!parsed) return false;
  script_ = std::move(*parsed);
  return true;
}

bool Uninstaller::Show(const std::string& text, MessageButtons buttons, MessageAnswer& answer) {
  if (text.empty() || script_.MessageTitle.empty()) return false;
  answer = platform_.ShowMessage(script_.MessageTitle, text, buttons);
  return true;
}

void Uninstaller::RunRemoval() {
  MessageAnswer answer{};
  // Without a confirmation text or title nothing is shown, and the removal goes ahead.
  if (Show(script_.ConfirmText, MessageButtons::OkCancel, answer) &&
      answer == MessageAnswer::Cancel) {
    return;
  }
  if (!WaitForClosedPrograms()) return;
  RemoveShortcutsAndGroup();
  RemoveRegistryEntries();
  RemoveFilesAndFolders();
  Show(script_.DoneText, MessageButtons::Ok, answer);
  // The script lies beside the program, so it has to go before Finish for the batch's rmdir to
  // find an empty folder.
  platform_.DeleteFile(scriptPath_);
  Finish();
}

// False when the user gave up waiting for a running program to close.
bool Uninstaller::WaitForClosedPrograms() {
  // With no message to show, the loop below would spin without a pause until the file was
  // released.
  if (script_.InUseText.empty() || script_.MessageTitle.empty()) return true;
  for (const auto& path : script_.RemovalEntries) {
    if (!EndsWithExe(path) || platform_.KindOf(path) != PathKind::File) continue;
    while (platform_.IsFileInUse(path)) {
      MessageAnswer answer{};
      Show(script_.InUseText, MessageButtons::OkCancel, answer);
      if (answer == MessageAnswer::Cancel) return false;
    }
  }
  return true;
}

std::optional<std::string> Uninstaller::UserOrCommonFolder(SpecialFolderId user,
                                                           SpecialFolderId common) {
  // The all-users folders are used only on the NT family; elsewhere the script's setting has no
  // effect.
  const bool allUsers = os_ == OsKind::Nt && script_.AllUsers != 0;
  return platform_.SpecialFolder(allUsers ? common : user);
}

void Uninstaller::RemoveShortcutsAndGroup() {
  const auto deleteIfPresent = [this](const std::string& path) {
    if (platform_.KindOf(path) != PathKind::Missing) platform_.ShellDelete(path);
  };
  // Without its folder a name would point somewhere else entirely, so it is left alone.
  if (!script_.ProgramGroup.empty()) {
    if (auto programs =
            UserOrCommonFolder(SpecialFolderId::Programs, SpecialFolderId::CommonPrograms)) {
      deleteIfPresent(JoinPath(*programs, script_.ProgramGroup));
    }
  }
  const std::pair<const std::string*, std::optional<std::string>> lists[] = {
      {&script_.DesktopLinks,
       UserOrCommonFolder(SpecialFolderId::Desktop, SpecialFolderId::CommonDesktop)},
      {&script_.SendToLinks, platform_.SpecialFolder(SpecialFolderId::SendTo)},
      {&script_.StartMenuLinks,
       UserOrCommonFolder(SpecialFolderId::StartMenu, SpecialFolderId::CommonStartMenu)},
      {&script_.StartupLinks,
       UserOrCommonFolder(SpecialFolderId::Startup, SpecialFolderId::CommonStartup)},
  };
  for (const auto& [list, folder] : lists) {
    if (!folder) continue;
    for (const auto& name : ShortcutNames(*list)) deleteIfPresent(JoinPath(*folder, name + ".lnk"));
  }
}

// Deletes children before their parent, since DeleteRegistryKey expects a key without subkeys. A
// subkey that cannot be deleted therefore keeps its parents in place too.
void Uninstaller::DeleteKeyTree(RegistryRoot root, const std::string& key) {
  for (const auto& subkey : platform_.RegistrySubkeys(root, key)) {
    DeleteKeyTree(root, key + "\\" + subkey);
  }
  platform_.DeleteRegistryKey(root, key);
}

void Uninstaller::RemoveRegistryEntries() {
  for (const auto& entry : ParseRegistryEntries(script_.RegistryEntries)) {
    // An entry without a value name stands for the whole key and everything below it.
    if (entry.Value.empty()) {
      DeleteKeyTree(entry.Root, entry.Key);
    } else {
      platform_.DeleteRegistryValue(entry.Root, entry.Key, entry.Value);
    }
  }
}

void Uninstaller::RemoveFilesAndFolders() {
  // Works in script order. A folder goes only when empty, so entries for its contents must come
  // before it; otherwise it ends up on the pending list. The path is a copy because a trailing
  // backslash is cut off.
  for (auto path : script_.RemovalEntries) {
    if (path.ends_with('\\')) path.pop_back();
    switch (platform_.KindOf(path)) {
      case PathKind::File:
        RemoveFile(path);
        break;
      case PathKind::Folder:
        if (!platform_.RemoveFolder(path)) AddPending(path);
        break;
      case PathKind::Missing:
        break;
    }
  }
}

void Uninstaller::AddPending(const std::string& path) {
  pendingList_ += path + "|";
  somethingPending_ = true;
}

// Honours the shared-file count Windows keeps per path. A count of 3 becomes 2 and the file stays;
// a count of 1 has its value deleted and the file is removed. A file without a count is removed
// directly.
int Uninstaller::RemoveFile(const std::string& path) {
  if (platform_.CreateRegistryKey(RegistryRoot::LocalMachine, kSharedDllsKey)) {
    if (auto count =
            platform_.ReadRegistryNumber(RegistryRoot::LocalMachine, kSharedDllsKey, path)) {
      if (*count > 1) {
        platform_.WriteRegistryNumber(RegistryRoot::LocalMachine, kSharedDllsKey, path, *count - 1);
        return 0;
      }
      platform_.DeleteRegistryValue(RegistryRoot::LocalMachine, kSharedDllsKey, path);
    }
  }
  if (platform_.DeleteFile(path)) return 0;
  AddPending(path);
  return 1;
}

void Uninstaller::Finish() {
  // With no restart allowed, leftovers simply stay, and the program stays with them: self-removal
  // needs an empty pending list.
  if (script_.RebootAllowed == 0 || !somethingPending_) {
    if (pendingList_.empty()) SelfRemove();
    return;
  }
  MessageAnswer answer{};
  if (!Show(script_.RebootText, MessageButtons::YesNo, answer) || answer != MessageAnswer::Yes) {
    return;
  }
  // The program's folder is registered last, after the files that have to leave it first.
  for (const auto& path : SplitPending(pendingList_)) DeleteLater(path);
  DeleteLater(exePath_);
  DeleteLater(exeFolder_);
  Restart();
}

bool Uninstaller::DeleteLater(const std::string& path) {
  platform_.ClearAttributes(path);
  if (os_ == OsKind::Nt) return platform_.DeleteAtRestart(path);
  return DeleteLaterInWininit(path);
}

// The 95 family has no restart-time deletion call; it reads "NUL=" lines of WININIT.INI instead,
// which only understand short (8.3) paths.
bool Uninstaller::DeleteLaterInWininit(const std::string& path) {
  // When no short path can be had, the folder is joined with the name as stored on disk.
  auto shortPath = platform_.ShortPath(path);
  if (!shortPath) {
    const auto name = platform_.FoundName(path);
    if (!name) return false;
    shortPath = JoinPath(FolderOf(path), *name);
  }
  const auto windows = platform_.WindowsFolder();
  if (!windows) return false;
  // The new text goes to a temporary file in the Windows folder first, so a failed write leaves
  // the existing WININIT.INI untouched.
  const auto temp = platform_.CreateTempFile(*windows, "WIN");
  if (!temp) return false;
  const auto wininit = JoinPath(*windows, "WININIT.INI");
  const auto existing = platform_.ReadFile(wininit, /*forWriting=*/false);
  std::optional<std::string> line;
  if (os_ != OsKind::Other) line = "NUL=" + *shortPath;
  if (!platform_.WriteFile(*temp, AddToRenameSection(existing.value_or(""), line))) {
    platform_.DeleteFile(*temp);
    return false;
  }
  // MoveFile does not replace an existing file, so the old one has to be deleted before the new
  // one takes its name.
  if (existing && !platform_.DeleteFile(wininit)) {
    platform_.DeleteFile(*temp);
    return false;
  }
  return platform_.MoveFile(*temp, wininit) && line.has_value();
}

void Uninstaller::SelfRemove() {
  if (!platform_.WriteFile(kBatchPath, BatchText(exePath_, exeFolder_))) return;
  platform_.StartBatch(kBatchPath, "\\");
}

void Uninstaller::Restart() {
  // The NT family refuses a restart to a process that has not enabled the shutdown privilege; the
  // others have no such privilege.
  if (os_ == OsKind::Nt && !platform_.EnableShutdownPrivilege()) return;
  platform_.RestartWindows();
}

void RunUninstaller(Platform& platform, OsKind os, const std::string& exePath) {
  Uninstaller uninstaller(platform, os, exePath);
  if (uninstaller.ReadScript()) uninstaller.RunRemoval();
}

}  // namespace tornelo::uninstaller
