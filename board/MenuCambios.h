// The "Cambios" menu of the main window: random results, locking and unlocking every match,
// copying and exchanging rounds, regenerating the fixtures, contrasting and releasing every
// player, and writing every team or player to its own file.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace tornelo {

class Aplicacion;
struct EstadoClasificacion;
struct ResultadoExportacion;

class MenuCambios : public QObject {
  Q_OBJECT

 public:
  MenuCambios(Aplicacion& app, EstadoClasificacion& clasificacion, QObject* padre);

  void Aleatorio();
  void BloquearTodos();
  void DesbloquearTodos();
  void CopiarJornadaActual();
  void CambiarJornadaActual();
  void RegenerarJornadas();
  void ContrastarJugadores();
  void DesContrastarJugadores();
  // "Grabar Equipos" and "Grabar Jugadores": a file for every team or player of the league.
  void GrabarEquipos();
  void GrabarJugadores();

 signals:
  // Another round is shown now; the round statistics box takes its number (with a blank
  // before it when `conBlanco`).
  void OtraJornada(int jornada, bool conBlanco);
  // A line for the status bar.
  void Informe(const QString& texto);

 private:
  bool Abierta() const;
  // The target round asked for by "Copiar Jornada" and "Cambiar Jornada"; nothing when the user
  // gave none or was told why it cannot be.
  std::optional<int> PedirJornadaDestino(const QString& texto, const QString& titulo,
                                         const QString& error);
  void MostrarOtraJornada(bool conBlanco);
  // The questions before contrasting or releasing every player.
  bool ConfirmarTodosLosJugadores(const QString& pregunta);
  void MostrarExportacion(const ResultadoExportacion& resultado);

  Aplicacion& app_;
  EstadoClasificacion& clasificacion_;
};

}  // namespace tornelo
