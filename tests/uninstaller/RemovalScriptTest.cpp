#include <gtest/gtest.h>

#include "CaseName.h"
#include "ScriptBytes.h"
#include "uninstaller/RemovalScript.h"

namespace tornelo::uninstaller {

// GoogleTest finds this through the namespace of its argument, so it must stay outside the unnamed
// namespace below. It makes a failed comparison show root, key and value.
void PrintTo(const RegistryEntry& entry, std::ostream* out) {
  *out << static_cast<int>(entry.Root) << ":" << entry.Key << ";" << entry.Value;
}

namespace {

struct FieldCase {
  const char* entry;
  OsKind os;
  const char* expected;
};

class ChoosePathFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(ChoosePathFieldTest, TakesTheFieldOfThisSystem) {
  EXPECT_EQ(ChoosePathField(GetParam().entry, GetParam().os), GetParam().expected);
}

// Counting from 1, field 1 is the default, 5 is for NT, 6 for Windows98 and 7 for Windows95. In
// "a;b;c;d;nt;98;95;8" the seventh field ends at its ";", so the eighth does not get into the
// path.
INSTANTIATE_TEST_SUITE_P(
    Entries, ChoosePathFieldTest,
    testing::Values(FieldCase{"a;b;c;d;nt;98;95", OsKind::Nt, "nt"},
                    FieldCase{"a;b;c;d;nt;98;95", OsKind::Windows98, "98"},
                    FieldCase{"a;b;c;d;nt;98;95", OsKind::Windows95, "95"},
                    FieldCase{"a;b;c;d;nt;98;95", OsKind::Other, "a"},
                    FieldCase{"a;b;c;d;nt;98;95;8", OsKind::Windows95, "95"},
                    // Empty system fields keep the default.
                    FieldCase{"a;b;c;d;;;", OsKind::Nt, "a"},
                    FieldCase{"a;b;c;d;nt;;95", OsKind::Windows98, "a"},
                    FieldCase{"a;b;c;d;nt;98;", OsKind::Windows95, "a"},
                    // Fields 5 and 6 count only with a ";" after them; field 7 needs none.
                    FieldCase{"a;b;c;d;nt", OsKind::Nt, "a"},
                    FieldCase{"a;b;c;d;nt;98", OsKind::Windows98, "a"},
                    FieldCase{"a;b;c;d;nt;98", OsKind::Windows95, "a"},
                    FieldCase{"a;b;c;d;;;95", OsKind::Windows95, "95"},
                    FieldCase{"a", OsKind::Nt, "a"}, FieldCase{"", OsKind::Nt, ""}),
    ByField(&FieldCase::entry));

// Marks what passed through the resolver: "=NT" in a result shows that the field was chosen first
// and resolved afterwards.
std::optional<std::string> Tagged(std::string_view path) {
  return "=" + std::string(path);
}

TEST(ParseScript, ReadsNumbersEntriesAndTheTwelveTextsInOrder) {
  ScriptBytes bytes;
  // Four different bytes, so a wrong byte order would give another number.
  bytes.AllUsers = 0x01020304;
  // The highest bit is set, which shows that the number is kept as unsigned.
  bytes.RebootAllowed = 0x80000000;
  // The first entry gives its NT field, "dos" has a single field, and ";;;;;" gives an empty path
  // that is still resolved and kept. The last piece has no "|" after it and is dropped.
  bytes.Entries = "uno;x;x;x;NT;|dos|;;;;;|resto sin barra";
  // No two texts are alike, so two swapped fields would show.
  bytes.Texts = {"reg", "grupo", "esc", "env", "ini", "arr",
                 "tit", "conf",  "uso", "fin", "res", "reinicio"};
  const auto script = ParseScript(bytes.Build(), OsKind::Nt, Tagged);
  // Stops the test here on failure, since the lines below dereference the result.
  ASSERT_TRUE(script);
  EXPECT_EQ(script->AllUsers, 0x01020304u);
  EXPECT_EQ(script->RebootAllowed, 0x80000000u);
  EXPECT_EQ(script->RemovalEntries, (std::vector<std::string>{"=NT", "=dos", "="}));
  // Lists the fields in the order in which their texts are stored in the file.
  const std::vector<std::string> texts{
      script->RegistryEntries, script->ProgramGroup, script->DesktopLinks, script->SendToLinks,
      script->StartMenuLinks,  script->StartupLinks, script->MessageTitle, script->ConfirmText,
      script->InUseText,       script->DoneText,     script->ReservedText, script->RebootText};
  EXPECT_EQ(texts, bytes.Texts);
}

// The unresolved middle entry disappears without leaving an empty place: three entries give two
// paths.
TEST(ParseScript, LeavesOutEntriesThatDoNotResolve) {
  ScriptBytes bytes;
  bytes.Entries = "a|<ProgramFiles>\\b|c|";
  const auto script = ParseScript(bytes.Build(), OsKind::Nt, [](std::string_view path) {
    return path.starts_with("<") ? std::nullopt : std::optional<std::string>(path);
  });
  ASSERT_TRUE(script);
  EXPECT_EQ(script->RemovalEntries, (std::vector<std::string>{"a", "c"}));
}

TEST(ParseScript, ShortOrTruncatedFiles) {
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  // Seven bytes are one short of the two 4-byte numbers.
  EXPECT_FALSE(ParseScript(std::string("\1\0\0\0\1\0\0", 7), OsKind::Nt, Tagged));
  // Texts missing at the end read as empty; the last one may lack its zero byte.
  const auto script =
      ParseScript(std::string("\0\0\0\0\1\0\0\0a|\0reg\0gru", 19), OsKind::Nt, Tagged);
  ASSERT_TRUE(script);
  // The second group of four bytes is 1, 0, 0, 0; with the lowest byte first that is 1.
  EXPECT_EQ(script->RebootAllowed, 1u);
  EXPECT_EQ(script->RemovalEntries, std::vector<std::string>{"=a"});
  EXPECT_EQ(script->RegistryEntries, "reg");
  EXPECT_EQ(script->ProgramGroup, "gru");
  EXPECT_EQ(script->DesktopLinks, "");
  EXPECT_EQ(script->RebootText, "");
}

// An entry with an empty Value names a whole key; otherwise it names one value inside the key.
struct RegistryCase {
  const char* text;
  std::vector<RegistryEntry> expected;
};

class ParseRegistryEntriesTest : public testing::TestWithParam<RegistryCase> {};

TEST_P(ParseRegistryEntriesTest, ReadsKeysAndValues) {
  EXPECT_EQ(ParseRegistryEntries(GetParam().text), GetParam().expected);
}

using enum RegistryRoot;

// Root names match in any letter case, but in full: "HKEY_LOCAL" is not taken for a longer name.
// "HKEY_CURRENT_USER\\;|" names neither key nor value and is skipped, so a script cannot ask for a
// whole root. With a value after the ";" the same empty key is accepted, because just that value
// is meant.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRegistryEntriesTest,
    testing::Values(RegistryCase{"HKEY_CURRENT_USER\\Software\\Tornelo;|",
                                 {{CurrentUser, "Software\\Tornelo", ""}}},
                    RegistryCase{"hkey_classes_root\\.mpw;Content Type|",
                                 {{ClassesRoot, ".mpw", "Content Type"}}},
                    RegistryCase{"HKEY_LOCAL_MACHINE\\a;|HKEY_USERS\\b;v|HKEY_CURRENT_CONFIG\\c;|"
                                 "HKEY_DYN_DATA\\d;|",
                                 {{LocalMachine, "a", ""},
                                  {Users, "b", "v"},
                                  {CurrentConfig, "c", ""},
                                  {DynData, "d", ""}}},
                    // Skipped: no ";", no "\", unknown root, a whole root, text after the last "|".
                    RegistryCase{"HKEY_CURRENT_USER\\Software\\Tornelo|HKEY_CURRENT_USER;v|"
                                 "HKEY_LOCAL\\Software;|HKEY_CURRENT_USER\\;|HKEY_USERS\\x;",
                                 {}},
                    RegistryCase{"HKEY_CURRENT_USER\\;Tornelo|", {{CurrentUser, "", "Tornelo"}}}),
    ByField(&RegistryCase::text));

// The ";" closes a name and does not merely separate two, so "Tornelo;Ayuda" yields one name and
// "Tornelo;Ayuda;" yields two.
TEST(ShortcutNames, OnlyNamesFollowedBySemicolonCount) {
  EXPECT_EQ(ShortcutNames("Tornelo;Ayuda"), std::vector<std::string>{"Tornelo"});
  EXPECT_EQ(ShortcutNames("Tornelo;Ayuda;"), (std::vector<std::string>{"Tornelo", "Ayuda"}));
  EXPECT_EQ(ShortcutNames("Tornelo"), std::vector<std::string>{});
  EXPECT_EQ(ShortcutNames(""), std::vector<std::string>{});
}

}  // namespace
}  // namespace tornelo::uninstaller
