#include "ui/Metaarchivo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "league/Texto.h"
#include "ui/TextoQt.h"

// libwmf reads the records and keeps the drawing state; it hands every drawing to the device
// layer below, which paints it with QPainter. (Its own raster device leaves ellipses unfilled,
// and its SVG one rounds colours to named ones and leaves text unescaped.)
#include <libwmf/api.h>
#include <libwmf/macro.h>

namespace tornelo {
namespace {

// A metafile bigger than this is not a crest or a photo.
constexpr qsizetype kMaxBytes = 16 << 20;
// The picture's own size above which it is taken for damaged (a crest is not a metre wide).
constexpr double kMaxPulgadas = 40;
// Drawn with its longer side at least this many pixels, so that prints and the viewer's zoom
// stay sharp, and at most this many, which bounds the memory and the time of the drawing.
constexpr int kLadoMinimo = 600;
constexpr int kLadoMaximo = 2048;
// Everything libwmf itself allocates (records, object tables, bitmaps in the file) together.
constexpr size_t kMaxMemoriaLibreria = 64u << 20;
// Bitmap pixels copied onto the picture, all bitmaps of the file together.
constexpr qint64 kMaxPixelesMapas = 16 << 20;
constexpr double kPuntosPorPulgada = 72;  // libwmf's device unit is the point
constexpr double kPixelesPorPulgada = 96;

constexpr uint32_t kClaveColocable = 0x9AC6CDD7;
constexpr int kCabeceraColocable = 22;
constexpr int kCabeceraEstandar = 18;

uint16_t Palabra(const QByteArray& b, int en) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[en]) | static_cast<uint8_t>(b[en + 1]) << 8);
}

bool Colocable(const QByteArray& b) {
  return b.size() >= kCabeceraColocable &&
         (Palabra(b, 0) | static_cast<uint32_t>(Palabra(b, 2)) << 16) == kClaveColocable;
}

// The metafile header: kept in memory or on disk, nine words long, version 1 or 3.
bool CabeceraEstandar(const QByteArray& b, int en) {
  if (b.size() < en + kCabeceraEstandar) return false;
  const uint16_t tipo = Palabra(b, en), palabras = Palabra(b, en + 2), version = Palabra(b, en + 4);
  return (tipo == 1 || tipo == 2) && palabras == 9 && (version == 0x0100 || version == 0x0300);
}

// ---- libwmf's allocations: capped, so that a file asking for absurd amounts is refused (the
// library then gives up on the picture) instead of exhausting the machine.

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

// ---- The device layer: libwmf's drawing calls, in its device units, painted with QPainter.

struct Lienzo {
  QImage imagen;
  QPainter pintor;
  QTransform aPixeles;  // device units to the picture's pixels
  qint64 pixelesMapas = kMaxPixelesMapas;
};

Lienzo& De(wmfAPI* api) {
  return *static_cast<Lienzo*>(api->device_data);
}

QColor Color(const wmfRGB& c) {
  return QColor(c.r, c.g, c.b);
}
QPointF Punto(const wmfD_Coord& c) {
  return QPointF(c.x, c.y);
}
QRectF Caja(const wmfD_Coord& tl, const wmfD_Coord& br) {
  return QRectF(Punto(tl), Punto(br)).normalized();
}

QPen Pluma(wmfDC* dc) {
  const wmfPen& p = *WMF_DC_PEN(dc);
  const unsigned estilo = p.lopnStyle & PS_STYLE_MASK;
  if (estilo == PS_NULL) return Qt::NoPen;
  QPen pluma(Color(p.lopnColor));
  const double ancho = (p.width + p.height) / 2;
  pluma.setWidthF(std::isfinite(ancho) && ancho > 0 ? ancho : 0);  // 0: one pixel
  static constexpr Qt::PenStyle kTrazos[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine};
  pluma.setStyle(estilo < 5               ? kTrazos[estilo]
                 : estilo == PS_ALTERNATE ? Qt::DotLine
                                          : Qt::SolidLine);
  const unsigned extremo = p.lopnStyle & PS_ENDCAP_MASK, juntura = p.lopnStyle & PS_JOIN_MASK;
  pluma.setCapStyle(extremo == PS_ENDCAP_SQUARE ? Qt::SquareCap
                    : extremo == PS_ENDCAP_FLAT ? Qt::FlatCap
                                                : Qt::RoundCap);
  pluma.setJoinStyle(juntura == PS_JOIN_BEVEL   ? Qt::BevelJoin
                     : juntura == PS_JOIN_MITER ? Qt::MiterJoin
                                                : Qt::RoundJoin);
  return pluma;
}

