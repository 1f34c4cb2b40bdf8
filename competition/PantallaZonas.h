// The zones dialog "Zonas de la Clasificación": a check box and a first and last position for
// each of the five zones, stepped with the mouse within 1 ≤ first ≤ last ≤ teams.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <array>

#include "competition/EdicionZonas.h"
#include "competition/EtiquetaPulsable.h"

namespace tornelo {

class PantallaZonas : public QDialog {
  Q_OBJECT

 public:
  PantallaZonas(const Liga& liga, int numEquipos, QWidget* padre = nullptr);

  const ZonasEditadas& Zonas() const { return zonas_; }
  QCheckBox* Casilla(ZonaEditable z) const { return casillas_[static_cast<int>(z)]; }
  EtiquetaPulsable* Minimo(ZonaEditable z) const { return minimos_[static_cast<int>(z)]; }
  EtiquetaPulsable* Maximo(ZonaEditable z) const { return maximos_[static_cast<int>(z)]; }

 signals:
  // "Aceptar": the zones to store.
  void Aceptadas(const ZonasEditadas& zonas);

 private:
  void CrearFila(int i, const char* casilla, const char* texto, const char* minimo,
                 const char* maximo, QGridLayout* rejilla);
  void Mostrar(int i);

  int numEquipos_;
  ZonasEditadas zonas_;
  std::array<QCheckBox*, kZonasEditables> casillas_{};
  std::array<EtiquetaPulsable*, kZonasEditables> minimos_{};
  std::array<EtiquetaPulsable*, kZonasEditables> maximos_{};
  QPushButton* aceptar_;
  QPushButton* cancelar_;
};

}  // namespace tornelo
