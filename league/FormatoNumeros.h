// Numbers as the statistics views write them: exact fractions rounded with halves to the even
// digit, and the decimal separator handed in by the caller (the window passes the system's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tornelo {

// numerador / denominador rounded to the nearest whole number, halves to the even number; a
// negative quotient rounds like its magnitude ("-2.5" is -2). The denominator is not zero.
int64_t RedondeoPar(int64_t numerador, int64_t denominador);

// 100 × parte / total rounded with halves to even ("12.5" becomes 12, "37.5" becomes 38).
int Porcentaje(int64_t parte, int64_t total);

// numerador / denominador with at least one digit before the separator and between
// `minDecimales` and `maxDecimales` digits after it: "#0.0#" is (1, 2), "#0.0####" is (1, 5).
// The last digit shown is rounded with halves to even. A negative quotient is a "-" and then its
// magnitude ("-0.25"); one that rounds to zero has no sign. Any int64 values, never a throw.
std::string FormatoDecimal(int64_t numerador, int64_t denominador, int minDecimales,
                           int maxDecimales, std::string_view separador);

}  // namespace tornelo
