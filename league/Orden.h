// Alphabetical order as a Spanish reader expects it, from the ICU collator for Spanish: accents
// and case do not count ("álvarez", "Alvarez" and "ALVAREZ" are level) and Ñ comes after N.
// Every list the user reads in name order sorts with it.
#pragma once

#include <string_view>

namespace tornelo {

// -1, 0 or 1 as `a` sorts before, level with or after `b` (both UTF-8).
int CompararEspanol(std::string_view a, std::string_view b);

// The same for two Windows-1252 texts of the model.
int CompararEspanolCp1252(std::string_view a, std::string_view b);

inline bool MenorEspanol(std::string_view a, std::string_view b) {
  return CompararEspanol(a, b) < 0;
}

}  // namespace tornelo
