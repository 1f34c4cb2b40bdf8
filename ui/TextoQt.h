// A UTF-8 text of the core as Qt's text, for the windows.
#pragma once

#include <QString>
#include <string_view>

namespace tornelo {

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tornelo
