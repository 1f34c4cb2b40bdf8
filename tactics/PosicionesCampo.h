// Where the labels of the match tactics stand on the pitch. The match sheet keeps them packed
// behind the referee comment; the match tactics window places and moves them.
#pragma once

#include <array>

namespace tornelo {

// Pitch positions of the match tactics labels, in twips: [side][position 0-15][0 top, 1 left].
// (0, 0) means not placed yet.
constexpr int kPosicionesLado = 16;
using PosicionesLado = std::array<std::array<int, 2>, kPosicionesLado>;
using PosicionesCampo = std::array<PosicionesLado, 2>;
constexpr int kLargoBloquePosiciones = 2 * kPosicionesLado * 2;  // 64 characters

}  // namespace tornelo
