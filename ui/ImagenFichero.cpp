#include "ui/ImagenFichero.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tornelo {
namespace {

// A metafile bigger than this is not a crest or a photo.
constexpr qint64 kMaxBytesMetaarchivo = 16 << 20;
// The picture's own size above which it is taken for damaged (a crest is not a metre wide).
constexpr double kMaxPulgadas = 40;
// Drawn with its longer side at least this many pixels, so that prints and the viewer's zoom
// stay sharp, and at most this many, which bounds the memory and the time of the drawing.
constexpr int kLadoMinimo = 600;
constexpr int kLadoMaximo = 2048;
// Everything libwmf itself allocates (records, object tables, bitmaps in the file) together.
constexpr size_t kMaxMemoriaLibreria = 64u << 20;
constexpr double kPuntosPorPulgada = 72;  // libwmf's device unit is the point
constexpr double kPixelesPorPulgada = 96;

constexpr uint32_t kClaveColocable = 0x9AC6CDD7;
constexpr int kCabeceraColocable = 22;
constexpr int kCabeceraEstandar = 18;

uint16_t Palabra(const QByteArray& b, int en) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[en]) | static_cast<uint8_t>(b[en + 1]) << 8);
}

uint32_t DoblePalabra(const QByteArray& b, int en) {
  return Palabra(b, en) | static_cast<uint32_t>(Palabra(b, en + 2)) << 16;
}

bool Colocable(const QByteArray& b) {
  return b.size() >= kCabeceraColocable && DoblePalabra(b, 0) == kClaveColocable;
}

// The metafile header: kept in memory or on disk, nine words long, version 1 or 3.
bool CabeceraEstandar(const QByteArray& b, int en) {
  if (b.size() < en + kCabeceraEstandar) return false;
  const uint16_t tipo = Palabra(b, en), palabras = Palabra(b, en + 2), version = Palabra(b, en + 4);
  return (tipo == 1 || tipo == 2) && palabras == 9 && (version == 0x0100 || version == 0x0300);
}

// libwmf's allocations go through here, so that a file asking for absurd amounts is refused
// (the library then gives up on the picture) instead of exhausting the machine.
struct Memoria {
  size_t usada = 0;
};
constexpr size_t kPrefijo = alignof(std::max_align_t);

size_t TamanoDe(void* bloque) {
  size_t n;
  std::memcpy(&n, static_cast<unsigned char*>(bloque) - kPrefijo, sizeof n);
  return n;
}

void* Marcar(void* crudo, size_t n) {
  std::memcpy(crudo, &n, sizeof n);
  return static_cast<unsigned char*>(crudo) + kPrefijo;
}

void* Reservar(void* contexto, size_t n) {
  auto& m = *static_cast<Memoria*>(contexto);
  if (n > kMaxMemoriaLibreria - m.usada) return nullptr;
  void* crudo = std::malloc(n + kPrefijo);
  if (!crudo) return nullptr;
  m.usada += n;
  return Marcar(crudo, n);
}

void Liberar(void* contexto, void* bloque) {
  if (!bloque) return;
  static_cast<Memoria*>(contexto)->usada -= TamanoDe(bloque);
  std::free(static_cast<unsigned char*>(bloque) - kPrefijo);
}

void* Redimensionar(void* contexto, void* bloque, size_t n) {
  if (!bloque) return Reservar(contexto, n);
  auto& m = *static_cast<Memoria*>(contexto);
  const size_t antes = TamanoDe(bloque);
  if (n > antes && n - antes > kMaxMemoriaLibreria - m.usada) return nullptr;
  void* crudo = std::realloc(static_cast<unsigned char*>(bloque) - kPrefijo, n + kPrefijo);
  if (!crudo) return nullptr;
  m.usada = m.usada - antes + n;
  return Marcar(crudo, n);
}

int AnadirPng(void* contexto, char* datos, int n) {
  static_cast<std::string*>(contexto)->append(datos, static_cast<size_t>(std::max(n, 0)));
  return n;
}

// The part of the drawing that becomes the picture, in libwmf's device units, and the picture's
// own size in inches.
struct Marco {
  wmfD_Rect caja;
  double anchoPulgadas;
  double altoPulgadas;
};

// A placeable metafile declares its frame and its size; the drawing is placed in that frame
// unless it falls outside it (a file whose mapping the header does not describe), where what
// was drawn becomes the frame.
bool MarcoColocable(const QByteArray& b, const wmfD_Rect& dibujado, Marco& marco) {
  const int ancho =
      std::abs(static_cast<int16_t>(Palabra(b, 10)) - static_cast<int16_t>(Palabra(b, 6)));
  const int alto =
      std::abs(static_cast<int16_t>(Palabra(b, 12)) - static_cast<int16_t>(Palabra(b, 8)));
  const int porPulgada = Palabra(b, 14);
  if (ancho == 0 || alto == 0 || porPulgada == 0) return false;
  marco.anchoPulgadas = static_cast<double>(ancho) / porPulgada;
  marco.altoPulgadas = static_cast<double>(alto) / porPulgada;
  const float derecha = static_cast<float>(marco.anchoPulgadas * kPuntosPorPulgada);
  const float abajo = static_cast<float>(marco.altoPulgadas * kPuntosPorPulgada);
  const float holgura = std::max(derecha, abajo) / 100;
  const bool dentro = dibujado.TL.x >= -holgura && dibujado.TL.y >= -holgura &&
                      dibujado.BR.x <= derecha + holgura && dibujado.BR.y <= abajo + holgura;
  marco.caja = dentro ? wmfD_Rect{{0, 0}, {derecha, abajo}} : dibujado;
  return true;
}