// Up to `ancho` × `alto` pixels of the part of a bitmap given by `x`, `y`, `w`, `h` (bitmaps
// keep their bottom row first); null past the picture's budget of bitmap pixels.
QImage Mapa(wmfAPI* api, wmfBMP mapa, int x, int y, int w, int h, int ancho, int alto) {
  Lienzo& l = De(api);
  ancho = std::clamp(ancho, 1, std::max(w, 1));
  alto = std::clamp(alto, 1, std::max(h, 1));
  if (!mapa.data || w <= 0 || h <= 0 || qint64(ancho) * alto > l.pixelesMapas) return {};
  l.pixelesMapas -= qint64(ancho) * alto;
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  if (imagen.isNull()) return {};
  for (int j = 0; j < alto; ++j) {
    const int fuente = y + (h - 1 - int(qint64(j) * h / alto));
    auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(j));
    for (int i = 0; i < ancho; ++i) {
      wmfRGB c;
      wmf_ipa_bmp_color(api, &mapa, &c, unsigned(x + int(qint64(i) * w / ancho)), unsigned(fuente));
      linea[i] = qRgb(c.r, c.g, c.b);
    }
  }
  return imagen;
}

QBrush Brocha(wmfAPI* api, wmfDC* dc) {
  const wmfBrush& b = *WMF_DC_BRUSH(dc);
  switch (b.lbStyle) {
    case BS_NULL:
      return Qt::NoBrush;
    case BS_HATCHED: {
      static constexpr Qt::BrushStyle kTramas[] = {Qt::HorPattern,   Qt::VerPattern,
                                                   Qt::FDiagPattern, Qt::BDiagPattern,
                                                   Qt::CrossPattern, Qt::DiagCrossPattern};
      return QBrush(Color(b.lbColor), kTramas[b.lbHatch < 6 ? b.lbHatch : 5]);
    }
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT: {
      // Patterns repeat in screen pixels, whatever the scale of the drawing.
      const QImage trama = Mapa(api, b.bmp, 0, 0, b.bmp.width, b.bmp.height, 64, 64);
      if (trama.isNull()) break;
      QBrush brocha(trama);
      brocha.setTransform(De(api).aPixeles.inverted());
      return brocha;
    }
    default:
      break;
  }
  return QBrush(Color(b.lbColor));
}

