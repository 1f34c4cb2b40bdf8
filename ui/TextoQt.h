// The core's texts as Qt's text, for the windows: UTF-8 (what the core's functions hand out)
// and Windows-1252 (the league's own texts: names, notes, tactics).
#pragma once

#include <QString>
#include <string_view>

#include "league/Texto.h"

namespace tornelo {

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString QCp1252(std::string_view cp1252) {
  return Q(Utf8DesdeCp1252(cp1252));
}

}  // namespace tornelo