// A plain metafile says nothing of its size: libwmf's estimate, over what was drawn.
bool MarcoEstimado(wmfAPI* api, const wmfD_Rect& dibujado, Marco& marco) {
  unsigned int ancho = 0, alto = 0;
  if (wmf_display_size(api, &ancho, &alto, kPixelesPorPulgada, kPixelesPorPulgada) != wmf_E_None)
    return false;
  marco = {dibujado, ancho / kPixelesPorPulgada, alto / kPixelesPorPulgada};
  return true;
}

bool MarcoSensato(const Marco& m) {
  const auto medida = [](double v) { return std::isfinite(v) && v > 0 && v <= kMaxPulgadas; };
  return medida(m.anchoPulgadas) && medida(m.altoPulgadas) && std::isfinite(m.caja.TL.x) &&
         std::isfinite(m.caja.TL.y) && std::isfinite(m.caja.BR.x) && std::isfinite(m.caja.BR.y) &&
         m.caja.BR.x > m.caja.TL.x && m.caja.BR.y > m.caja.TL.y;
}

// The metafile played by libwmf's gd device into PNG bytes of `ancho` × `alto` pixels.
class Reproductor {
 public:
  explicit Reproductor(QByteArray bytes) : bytes_(std::move(bytes)) {
    wmfAPI_Options opciones{};
    opciones.context = &memoria_;
    opciones.malloc = Reservar;
    opciones.realloc = Redimensionar;
    opciones.free = Liberar;
    opciones.function = wmf_gd_function;
    const unsigned long modo = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL |
                               WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, modo, &opciones) != wmf_E_None) return;
    abierto_ = wmf_mem_open(api_, reinterpret_cast<unsigned char*>(bytes_.data()), bytes_.size()) ==
               wmf_E_None;
  }
  ~Reproductor() {
    if (!api_) return;
    if (abierto_) wmf_mem_close(api_);
    wmf_api_destroy(api_);
  }
  Reproductor(const Reproductor&) = delete;
  Reproductor& operator=(const Reproductor&) = delete;

  bool Medir(Marco& marco) {
    if (!abierto_) return false;
    wmfD_Rect dibujado{};
    if (wmf_scan(api_, 0, &dibujado) != wmf_E_None) return false;
    return Colocable(bytes_) ? MarcoColocable(bytes_, dibujado, marco)
                             : MarcoEstimado(api_, dibujado, marco);
  }

  std::string Dibujar(const Marco& marco, int ancho, int alto) {
    wmf_gd_t* gd = WMF_GD_GetData(api_);
    std::string png;
    gd->type = wmf_gd_png;
    gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    gd->sink.context = &png;
    gd->sink.function = AnadirPng;
    gd->bbox = marco.caja;
    gd->width = static_cast<unsigned int>(ancho);
    gd->height = static_cast<unsigned int>(alto);
    wmfD_Rect caja = marco.caja;
    if (wmf_play(api_, 0, &caja) != wmf_E_None) return {};
    return png;
  }

 private:
  QByteArray bytes_;
  Memoria memoria_;
  wmfAPI* api_ = nullptr;
  bool abierto_ = false;
};

}  // namespace

bool EsMetaarchivo(const QByteArray& bytes) {
  return Colocable(bytes) || CabeceraEstandar(bytes, 0);
}

QImage DibujarMetaarchivo(const QByteArray& bytes) {
  if (!EsMetaarchivo(bytes) || bytes.size() > kMaxBytesMetaarchivo) return {};
  if (Colocable(bytes) && !CabeceraEstandar(bytes, kCabeceraColocable)) return {};
  Reproductor reproductor(bytes);
  Marco marco{};
  if (!reproductor.Medir(marco) || !MarcoSensato(marco)) return {};
  const double largo = std::max(marco.anchoPulgadas, marco.altoPulgadas) * kPixelesPorPulgada;
  const double escala = std::clamp(largo, double(kLadoMinimo), double(kLadoMaximo)) / largo;
  const double ppp = kPixelesPorPulgada * escala;
  const int ancho =
      std::clamp(static_cast<int>(std::lround(marco.anchoPulgadas * ppp)), 1, kLadoMaximo);
  const int alto =
      std::clamp(static_cast<int>(std::lround(marco.altoPulgadas * ppp)), 1, kLadoMaximo);
  const std::string png = reproductor.Dibujar(marco, ancho, alto);
  QImage imagen = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                   static_cast<int>(png.size()), "PNG");
  if (imagen.isNull()) return {};
  // The picture keeps its size on paper and in the viewer, whatever pixels it was drawn at.
  imagen.setDotsPerMeterX(qRound(ancho / marco.anchoPulgadas / 0.0254));
  imagen.setDotsPerMeterY(qRound(alto / marco.altoPulgadas / 0.0254));
  return imagen;
}

QImage LeerImagen(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return {};
  if (EsMetaarchivo(fichero.peek(kCabeceraColocable + kCabeceraEstandar))) {
    if (fichero.size() > kMaxBytesMetaarchivo) return {};
    return DibujarMetaarchivo(fichero.readAll());
  }
  fichero.close();
  QImage imagen;
  imagen.load(ruta);
  return imagen;
}

}  // namespace tornelo