Qt::FillRule Regla(wmfDC* dc) {
  return WMF_DC_POLYFILL(dc) == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

void Pintar(wmfAPI* api, wmfDC* dc, const QPainterPath& figura, bool rellenar = true) {
  QPainter& p = De(api).pintor;
  const wmfBrush& b = *WMF_DC_BRUSH(dc);
  if (rellenar && b.lbStyle != BS_NULL) {
    if (b.lbStyle == BS_HATCHED && WMF_DC_OPAQUE(dc)) p.fillPath(figura, Color(dc->bgcolor));
    p.fillPath(figura, Brocha(api, dc));
  }
  const QPen pluma = Pluma(dc);
  if (pluma.style() != Qt::NoPen) p.strokePath(figura, pluma);
}

QPainterPath Poligono(const wmfD_Coord* puntos, int n) {
  QPainterPath camino;
  if (!puntos || n < 2) return camino;
  camino.moveTo(Punto(puntos[0]));
  for (int i = 1; i < n; ++i) camino.lineTo(Punto(puntos[i]));
  camino.closeSubpath();
  return camino;
}

void DibujarPoligono(wmfAPI* api, wmfPolyLine_t* p) {
  QPainterPath camino = Poligono(p->pt, p->count);
  camino.setFillRule(Regla(p->dc));
  Pintar(api, p->dc, camino);
}

void DibujarPoligonos(wmfAPI* api, wmfPolyPoly_t* p) {
  QPainterPath camino;
  camino.setFillRule(Regla(p->dc));
  for (int i = 0; p->pt && p->count && i < p->npoly; ++i)
    camino.addPath(Poligono(p->pt[i], p->count[i]));
  Pintar(api, p->dc, camino);
}

void DibujarLinea(wmfAPI* api, wmfDrawLine_t* l) {
  QPainterPath camino(Punto(l->from));
  camino.lineTo(Punto(l->to));
  Pintar(api, l->dc, camino, false);
}

void DibujarQuebrada(wmfAPI* api, wmfPolyLine_t* p) {
  if (!p->pt || p->count < 2) return;
  QPainterPath camino(Punto(p->pt[0]));
  for (int i = 1; i < p->count; ++i) camino.lineTo(Punto(p->pt[i]));
  Pintar(api, p->dc, camino, false);
}

void DibujarRectangulo(wmfAPI* api, wmfDrawRectangle_t* r) {
  QPainterPath camino;
  if (r->width > 0 || r->height > 0)
    camino.addRoundedRect(Caja(r->TL, r->BR), r->width / 2, r->height / 2);
  else
    camino.addRect(Caja(r->TL, r->BR));
  Pintar(api, r->dc, camino);
}

void DibujarElipse(wmfAPI* api, wmfDrawArc_t* a) {
  QPainterPath camino;
  camino.addEllipse(Caja(a->TL, a->BR));
  Pintar(api, a->dc, camino);
}

enum class Arco { Abierto, Cuerda, Sector };

// Arcs run counter-clockwise from the start point to the end one (both relative to the centre).
void DibujarArco(wmfAPI* api, wmfDrawArc_t* a, Arco forma) {
  const QRectF caja = Caja(a->TL, a->BR);
  const auto angulo = [](const wmfD_Coord& c) { return std::atan2(-c.y, c.x) * 180 / M_PI; };
  const double inicio = angulo(a->start);
  double barrido = angulo(a->end) - inicio;
  while (barrido <= 0) barrido += 360;
  if (!std::isfinite(inicio) || !std::isfinite(barrido)) return;
  QPainterPath camino;
  if (forma == Arco::Sector)
    camino.moveTo(caja.center());
  else
    camino.arcMoveTo(caja, inicio);
  camino.arcTo(caja, inicio, barrido);
  if (forma != Arco::Abierto) camino.closeSubpath();
  Pintar(api, a->dc, camino, forma != Arco::Abierto);
}

void DibujarPunto(wmfAPI* api, wmfDrawPixel_t* p) {
  De(api).pintor.fillRect(
      QRectF(Punto(p->pt), QSizeF(p->pixel_width, p->pixel_height)).normalized(), Color(p->color));
}

// Block operations over a rectangle: the ones that paint without reading the picture.
void DibujarBloque(wmfAPI* api, wmfROP_Draw_t* r) {
  QPainter& p = De(api).pintor;
  const QRectF caja = Caja(r->TL, r->BR);
  switch (r->ROP) {
    case 0x00000042:
      p.fillRect(caja, Qt::black);
      break;  // BLACKNESS
    case 0x00FF0062:
      p.fillRect(caja, Qt::white);
      break;  // WHITENESS
    case 0x00F00021:
      p.fillRect(caja, Brocha(api, r->dc));
      break;  // PATCOPY
    default:
      break;
  }
}

void DibujarMapa(wmfAPI* api, wmfBMP_Draw_t* m) {
  Lienzo& l = De(api);
  const QRectF destino =
      QRectF(Punto(m->pt), QSizeF(m->pixel_width * m->crop.w, m->pixel_height * m->crop.h))
          .normalized();
  const QRectF enPixeles = l.aPixeles.mapRect(destino) & QRectF(l.imagen.rect());
  if (enPixeles.isEmpty()) return;
  const QImage imagen = Mapa(api, m->bmp, m->crop.x, m->crop.y, m->crop.w, m->crop.h,
                             int(std::ceil(l.aPixeles.mapRect(destino).width())),
                             int(std::ceil(l.aPixeles.mapRect(destino).height())));
  if (!imagen.isNull()) l.pintor.drawImage(destino, imagen);
}

QFont Fuente(const wmfFont* f) {
  QFont fuente(f && f->lfFaceName ? QString::fromLatin1(f->lfFaceName) : QString());
  if (!f) return fuente;
  fuente.setWeight(QFont::Weight(std::clamp<int>(f->lfWeight ? f->lfWeight : 400, 100, 900)));
  fuente.setItalic(f->lfItalic);
  fuente.setUnderline(f->lfUnderline);
  fuente.setStrikeOut(f->lfStrikeOut);
  return fuente;
}

void DibujarTexto(wmfAPI* api, wmfDrawText_t* t) {
  if (!t->str || !std::isfinite(t->font_height) || t->font_height <= 0) return;
  Lienzo& l = De(api);
  QPainter& p = l.pintor;
  if (WMF_DC_OPAQUE(t->dc)) {
    const QPolygonF fondo(
        {Punto(t->bbox.TL), Punto(t->bbox.TR), Punto(t->bbox.BR), Punto(t->bbox.BL)});
    QPainterPath camino;
    camino.addPolygon(fondo);
    p.fillPath(camino, Color(t->dc->bgcolor));
  }
  QFont fuente = Fuente(WMF_DC_FONT(t->dc));
  // Point sizes are measured on the picture, whose own resolution the drawing is scaled from.
  fuente.setPointSizeF(std::max(0.01, t->font_height * 72 / l.imagen.logicalDpiY()));
  p.save();
  p.setFont(fuente);
  p.setPen(Color(t->dc->textcolor));
  p.translate(Punto(t->pt));
  const wmfFont* f = WMF_DC_FONT(t->dc);
  if (f) p.rotate(-f->lfEscapement / 10.0);
  p.drawText(QPointF(0, 0), QCp1252(t->str));
  p.restore();
}

// Width of a text at a font size of one, which libwmf places aligned texts with.
float AnchoTexto(wmfAPI*, wmfFont* f, char* texto) {
  if (!texto) return 0;
  QFont fuente = Fuente(f);
  fuente.setPixelSize(1000);
  return float(QFontMetricsF(fuente).horizontalAdvance(QCp1252(texto)) / 1000);
}

// Fonts are Qt's: libwmf's own font files are not looked for.
void SinFuente(wmfAPI*, wmfFont*) {}

QPainterPath Rectangulos(const wmfPolyRectangle_t* r) {
  QPainterPath camino;
  for (unsigned i = 0; r->TL && r->BR && i < r->count; ++i)
    camino.addRect(Caja(r->TL[i], r->BR[i]));
  return camino;
}

void PintarRegion(wmfAPI* api, wmfPolyRectangle_t* r) {
  De(api).pintor.fillPath(Rectangulos(r), Brocha(api, r->dc));
}

void EnmarcarRegion(wmfAPI* api, wmfPolyRectangle_t* r) {
  QPainterPath marco;
  marco.setFillRule(Qt::OddEvenFill);
  for (unsigned i = 0; r->TL && r->BR && i < r->count; ++i) {
    const QRectF caja = Caja(r->TL[i], r->BR[i]);
    marco.addRect(caja);
    marco.addRect(caja.adjusted(r->width, r->height, -r->width, -r->height).normalized());
  }
  De(api).pintor.fillPath(marco, Brocha(api, r->dc));
}

void RecortarRegion(wmfAPI* api, wmfPolyRectangle_t* r) {
  QPainter& p = De(api).pintor;
  if (r->count == 0)
    p.setClipping(false);
  else
    p.setClipPath(Rectangulos(r));
}

template <typename T>
void Nada(wmfAPI*, T*) {}
void NadaDispositivo(wmfAPI*) {}

void DispositivoQt(wmfAPI* api) {
  auto* fr = static_cast<wmfFunctionReference*>(api->function_reference);
  fr->device_open = fr->device_close = fr->device_begin = fr->device_end = NadaDispositivo;
  fr->flood_interior = fr->flood_exterior = Nada<wmfFlood_t>;  // they read the picture back
  fr->draw_pixel = DibujarPunto;
  fr->draw_pie = [](wmfAPI* a, wmfDrawArc_t* d) { DibujarArco(a, d, Arco::Sector); };
  fr->draw_chord = [](wmfAPI* a, wmfDrawArc_t* d) { DibujarArco(a, d, Arco::Cuerda); };
  fr->draw_arc = [](wmfAPI* a, wmfDrawArc_t* d) { DibujarArco(a, d, Arco::Abierto); };
  fr->draw_ellipse = DibujarElipse;
  fr->draw_line = DibujarLinea;
  fr->poly_line = DibujarQuebrada;
  fr->draw_polygon = DibujarPoligono;
  fr->draw_polypolygon = DibujarPoligonos;
  fr->draw_rectangle = DibujarRectangulo;
  fr->rop_draw = DibujarBloque;
  fr->bmp_draw = DibujarMapa;
  fr->bmp_read = wmf_ipa_bmp_read;
  fr->bmp_free = wmf_ipa_bmp_free;
  fr->draw_text = DibujarTexto;
  fr->udata_init = fr->udata_copy = fr->udata_set = fr->udata_free = Nada<wmfUserData_t>;
  fr->region_frame = EnmarcarRegion;
  fr->region_paint = PintarRegion;
  fr->region_clip = RecortarRegion;
  api->device_data = nullptr;  // the Lienzo, set once the library is created
}

// ---- The picture's frame and size.

// The part of the drawing that becomes the picture, in device units, and the picture's own
// size in inches.
struct Marco {
  wmfD_Rect caja;
  double anchoPulgadas;
  double altoPulgadas;
};

// A placeable metafile declares its frame and its size; the drawing is placed in that frame
// unless it falls outside it (a file whose mapping the header does not describe), where what
// was drawn becomes the frame.
bool MarcoColocable(const QByteArray& b, const wmfD_Rect& dibujado, Marco& marco) {
  const auto lado = [&](int desde, int hasta) {
    return std::abs(int(int16_t(Palabra(b, hasta))) - int(int16_t(Palabra(b, desde))));
  };
  const int ancho = lado(6, 10), alto = lado(8, 12), porPulgada = Palabra(b, 14);
  if (ancho == 0 || alto == 0 || porPulgada == 0) return false;
  marco.anchoPulgadas = double(ancho) / porPulgada;
  marco.altoPulgadas = double(alto) / porPulgada;
  const float derecha = float(marco.anchoPulgadas * kPuntosPorPulgada);
  const float abajo = float(marco.altoPulgadas * kPuntosPorPulgada);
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

// One metafile in libwmf, from creation to release.
class Reproductor {
 public:
  Reproductor(QByteArray bytes, Lienzo& lienzo) : bytes_(std::move(bytes)) {
    wmfAPI_Options opciones{};
    opciones.context = &memoria_;
    opciones.malloc = Reservar;
    opciones.realloc = Redimensionar;
    opciones.free = Liberar;
    opciones.function = DispositivoQt;
    const unsigned long modo = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL |
                               WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, modo, &opciones) != wmf_E_None) {
      api_ = nullptr;  // the library released what it had made
      return;
    }
    api_->device_data = &lienzo;
    auto* fuentes = static_cast<wmfFontData*>(api_->font_data);
    if (!fuentes) return;
    fuentes->map = SinFuente;
    fuentes->stringwidth = AnchoTexto;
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

  bool Dibujar(const Marco& marco) {
    wmfD_Rect caja = marco.caja;
    return wmf_play(api_, 0, &caja) == wmf_E_None;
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
  if (!EsMetaarchivo(bytes) || bytes.size() > kMaxBytes) return {};
  if (Colocable(bytes) && !CabeceraEstandar(bytes, kCabeceraColocable)) return {};
  Lienzo lienzo;
  Reproductor reproductor(bytes, lienzo);
  Marco marco{};
  if (!reproductor.Medir(marco) || !MarcoSensato(marco)) return {};
  const double largo = std::max(marco.anchoPulgadas, marco.altoPulgadas) * kPixelesPorPulgada;
  const double ppp =
      kPixelesPorPulgada * std::clamp(largo, double(kLadoMinimo), double(kLadoMaximo)) / largo;
  const int ancho = std::clamp(int(std::lround(marco.anchoPulgadas * ppp)), 1, kLadoMaximo);
  const int alto = std::clamp(int(std::lround(marco.altoPulgadas * ppp)), 1, kLadoMaximo);

  lienzo.imagen = QImage(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  if (lienzo.imagen.isNull()) return {};
  lienzo.imagen.fill(Qt::white);
  const wmfD_Rect& c = marco.caja;
  const double sx = ancho / (double(c.BR.x) - c.TL.x), sy = alto / (double(c.BR.y) - c.TL.y);
  lienzo.aPixeles = QTransform(sx, 0, 0, sy, -c.TL.x * sx, -c.TL.y * sy);
  if (!lienzo.pintor.begin(&lienzo.imagen)) return {};
  lienzo.pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
  lienzo.pintor.setTransform(lienzo.aPixeles);
  const bool dibujado = reproductor.Dibujar(marco);
  lienzo.pintor.end();
  if (!dibujado) return {};
  // The picture keeps its size on paper and in the viewer, whatever pixels it was drawn at.
  QImage imagen = lienzo.imagen.convertToFormat(QImage::Format_RGB32);
  imagen.setDotsPerMeterX(qRound(ancho / marco.anchoPulgadas / 0.0254));
  imagen.setDotsPerMeterY(qRound(alto / marco.altoPulgadas / 0.0254));
  return imagen;
}

}  // namespace tornelo
