/*
 * Decodes the bytes of a removal script and splits its list texts into entries. ParseScript reads
 * two numbers and then zero-terminated texts in a fixed order. It resolves the first text into
 * paths at once, while the registry and shortcut lists stay raw until they are passed to
 * ParseRegistryEntries or ShortcutNames. A malformed registry entry is dropped alone and the rest
 * are kept.
 */
#include "uninstaller/RemovalScript.h"

#include <array>
#include <utility>

namespace tornelo::uninstaller {

namespace {

// Texts that are each followed by a terminator; whatever follows the last one is not a text.
std::vector<std::string_view> Terminated(std::string_view text, char terminator) {
  // The parts are views into `text`, so its storage must outlive them. With '|', "a||b" gives "a"
  // and an empty part, but not "b".
  std::vector<std::string_view> parts;
  for (auto end = text.find(terminator); end != std::string_view::npos;
       end = text.find(terminator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return parts;
}

// Reads zero-terminated texts one after another; past the end of the bytes every text is empty.
class TextReader {
 public:
  explicit TextReader(std::string_view bytes) : rest_(bytes) {}

  std::string_view Next() {
    const auto end = rest_.find('\0');
    const auto text = rest_.substr(0, end);
    // Without a zero, npos + 1 would wrap to 0 and the same text would come back on each call.
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return text;
  }

 private:
  std::string_view rest_;
};

// Needs at least four bytes. It works from the last byte down, so 01 02 00 00 gives 0x0201, or
// 513. The cast keeps bytes from 0x80 up from sign-extending over the others.
uint32_t LittleEndian32(std::string_view bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

// Field `number` (from 1) of an entry, with whether a ";" follows it.
std::pair<std::string_view, bool> Field(std::string_view entry, int number) {
  for (int i = 1; i < number; ++i) {
    const auto separator = entry.find(';');
    if (separator == std::string_view::npos) return {{}, false};
    entry.remove_prefix(separator + 1);
  }
  const auto separator = entry.find(';');
  return {entry.substr(0, separator), separator != std::string_view::npos};
}

}  // namespace

std::string_view ChoosePathField(std::string_view entry, OsKind os) {
  std::pair<std::string_view, bool> special{{}, false};
  // The closing ";" is required: "a;;;;e;" gives "e", but "a;;;;e" falls back to "a".
  if (os == OsKind::Nt) special = Field(entry, 5);
  if (os == OsKind::Windows98) special = Field(entry, 6);
  if (os == OsKind::Windows95) {
    // Field 7 needs no ";" after it, but the one closing field 6 must be there.
    if (Field(entry, 6).second) special = {Field(entry, 7).first, true};
  }
  if (special.second && !special.first.empty()) return special.first;
  return Field(entry, 1).first;
}

std::optional<RemovalScript> ParseScript(std::string_view bytes, OsKind os,
                                         const PathResolver& resolve) {
  // Guards the fixed offsets below, which need eight bytes.
  if (bytes.size() < 8) return std::nullopt;
  RemovalScript script;
  script.AllUsers = LittleEndian32(bytes.substr(0, 4));
  script.RebootAllowed = LittleEndian32(bytes.substr(4, 4));
  TextReader reader(bytes.substr(8));
  for (auto entry : Terminated(reader.Next(), '|')) {
    if (auto path = resolve(ChoosePathField(entry, os))) {
      script.RemovalEntries.push_back(std::move(*path));
    }
  }
  // This order is the file's layout. ReservedText must be read too, or RebootText would receive
  // the wrong text.
  for (auto* text :
       {&script.RegistryEntries, &script.ProgramGroup, &script.DesktopLinks, &script.SendToLinks,
        &script.StartMenuLinks, &script.StartupLinks, &script.MessageTitle, &script.ConfirmText,
        &script.InUseText, &script.DoneText, &script.ReservedText, &script.RebootText}) {
    *text = reader.Next();
  }
  return script;
}

std::optional<RegistryRoot> RegistryRootNamed(std::string_view name) {
  static constexpr std::array<std::pair<const char*, RegistryRoot>, 6> kRoots{{
      {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
      {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
      {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
      {"HKEY_USERS", RegistryRoot::Users},
      {"HKEY_CURRENT_CONFIG", RegistryRoot::CurrentConfig},
      {"HKEY_DYN_DATA", RegistryRoot::DynData},
  }};
  // The whole name must match, so a short form such as "HKLM" gives nothing.
  for (const auto& [rootName, root] : kRoots) {
    if (EqualsIgnoringCase(name, rootName)) return root;
  }
  return std::nullopt;
}

std::vector<RegistryEntry> ParseRegistryEntries(std::string_view text) {
  std::vector<RegistryEntry> entries;
  for (auto entry : Terminated(text, '|')) {
    // Only the first ";" and the first "\" split, so "HKEY_USERS\A\B;C;D|" gives the key "A\B" and
    // the value "C;D".
    const auto separator = entry.find(';');
    if (separator == std::string_view::npos) continue;
    const auto keyPath = entry.substr(0, separator);
    const auto slash = keyPath.find('\\');
    if (slash == std::string_view::npos) continue;
    const auto root = RegistryRootNamed(keyPath.substr(0, slash));
    if (!root) continue;
    RegistryEntry parsed{*root, std::string(keyPath.substr(slash + 1)),
                         std::string(entry.substr(separator + 1))};
    // An empty key path with no value would wipe a whole hive.
    if (parsed.Key.empty() && parsed.Value.empty()) continue;
    entries.push_back(std::move(parsed));
  }
  return entries;
}

std::vector<std::string> ShortcutNames(std::string_view list) {
  std::vector<std::string> names;
  // Names are copied, so the result does not depend on the storage behind `list`.
  for (auto name : Terminated(list, ';')) names.emplace_back(name);
  return names;
}

}  // namespace tornelo::uninstaller
