// Readable names for parameterised cases: the case's index followed by the letters and digits
// of a text that tells it apart ("3_HKEY_CURRENT_USER_Software_Tornelo").
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace tornelo::uninstaller {

inline std::string CaseName(size_t index, std::string_view text) {
  std::string name = std::to_string(index) + "_";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    name += (b < 0x80 && std::isalnum(b)) ? c : '_';
  }
  return name;
}

// Names the cases after one of their text fields.
template <class Case>
auto ByField(const char* Case::*field) {
  return [field](const testing::TestParamInfo<Case>& info) {
    const char* text = info.param.*field;
    return CaseName(info.index, text ? text : "");
  };
}

}  // namespace tornelo::uninstaller
