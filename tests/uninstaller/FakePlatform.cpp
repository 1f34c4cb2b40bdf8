/*
 * Plays the operating system for the uninstaller by answering its calls from the containers that a
 * test fills beforehand and inspects afterwards. Lookups give nullopt or Missing for what is not
 * there, and changes edit the same containers, so a later lookup sees an earlier deletion.
 * Successful deletions and messages also append a line to Log, which lets a test check the order
 * across files, registry and dialogs. Writes, moves, new temporary files and batch starts leave no
 * line there.
 */
#include "FakePlatform.h"

#include <algorithm>

namespace tornelo::uninstaller {

namespace {

// The root appears as its enum number, so the expected texts in the tests depend on the order of
// RegistryRoot: CurrentUser gives "2:Software\\Tornelo".
std::string KeyText(RegistryRoot root, const std::string& key) {
  return std::to_string(static_cast<int>(root)) + ":" + key;
}

}  // namespace

std::optional<std::string> FakePlatform::SpecialFolder(SpecialFolderId id) {
  const auto found = Special.find(id);
  if (found == Special.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> FakePlatform::ReadRegistryText(RegistryRoot root, const std::string& key,
                                                          const std::string& value) {
  const auto found = Registry.find({root, key});
  // A missing key and a missing value look the same to the caller.
  if (found == Registry.end() || !found->second.Texts.contains(value)) return std::nullopt;
  return found->second.Texts.at(value);
}

bool FakePlatform::CreateRegistryKey(RegistryRoot root, const std::string& key) {
  // The subscript adds an empty key if there is none and leaves an existing one with its values.
  // Parent keys are not added.
  Registry[{root, key}];
  return true;
}

std::optional<uint32_t> FakePlatform::ReadRegistryNumber(RegistryRoot root, const std::string& key,
                                                         const std::string& value) {
  const auto found = Registry.find({root, key});
  if (found == Registry.end() || !found->second.Numbers.contains(value)) return std::nullopt;
  return found->second.Numbers.at(value);
}

bool FakePlatform::WriteRegistryNumber(RegistryRoot root, const std::string& key,
                                       const std::string& value, uint32_t number) {
  // Creates the key on the way if it does not exist.
  Registry[{root, key}].Numbers[value] = number;
  return true;
}

bool FakePlatform::DeleteRegistryValue(RegistryRoot root, const std::string& key,
                                       const std::string& value) {
  const auto found = Registry.find({root, key});
  if (found == Registry.end()) return false;
  // The sum runs both erases, so the name goes from both maps; "||" would skip the second after a
  // hit in the first.
  const bool erased = found->second.Texts.erase(value) + found->second.Numbers.erase(value) > 0;
  if (erased) Log.push_back("delete-value " + KeyText(root, key) + ";" + value);
  return erased;
}

std::vector<std::string> FakePlatform::RegistrySubkeys(RegistryRoot root, const std::string& key) {
  std::vector<std::string> subkeys;
  // The separator at the end keeps "Software\\Tornelo2" from passing as a subkey of
  // "Software\\Tornelo".
  const std::string prefix = key + "\\";
  for (const auto& [name, contents] : Registry) {
    if (name.first != root || !name.second.starts_with(prefix)) continue;
    const auto child = name.second.substr(prefix.size());
    // Direct children only: for "Software\\Tornelo", the key
    // "Software\\Tornelo\\Opciones\\Colores" is passed over and "Opciones" is reported from its
    // own entry. A test must therefore add the keys in between as well.
    if (child.find('\\') == std::string::npos) subkeys.push_back(child);
  }
  return subkeys;
}

bool FakePlatform::DeleteRegistryKey(RegistryRoot root, const std::string& key) {
  // Like the system call: a key that still has subkeys is refused.
  if (!Registry.contains({root, key}) || !RegistrySubkeys(root, key).empty()) return false;
  Registry.erase({root, key});
  Log.push_back("delete-key " + KeyText(root, key));
  return true;
}

PathKind FakePlatform::KindOf(const std::string& path) {
  if (Files.contains(path)) return PathKind::File;
  if (Folders.contains(path)) return PathKind::Folder;
  return PathKind::Missing;
}

bool FakePlatform::IsFileInUse(const std::string& path) {
  // The subscript starts unknown paths at zero, which means free. A count of 2 answers true, true
  // and then false.
  auto& busy = BusyChecks[path];
  if (busy == 0) return false;
  --busy;
  return true;
}

bool FakePlatform::DeleteFile(const std::string& path) {
  if (!Files.contains(path) || Undeletable.contains(path)) return false;
  if (path.ends_with("WININIT.INI") && !WininitDeletable) return false;
  Files.erase(path);
  Log.push_back("delete-file " + path);
  return true;
}

// Looks at any depth, so a file two levels down also keeps the folder from being removed.
bool FakePlatform::HasChildren(const std::string& folder) const {
  const std::string prefix = folder + "\\";
  const auto under = [&](const std::string& path) { return path.starts_with(prefix); };
  return std::ranges::any_of(Files, [&](const auto& file) { return under(file.first); }) ||
         std::ranges::any_of(Folders, under);
}

bool FakePlatform::RemoveFolder(const std::string& path) {
  if (!Folders.contains(path) || HasChildren(path) || Undeletable.contains(path)) return false;
  Folders.erase(path);
  Log.push_back("remove-folder " + path);
  return true;
}

// Takes a file or a whole tree and cannot fail: it ignores Undeletable and logs the path even when
// nothing matched.
void FakePlatform::ShellDelete(const std::string& path) {
  const std::string prefix = path + "\\";
  std::erase_if(Files, [&](const auto& file) {
    return file.first == path || file.first.starts_with(prefix);
  });
  std::erase_if(Folders,
                [&](const auto& folder) { return folder == path || folder.starts_with(prefix); });
  Log.push_back("shell-delete " + path);
}

std::optional<std::string> FakePlatform::ReadFile(const std::string& path, bool) {
  const auto found = Files.find(path);
  if (found == Files.end()) return std::nullopt;
  return found->second;
}

bool FakePlatform::WriteFile(const std::string& path, const std::string& bytes) {
  Files[path] = bytes;
  return true;
}

bool FakePlatform::MoveFile(const std::string& from, const std::string& to) {
  // An existing target is refused, so a caller that replaces a file must delete the old one first.
  // This also stops a move onto itself, which would otherwise erase the file.
  if (!Files.contains(from) || Files.contains(to)) return false;
  Files[to] = Files[from];
  Files.erase(from);
  return true;
}

std::optional<std::string> FakePlatform::CreateTempFile(const std::string& folder,
                                                        const std::string& prefix) {
  // The counter is raised first, so the numbers start at 1 and no two names from the same prefix
  // and folder meet. The empty file is stored at once, which makes a forgotten one visible in
  // Files.
  const auto path = folder + "\\" + prefix + std::to_string(++tempFiles_) + ".TMP";
  Files[path] = "";
  return path;
}

std::optional<std::string> FakePlatform::ShortPath(const std::string& path) {
  const auto found = ShortPaths.find(path);
  if (found == ShortPaths.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> FakePlatform::FoundName(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  // Without a backslash rfind gives npos, and adding 1 wraps to 0, so the whole text is returned.
  return path.substr(path.rfind('\\') + 1);
}

bool FakePlatform::DeleteAtRestart(const std::string& path) {
  RestartDeletions.push_back(path);
  return true;
}

MessageAnswer FakePlatform::ShowMessage(const std::string& title, const std::string& text,
                                        MessageButtons buttons) {
  // Recorded before the answer is looked up, so an unexpected message still shows in Messages and
  // Log.
  Messages.push_back({title, text, buttons});
  Log.push_back("message " + text);
  // A message without a prepared answer fails the test but still returns, so the run can go on to
  // its end.
  if (Answers.empty()) {
    ADD_FAILURE() << "Unexpected message: " << text;
    return MessageAnswer::Cancel;
  }
  const auto answer = Answers.front();
  Answers.pop_front();
  return answer;
}

bool FakePlatform::StartBatch(const std::string& batchPath, const std::string& workingFolder) {
  // Only noted, not run: the files that the batch would delete stay in Files.
  BatchStarts.emplace_back(batchPath, workingFolder);
  return true;
}

}  // namespace tornelo::uninstaller
