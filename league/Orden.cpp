#include "league/Orden.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <memory>

#include "league/Texto.h"

namespace tornelo {

namespace {

// Made once; comparing through a const collator is safe from any thread.
const icu::Collator* Colador() {
  static const std::unique_ptr<icu::Collator> colador = [] {
    UErrorCode estado = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("es"), estado));
    if (U_FAILURE(estado)) return std::unique_ptr<icu::Collator>();
    c->setStrength(icu::Collator::PRIMARY);  // base letters only: no accents, no case
    return c;
  }();
  return colador.get();
}

}  // namespace

int CompararEspanol(std::string_view a, std::string_view b) {
  UErrorCode estado = U_ZERO_ERROR;
  const icu::Collator* c = Colador();
  if (c != nullptr) {
    const UCollationResult r =
        c->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                       icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), estado);
    if (U_SUCCESS(estado)) return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
  }
  // Without the collator's data (a broken installation) the bytes decide.
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CompararEspanolCp1252(std::string_view a, std::string_view b) {
  return CompararEspanol(Utf8DesdeCp1252(a), Utf8DesdeCp1252(b));
}

}  // namespace tornelo
