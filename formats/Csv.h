// Comma-separated text as spreadsheets write and read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tornelo {

// A field quoted (with doubled quotes) when it holds the separator, a quote or a line end.
std::string CampoCsv(const std::string& campo, char separador = ',');

// One record of a CSV text: its fields and the line it starts on (1-based).
struct RegistroCsv {
  std::vector<std::string> campos;
  int linea = 0;
};

// Splits a CSV text into records (quoted fields may hold separators, quotes and line ends;
// "\r\n" and "\n" end a record). Blank lines give no record. False, with `lineaError`, when a
// quoted field is never closed.
bool LeerCsv(std::string_view texto, char separador, std::vector<RegistroCsv>& registros,
             int& lineaError);

}  // namespace tornelo
