// Numbers typed into the boxes of the team and player cards, read as the cards always read them:
// the leading number of the text (blanks, a sign, digits and a decimal point), 0 when there is
// none, rounded to a whole number with halves to even.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tornelo {

// The leading number of `texto`: "12abc" is 12, "-3" is -3, "" and "abc" are 0.
double ValorCaja(std::string_view texto);

// The value rounded with halves to even and held within [minimo, maximo], so that a number too
// large for its field never wraps round into another one.
int64_t EnteroCaja(std::string_view texto, int64_t minimo, int64_t maximo);

// Line ends of a multi-line box ("\n") and of the stored text ("\r\n", as the Windows text
// boxes that wrote the files hold them). Only CR LF pairs and lone LFs change: a lone CR of a
// stored text is kept both ways, so the bytes of a note opened and accepted unchanged stay
// as they were.
std::string SaltosAlmacenados(std::string_view texto);
std::string SaltosDeCaja(std::string_view texto);

}  // namespace tornelo
