/*
 * Quotes single fields for writing and splits whole CSV texts into records, walking the text once
 * with one index while counting lines for the records and the error.
 */
#include "formats/Csv.h"

namespace tornelo {

std::string CampoCsv(const std::string& campo, char separador) {
  if (campo.find_first_of(std::string("\"\r\n") + separador) == std::string::npos) return campo;
  std::string citado = "\"";
  for (char ch : campo) citado += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return citado + "\"";
}

bool LeerCsv(std::string_view t, char separador, std::vector<RegistroCsv>& registros,
             int& lineaError) {
  int linea = 1;
  std::size_t i = 0;
  while (i < t.size()) {
    RegistroCsv r;
    r.linea = linea;
    std::string campo;
    bool fin = false;
    while (!fin) {
      if (i < t.size() && t[i] == '"') {
        // An unclosed quote swallows the rest of the text, so the error gives the line where it
        // opened.
        const int inicio = linea;
        ++i;
        for (;;) {
          if (i >= t.size()) {
            lineaError = inicio;
            return false;
          }
          if (t[i] == '"') {
            // A doubled quote stands for one: "a""b" is read as a"b.
            if (i + 1 < t.size() && t[i + 1] == '"') {
              campo += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (t[i] == '\n') ++linea;
          campo += t[i++];
        }
      }
      // Up to the next separator or line end (text after a closing quote stays with the field).
      while (i < t.size() && t[i] != separador && t[i] != '\n' && t[i] != '\r') campo += t[i++];
      r.campos.push_back(std::move(campo));
      campo.clear();
      if (i < t.size() && t[i] == separador) {
        ++i;
        // Goes round again even at the end of the text, so "a," gives two fields, the second
        // empty.
        continue;
      }
      if (i < t.size() && t[i] == '\r') ++i;
      if (i < t.size() && t[i] == '\n') ++i;
      ++linea;
      fin = true;
    }
    // A line holding just "" is dropped as blank too.
    const bool vacio = r.campos.size() == 1 && r.campos[0].empty();
    if (!vacio) registros.push_back(std::move(r));
  }
  return true;
}

}  // namespace tornelo
