// Small Windows metafiles written byte by byte, as the drawing programs of old leagues saved
// their crests and photos.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace prueba {

// Little-endian words of a metafile.
class BytesWmf {
 public:
  BytesWmf& Palabra(int v) {
    b_.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    return *this;
  }
  BytesWmf& DoblePalabra(uint32_t v) { return Palabra(int(v & 0xFFFF)).Palabra(int(v >> 16)); }
  // One record: its size in words, its function and its parameters.
  BytesWmf& Registro(int funcion, std::initializer_list<int> parametros) {
    DoblePalabra(uint32_t(3 + parametros.size())).Palabra(funcion);
    for (int p : parametros) Palabra(p);
    return *this;
  }
  const QByteArray& Bytes() const { return b_; }

 private:
  QByteArray b_;
};

enum class Figura { Rectangulo = 0x041B, Elipse = 0x0418 };

// `registros` (the drawing, ending in EOF) behind the plain header and, when `colocable`, the
// placeable one of a picture `ancho` × `alto` units at `porPulgada` units per inch.
inline QByteArray ConCabeceras(const QByteArray& registros, int ancho, int alto, int porPulgada,
                               bool colocable = true) {
  BytesWmf cabecera;
  cabecera.Palabra(1).Palabra(9).Palabra(0x0300);
  cabecera.DoblePalabra(uint32_t((18 + registros.size()) / 2)).Palabra(4).DoblePalabra(64);
  cabecera.Palabra(0);
  if (!colocable) return cabecera.Bytes() + registros;
  BytesWmf colocacion;
  colocacion.DoblePalabra(0x9AC6CDD7).Palabra(0).Palabra(0).Palabra(0).Palabra(ancho);
  colocacion.Palabra(alto).Palabra(porPulgada).DoblePalabra(0);
  int suma = 0;
  for (int i = 0; i < 20; i += 2)
    suma ^= uint8_t(colocacion.Bytes()[i]) | uint8_t(colocacion.Bytes()[i + 1]) << 8;
  colocacion.Palabra(suma);
  return colocacion.Bytes() + cabecera.Bytes() + registros;
}

// A picture `ancho` × `alto` units at `porPulgada` units per inch: white, with a rectangle (or
// an ellipse) of `color` (red in the low byte) over its middle half and no outline. Without
// `colocable` only the plain header is written, which says nothing of the picture's size.
inline QByteArray Metaarchivo(int ancho, int alto, int porPulgada, uint32_t color,
                              bool colocable = true, Figura figura = Figura::Rectangulo) {
  BytesWmf r;
  r.Registro(0x020B, {0, 0});                                         // SetWindowOrg (y, x)
  r.Registro(0x020C, {alto, ancho});                                  // SetWindowExt (y, x)
  r.Registro(0x02FC, {0, int(color & 0xFFFF), int(color >> 16), 0});  // solid brush
  r.Registro(0x012D, {0});                                            // SelectObject
  r.Registro(0x02FA, {5, 0, 0, 0, 0});                                // a pen that draws nothing
  r.Registro(0x012D, {1});
  r.Registro(int(figura), {alto * 3 / 4, ancho * 3 / 4, alto / 4, ancho / 4});
  r.Registro(0x0000, {});  // EOF
  return ConCabeceras(r.Bytes(), ancho, alto, porPulgada, colocable);
}

inline bool Guardar(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace prueba
