/*
 * Rebuilds the text of an ini file around a fresh rename header, working on strings alone and
 * leaving file access to the caller.
 */
#include "uninstaller/Wininit.h"

#include "uninstaller/Paths.h"

namespace tornelo::uninstaller {

namespace {

// Compares only the start, because the line still carries its line end.
bool IsRenameHeader(std::string_view line) {
  constexpr std::string_view kHeader = "[rename]";
  return line.size() >= kHeader.size() &&
         EqualsIgnoringCase(line.substr(0, kHeader.size()), kHeader);
}

}  // namespace

std::string AddToRenameSection(std::string_view wininit, const std::optional<std::string>& line) {
  std::string result;
  std::string_view rest = wininit;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const auto length = end == std::string_view::npos ? rest.size() : end + 1;
    const auto current = rest.substr(0, length);
    rest.remove_prefix(length);
    // `rest` is already past the old header, which is thus dropped and written anew below. If none
    // is found, `rest` ends empty and the section lands at the end.
    if (IsRenameHeader(current)) break;
    result += current;
  }
  // A last line without its line end must not run into the header.
  if (!result.empty() && result.back() != '\n') result += "\r\n";
  result += "[rename]\r\n";
  if (line) result += *line + "\r\n";
  result += rest;
  return result;
}

}  // namespace tornelo::uninstaller
