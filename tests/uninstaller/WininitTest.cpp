/*
 * Checks the whole text AddToRenameSection returns: the new line sits directly under the [rename]
 * header, which is added at the end when missing. A table covers short files, a separate test a
 * very long line.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "uninstaller/Wininit.h"

namespace tornelo::uninstaller {
namespace {

struct WininitCase {
  const char* before;
  // With nullopt only the header is added: "[boot]" gains an empty [rename] section.
  std::optional<std::string> line;
  const char* after;
};

class AddToRenameSectionTest : public testing::TestWithParam<WininitCase> {};

TEST_P(AddToRenameSectionTest, PutsTheLineDirectlyUnderTheHeader) {
  EXPECT_EQ(AddToRenameSection(GetParam().before, GetParam().line), GetParam().after);
}

// "[Rename]" matches whatever its case and comes back in lower case; a last line without a break,
// "x=1", gets one before the new header.
INSTANTIATE_TEST_SUITE_P(
    Files, AddToRenameSectionTest,
    testing::Values(WininitCase{"", "NUL=C:\\A.TXT", "[rename]\r\nNUL=C:\\A.TXT\r\n"},
                    WininitCase{"[boot]\r\nx=1\r\n", "NUL=C:\\A.TXT",
                                "[boot]\r\nx=1\r\n[rename]\r\nNUL=C:\\A.TXT\r\n"},
                    WininitCase{"[boot]\r\n[Rename]\r\nNUL=C:\\OLD.TXT\r\n[x]\n", "NUL=C:\\A.TXT",
                                "[boot]\r\n[rename]\r\nNUL=C:\\A.TXT\r\nNUL=C:\\OLD.TXT\r\n[x]\n"},
                    // Only the first header is the section's.
                    WininitCase{"[rename]\r\nNUL=B\r\n[rename]\r\n", "NUL=A",
                                "[rename]\r\nNUL=A\r\nNUL=B\r\n[rename]\r\n"},
                    WininitCase{"[boot]\r\nx=1", "NUL=A", "[boot]\r\nx=1\r\n[rename]\r\nNUL=A\r\n"},
                    WininitCase{"[boot]\r\n", std::nullopt, "[boot]\r\n[rename]\r\n"}),
    ByField(&WininitCase::before));

TEST(AddToRenameSection, KeepsLongLinesWhole) {
  // One line of 308 characters: its closing "[rename]" is not a header, so a new section is still
  // appended.
  const std::string longLine = std::string(300, 'a') + "[rename]\r\n";
  EXPECT_EQ(AddToRenameSection(longLine, "NUL=A"), longLine + "[rename]\r\nNUL=A\r\n");
}

}  // namespace
}  // namespace tornelo::uninstaller
