// How the windows were last left, kept for the whole run whatever league is opened, created or
// imported. The main window owns them and hands them out through `Aplicacion`.
#pragma once

namespace tornelo {

struct PreferenciasVista {
  bool EstadisticasExpandidas = true;  // the player lists show the contract columns
  bool PlantillaExpandida = true;      // the squad grid shows them
};

}  // namespace tornelo
