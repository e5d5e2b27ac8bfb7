// The point painter: symbols, colour rules, block marks and the four labels of every point, of
// the selection, of the point being moved or of the last one.
#include "view/pinta_puntos.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "view/mover_estado.h"
#include "work/ventana_fija.h"
#include "platform/cede.h"
#include "work/ventana.h"
#include "view/colores_z.h"
#include "view/arcos.h"
#include "view/colores_pon.h"
#include "work/en3d_estado.h"
#include "view/pinta_enlaces.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "work/proceso.h"
#include "work/vista.h"
#include "view/marcas.h"
#include "view/pinta_mdt_marco.h"
#include "view/pinta_letras.h"
#include "view/puntos_marcas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace qlm {
namespace pinta {

int Simbolo_Pixeles(int32_t rotulo_pixeles) { return std::clamp<int32_t>(rotulo_pixeles, 1, Simbolo_Maximo); }

int Altura_Rotulo(int ancho_punto, bool en_metros, int32_t milesimas, double escala) {
    if (!en_metros) return std::min(std::max(15, 3 * ancho_punto), Rotulo_Maximo);
    if (escala == 0) return 0;
    const double h = milesimas / 1000.0 / escala;
    if (!(std::fabs(h) < Rotulo_Maximo)) return std::isnan(h) ? 0 : h < 0 ? -Rotulo_Maximo : Rotulo_Maximo;
    return int(CLng(h));
}

void Punto_Rotulo_Posicion(int posicion, int w, bool vertical, int x, int y, double& X, double& Y) {
    switch (posicion) {
    case 1:
        if (vertical) X = x - 3.3 * w, Y = y - w;
        else X = x + w, Y = y - 3 * w;
        break;
    case 2:
        if (vertical) X = x - 1.5 * w, Y = y - w;
        else X = x + w, Y = y - w;
        break;
    case 3:
        if (vertical) X = x + 0.3 * w, Y = y + w;
        else X = x + w, Y = y + w;
        break;
    default: break;
    }
}

int Caja_Borrado(int ancho_punto) { return std::max(4, int(CLng(ancho_punto / 2.0 + 1))); }

} // namespace pinta

using namespace pinta;

namespace {

struct Pintor_Ptos {
    Picture& Img;
    Lienzo L;
    Conversor C;
    int Modo = 0;
    int Capa_Forzada = 0;
    int W_ = 1, H = 15, w = 9;
    int Esc = 0;                           // label escapement (0 or 4501)
    QFont Fuente_Rot;
    double Ascenso = 0;
    int32_t c = 0;                         // colour of the previous point
    int forzado = 0;
    int Regla = 1;
    bool En_Metros = false;
    double Lim_X = 0, Lim_Y = 0;
    Rotulos_Ajustes Aj;
    Rotulos_Interruptores Rv{};
    int16_t Rot_X = 0, Rot_Y = 0;
    bool Puntos_On = false;
    bool Halo = false;                     // the model's bands lie under the symbols
    QString Paso;

    Pintor_Ptos(Picture& img, int modo, int capa) : Img(img), L(img), C(Conversor::Actual()), Modo(modo), Capa_Forzada(capa) {}

    // A ring of radius r drawn with a pen `ancho` wide; a pen wider than the ring fills it, as
    // the picture's ellipse does.
    // Each ring is drawn once into a small stamp, which is then copied to every point of that
    // look: tracing an ellipse per point dominates a large pass. A ring drawn without smoothing
    // covers whole pixels, the same ones in every opaque colour: its shape (one per radius and
    // pen) serves every colour, each point writing its colour's value into those pixels. A cloud
    // coloured point by point asks for hundreds of thousands of colours and makes no stamp for any.
    struct Forma {
        int r, ancho;
        // Every covered pixel wholly covered and written with the colour's own value: the
        // covered ones are `pixeles` (offsets in the stamp) in every colour.
        bool solido = false;
        std::vector<QPoint> pixeles;
        // Those a pixel round them (the eight neighbours of each), for the halo a solid symbol
        // lies on over the bands, made when first asked for.
        std::vector<QPoint> halo;
        bool con_halo = false;
    };
    std::vector<Forma> Formas;
    size_t Forma_Ultima = 0;
    // Stamps of one colour each, for a shape that is not solid or a painter that cannot be written
    // around (a clip, a transform): drawn with the picture's painter. At most Sellos_Maximo are kept.
    struct Sello {
        int32_t color;
        int r, ancho;
        QImage img;
    };
    std::unordered_map<uint64_t, Sello> Sellos;

    // The value a solid shape leaves in its pixels in colour `color` (0x00BBGGRR).
    static QRgb Tinte(int32_t color) {
        const uint32_t c = uint32_t(color);
        return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    }

    static QImage dibuja_sello(int32_t color, int r, int ancho) {
        const int m = r + ancho + 2;
        QImage img(2 * m + 1, 2 * m + 1, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        Anillo_Directo(q, m, m, r, ancho, color);
        return img;
    }

    // Whether every drawn pixel of `img` is opaque and of one value (`valor`); those are `pixeles`.
    static bool analiza(const QImage& img, std::vector<QPoint>& pixeles, QRgb& valor) {
        pixeles.clear();
        bool primero = true;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = fila[x];
                if (qAlpha(p) == 0) continue;
                if (qAlpha(p) != 255 || (!primero && p != valor)) return false;
                valor = p, primero = false;
                pixeles.emplace_back(x, y);
            }
        }
        return true;
    }

    // The shape of a ring, made the first time it is asked for: drawn in two colours, it is solid
    // when both cover the same pixels with their own values.
    Forma& forma(int r, int ancho) {
        if (Forma_Ultima < Formas.size() && Formas[Forma_Ultima].r == r && Formas[Forma_Ultima].ancho == ancho)
            return Formas[Forma_Ultima];
        for (size_t k = 0; k < Formas.size(); ++k)
            if (Formas[k].r == r && Formas[k].ancho == ancho) return Formas[Forma_Ultima = k];
        Forma f{r, ancho, false, {}};
        const int32_t a = RGB(255, 255, 255), b = RGB(1, 2, 3);
        std::vector<QPoint> otros;
        QRgb va = 0, vb = 0;
        f.solido = analiza(dibuja_sello(a, r, ancho), f.pixeles, va) && analiza(dibuja_sello(b, r, ancho), otros, vb) &&
                   otros == f.pixeles && (f.pixeles.empty() || (va == Tinte(a) && vb == Tinte(b)));
        if (!f.solido) f.pixeles.clear();
        Formas.push_back(std::move(f));
        return Formas[Forma_Ultima = Formas.size() - 1];
    }

    // The pixels round a solid shape, as offsets in its stamp.
    static const std::vector<QPoint>& halo_de(Forma& f) {
        if (f.con_halo) return f.halo;
        f.con_halo = true;
        if (f.pixeles.empty()) return f.halo;
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        for (const QPoint& q : f.pixeles) x0 = std::min(x0, q.x()), y0 = std::min(y0, q.y()), x1 = std::max(x1, q.x()), y1 = std::max(y1, q.y());
        const int w = x1 - x0 + 3, h = y1 - y0 + 3;
        std::vector<uint8_t> m(size_t(w) * size_t(h), 0);
        for (const QPoint& q : f.pixeles) m[size_t(q.y() - y0 + 1) * size_t(w) + size_t(q.x() - x0 + 1)] = 2;
        for (const QPoint& q : f.pixeles)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    uint8_t& c = m[size_t(q.y() - y0 + 1 + dy) * size_t(w) + size_t(q.x() - x0 + 1 + dx)];
                    if (c == 0) c = 1;
                }
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (m[size_t(j) * size_t(w) + size_t(i)] == 1) f.halo.emplace_back(x0 - 1 + i, y0 - 1 + j);
        return f.halo;
    }

    // The stamp of a ring in one colour, made the first time it is asked for.
    const Sello& sello(int32_t color, int r, int ancho) {
        const uint64_t clave = uint64_t(uint32_t(color)) << 32 | uint64_t(uint16_t(r)) << 16 | uint16_t(ancho);
        if (const auto e = Sellos.find(clave); e != Sellos.end()) return e->second;
        if (Sellos.size() >= Sellos_Maximo) Sellos.clear();
        return Sellos.emplace(clave, Sello{color, r, ancho, dibuja_sello(color, r, ancho)}).first->second;
    }

    // True when the painter draws into an image of 32-bit pixels as they are (no clip, no
    // transform, plain copy over): a solid stamp may then be written into its pixels.
    static QImage* directa(QPainter& p) {
        if (!p.device() || p.device()->devType() != QInternal::Image) return nullptr;
        auto* img = static_cast<QImage*>(p.device());
        const auto f = img->format();
        if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) return nullptr;
        if (p.hasClipping() || !p.worldTransform().isIdentity() || p.opacity() != 1.0 ||
            p.compositionMode() != QPainter::CompositionMode_SourceOver)
            return nullptr;
        return img;
    }

    // Only symbol-sized rings are stamped; a large one is traced where it goes.
    bool Con_Sello(int r, int ancho) const { return Img.DrawMode == Picture::Modo_Copia && r >= 0 && ancho >= 0 && r + ancho <= 64; }

    // With `halo` >= 0, the ring lies on a halo of that colour a pixel wider all round.
    void Anillo(int x, int y, int r, int ancho, int32_t color, int32_t halo = -1) {
        if (Con_Sello(r, ancho)) {
            const int m = r + ancho + 2;
            QPainter& p = L.P();
            Forma& f = forma(r, ancho);
            if (QImage* img = f.solido ? directa(p) : nullptr) {
                const int w = img->width(), h = img->height();
                uchar* bits = img->bits();
                const qsizetype fila = img->bytesPerLine();
                auto escribe = [&](const std::vector<QPoint>& pixeles, QRgb valor) {
                    for (const QPoint& q : pixeles) {
                        const int px = x - m + q.x(), py = y - m + q.y();
                        if (px >= 0 && py >= 0 && px < w && py < h) reinterpret_cast<QRgb*>(bits + py * fila)[px] = valor;
                    }
                };
                if (halo >= 0) escribe(halo_de(f), Tinte(halo));
                escribe(f.pixeles, Tinte(color));
                return;
            }
            if (halo >= 0) Anillo_Directo(p, x, y, r, ancho + Halo_Ancho, halo);
            p.drawImage(x - m, y - m, sello(color, r, ancho).img);
            return;
        }
        if (halo >= 0) Anillo_Directo(L.P(), x, y, r, ancho + Halo_Ancho, halo);
        Anillo_Directo(L.P(), x, y, r, ancho, color);
    }

    static void Anillo_Directo(QPainter& p, int x, int y, int r, int ancho, int32_t color) {
        if (ancho / 2.0 >= r) {
            double rr = r + ancho / 2.0;
            p.save();
            if (rr <= 0.5) {
                p.setPen(Color_De_RGB(color));
                p.drawPoint(x, y);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(Color_De_RGB(color));
                p.drawEllipse(QPointF(x + 0.5, y + 0.5), rr, rr);
            }
            p.restore();
            return;
        }
        p.save();
        QPen pen(Color_De_RGB(color));
        pen.setWidth(ancho);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), r, r);
        p.restore();
    }

    void Trazo(int x1, int y1, int x2, int y2, int ancho) {
        L.Pluma(Img.ForeColor, ancho, 0);
        L.P().drawLine(x1, y1, x2, y2);
        Pdf_Segmento(x1, y1, x2, y2, Img.ForeColor, ancho);
    }

    // The colour a label set in `color` is written in.
    int32_t Color_Rotulo(int32_t color) const {
        if (Modo == 2) return Img.BackColor;
        if (Modo != 4 && color == Img.BackColor) return Color_Contrario(Img.BackColor, color);
        return color;
    }

    void Rotulo(const QString& t, double X, double Y, int32_t color) {
        Img.ForeColor = Color_Rotulo(color);
        if (t.isEmpty()) return;
        if (Pdf()) {
            Pdf_Texto(double(CLng(X + 0.1)), double(CLng(Y + 0.1)), t, Fuente_Rot, Esc, Img.ForeColor);
            return;
        }
        double x = double(CLng(X)), y = double(CLng(Y));
        if (Esc == 0) {
            QPainter& p = L.P();
            p.setPen(Color_De_RGB(Img.ForeColor));
            p.drawText(QPointF(x, y + Ascenso), t);
        } else {
            L.Texto(x, y, t, Fuente_Rot, Esc, Img.ForeColor);
        }
    }

    // One label of a point: its text, the corner it is written from and the colour it is set in.
    struct Rotulo_Uno {
        QString texto;
        double X = 0, Y = 0;
        int32_t color = 0;
    };
    bool Con_Rotulos() const {
        const bool numero_on = Rv.Numero || Rot_X == 1 || Rot_Y == 1;
        return Rv.Rotulos && H != 0 && Puntos_On && (numero_on || Rv.Cota || Rv.Codigo || Rv.Nombre);
    }
    // The labels point i at (x, y) writes, in their order: name, number, code, height. A label
    // with no text is listed too (it still leaves its colour). Reads the work alone, so several
    // threads may ask at once.
    int Rotulos_De(int32_t i, int x, int y, std::array<Rotulo_Uno, 4>& r) const {
        // What needs no text first: a large pass without labels builds none.
        if (!Con_Rotulos()) return 0;
        const Trabajo& t = W;
        const bool numero_on = Rv.Numero || Rot_X == 1 || Rot_Y == 1;
        // The code and name read in place; texts are made of those alone that are written.
        const auto cod_texto = t.PtoCod.Vista_De(i);
        const QStringView cod = cod_texto.Vista();
        if (cod == QLatin1String("/") || cod == QLatin1String("\\")) return 0;
        const bool vertical = t.Ver_Flags.Rotulos_Vertical() != 0;
        QString nombre;
        bool con_nombre = false;
        if (Rv.Nombre) {
            const auto nom_texto = t.PtoNum.Vista_De(i);
            con_nombre = !nom_texto.Vista().isEmpty();
            nombre = nom_texto.Vista().trimmed().toString();
        }
        int n = 0;
        double X = 0, Y = 0;
        if (con_nombre) {
            Punto_Rotulo_Posicion(Aj.Pos_Nombre, w, vertical, x, y, X, Y);
            r[size_t(n++)] = {nombre, X, Y, Aj.Color_Nombre};
        }
        QString num;
        if (numero_on) {
            Punto_Rotulo_Posicion(Aj.Pos_Numero, w, vertical, x, y, X, Y);
            if (Aj.Pos_Nombre == Aj.Pos_Numero && Rv.Nombre) X += (nombre.size() + 0.5) * w;
            if (Rv.Numero) num = QString::number(i);
            if (Rot_X == 1) {
                if (!num.isEmpty()) num += QLatin1String(", ");
                num += Formato_Num(t.PtoX[i], Aj.Decimales_X);
            }
            if (Rot_Y == 1) {
                if (!num.isEmpty()) num += QLatin1String(", ");
                num += Formato_Num(t.PtoY[i], Aj.Decimales_Y);
            }
            r[size_t(n++)] = {num, X, Y, Aj.Color_Numero};
        }
        const QString codigo = Rv.Codigo ? cod.trimmed().toString() : QString();
        if (!cod.isEmpty() && Rv.Codigo) {
            Punto_Rotulo_Posicion(Aj.Pos_Codigo, w, vertical, x, y, X, Y);
            if (Aj.Pos_Nombre == Aj.Pos_Codigo && Rv.Nombre) {
                if (vertical) Y -= (nombre.size() + 0.5) * w;
                else X += (nombre.size() + 0.5) * w;
            }
            if (Aj.Pos_Numero == Aj.Pos_Codigo && numero_on) X += (num.size() + 0.5) * w;
            r[size_t(n++)] = {codigo, X, Y, Aj.Color_Codigo};
        }
        if (Rv.Cota) {
            QString z = Formato_Num(t.PtoZ[i], Aj.Decimales_Z).trimmed();
            Punto_Rotulo_Posicion(Aj.Pos_Cota, w, vertical, x, y, X, Y);
            if (Aj.Pos_Nombre == Aj.Pos_Cota && Rv.Nombre) X += (nombre.size() + 0.5) * w;
            if (Aj.Pos_Numero == Aj.Pos_Cota && numero_on) X += (num.size() + 0.5) * w;
            if (Aj.Pos_Codigo == Aj.Pos_Cota && Rv.Codigo) X += (codigo.size() + 0.5) * w;
            r[size_t(n++)] = {std::move(z), X, Y, Aj.Color_Cota};
        }
        return n;
    }

    void Rotulos(int32_t i, int x, int y) {
        std::array<Rotulo_Uno, 4> r;
        const int n = Rotulos_De(i, x, y, r);
        for (int k = 0; k < n; ++k) Rotulo(r[size_t(k)].texto, r[size_t(k)].X, r[size_t(k)].Y, r[size_t(k)].color);
    }

    // Under rule 3 a code "C<n>" with n above 0 gives the symbol colour n.
    static void Color_De_Codigo(QStringView cod, int32_t& color) {
        if (const int32_t n = Color_De_Codigo_Punto(cod)) color = n;
    }

    int Radio() const { return int(CLng(H * 0.1 / 2)); }
    // The colour of a point of height z under the height rules.
    static int32_t Color_Cota(double z) { return z == 0 ? Color_QB(15) : Color_de_Z_Punto(z); }
    // A symbol's colour from the rule's: set apart from the background.
    int32_t Frente(int32_t color) const {
        const int32_t f = Color_Contrario(Img.BackColor, color);
        return f == Img.BackColor ? Color_Contrario(Img.BackColor, f) : f;
    }
    // Beyond this margin of the picture a point draws nothing.
    bool Lejos(int x, int y) const {
        const double m = 10.0 * w + 50;
        return x < -m || x > Lim_X + 10.0 * w || y < -m || y > Lim_Y + 10.0 * w;
    }

    void Uno(int32_t i, int x, int y) {
        const bool en3d = En3D_Estado.Activa == -1;
        if (Ventana_Fija.Activa == -1) {
            double px = std::as_const(W).PtoX[i];
            double py = std::as_const(W).PtoY[i];
            if (px < Ventana_Fija.XMin || px > Ventana_Fija.XMax || py < Ventana_Fija.YMin || py > Ventana_Fija.YMax) return;
        }
        // The point's code and name read in place: a pass over a large work builds no text.
        const auto cod_texto = W.PtoCod.Vista_De(i);
        const QStringView cod = cod_texto.Vista();
        if (!en3d && cod == QLatin1String("/")) return;
        // On paper a block instance is its block: the red mark of its insertion point, which helps
        // to pick and move it on screen, is no part of a sheet.
        if (Pdf() && W.Ver_Bloques == 1 && cod.contains(QLatin1String("**"))) return;
        if (!Pdf() && Lejos(x, y)) return;
        int r = Radio();
        if (forzado == 2) c = Img.BackColor;
        else if (Regla == 1) c = W.Capa_Datos[std::as_const(W).PtoCapa[i]].Color;
        else if (Regla == 2 || Regla == 4) c = Color_Cota(std::as_const(W).PtoZ[i]);
        else if (Regla == 3) c = W.Ver_Flags.Puntos_Color_Fijo();
        Img.ForeColor = Color_Contrario(Img.BackColor, c);
        if (Regla == 3 && forzado < 2) Color_De_Codigo(cod, Img.ForeColor);
        if (Modo == 2 || Modo == 4) Img.ForeColor = Img.BackColor;
        else if (Img.ForeColor == Img.BackColor) Img.ForeColor = Color_Contrario(Img.BackColor, Img.ForeColor);

        const auto nom_texto = W.PtoNum.Vista_De(i);
        const QStringView nom = nom_texto.Vista();
        const bool cruz = nom.startsWith(QLatin1Char('+'));
        if (cruz || nom.contains(QLatin1Char('@'))) {
            for (int vez = 0; vez < 2; ++vez) {
                if (cruz) {
                    int a = vez == 0 ? W_ : 1;
                    Trazo(x - H, y, x + H, y, a);
                    Trazo(x, y - H, x, y + H, a);
                } else {
                    Trazo(int(CLng(x - H / 2.0)), y, int(CLng(x + H / 2.0)), y, 1);
                    Trazo(x, int(CLng(y - H / 2.0)), x, int(CLng(y + H / 2.0)), 1);
                }
            }
        }
        if (W.Ver_Bloques == 1 && cod.contains(QLatin1String("**"))) {
            Img.ForeColor = 255;
            L.Pluma(255, 1, 0);
            L.P().drawLine(int(CLng(x - H / 2.0)), y, int(CLng(x + H / 2.0)), y);
            L.P().drawLine(x, int(CLng(y - H / 2.0)), x, int(CLng(y + H / 2.0)));
            L.P().drawEllipse(QPointF(x, y), H / 4.0, H / 4.0);
        }
        if (!En_Metros) {
            if (Modo == 4) {
                int b = Caja_Borrado(W_);
                int px = C.X_Sin(PtoX_Vista()[i]), py = C.Y_Sin(PtoY_Vista()[i]);
                L.Caja_Rellena(px - b, py - b, px + b, py + b, Img.BackColor);
            } else {
                Anillo(x, y, r, W_, Img.ForeColor, Halo ? Color_Halo(Img.ForeColor) : -1);
                // On paper the symbol is as much larger than on screen as the labels are: the
                // ring's outer size there, filled.
                if (Pdf()) Pdf_Punto(x + 0.5, y + 0.5, (2.0 * r + W_) * Pdf_Razon(Img), Img.ForeColor, Halo);
            }
        } else if (H * 0.3 > 1) {
            int a = int(CLng(0.3 * H));
            L.Pluma(Img.ForeColor, 1, 0);
            L.P().drawLine(int(CLng(x - 0.3 * H)), int(CLng(y + 0.3 * H)), int(CLng(x + 0.3 * H)), int(CLng(y - 0.3 * H)));
            L.P().drawLine(int(CLng(x + 0.3 * H)), int(CLng(y + 0.3 * H)), int(CLng(x - 0.3 * H)), int(CLng(y - 0.3 * H)));
            int32_t anillo = Img.ForeColor == Img.BackColor ? Color_QB(8) : Img.ForeColor;
            L.Pluma(anillo, 1, 0);
            if (r > 0) L.P().drawEllipse(QPointF(x, y), r, r);
            if (Pdf()) {
                Pdf_Segmento(x - a, y + a, x + a, y - a, Img.ForeColor, 1);
                Pdf_Segmento(x + a, y + a, x - a, y - a, Img.ForeColor, 1);
                Pdf_Elipse(x - r, y - r, x + r, y + r, Img.ForeColor, 1);
            }
            Img.DrawWidth = 1;
        } else {
            L.Pluma(Img.ForeColor == Img.BackColor ? Color_QB(8) : Img.ForeColor, 1, 0);
            L.P().drawPoint(x, y);
            Pdf_Elipse(x, y, x + 1, y + 1, Img.ForeColor, 1);
        }
        Rotulos(i, x, y);
    }
};

bool Capa_Valida(int16_t capa) { return capa >= 1 && capa <= W.NCapas; }

// Sets the picture and the painter up for a pass of mode Modo (pen, sizes, label font and
// settings, the height range of the colour rules); false when there is nothing to draw.
bool prepara(Pintor_Ptos& pp, Picture& Imagen, int Modo) {
    auto& vf = W.Ver_Flags;
    Imagen.DrawMode = Picture::Modo_Copia;
    // The pen starts at the corner; no dot is left there in whatever colour came before.
    Imagen.CurrentX = Imagen.CurrentY = 0;
    Imagen.DrawWidth = 1;
    Imagen.FillStyle = 1;
    pp.Puntos_On = vf.Puntos_Ver() == 1;
    pp.Halo = Modo != 2 && Modo != 4 && Halo_Sobre_Bandas();
    if (Modo != -3 && Modo != 3 && Modo != 9 && !pp.Puntos_On) return false;
    // A view never fitted has no scale and would stack every point on the corner pixel.
    if (!pp.C.Valido()) return false;
    Imagen.ForeColor = Color_Contrario(Imagen.BackColor, vf.Puntos_Color_Fijo());
    // A symbol width read from a damaged work is drawn at what a screen can show; the symbol
    // sizes and stamps are computed from that.
    pp.W_ = Simbolo_Pixeles(vf.Rotulo_Pixeles());
    Imagen.DrawWidth = pp.W_;
    pp.Paso = QStringLiteral("2");
    pp.Regla = vf.Puntos_Color_Modo();
    if (Modo != 4 && (pp.Regla == 2 || pp.Regla == 4)) {
        bool primero = true;
        auto& v = W.Vista_Estado;
        for (int32_t i = 1; i <= W.NPuntos && Sesion.Redibujo_Cancelar != -1; ++i) {
            int16_t capa = std::as_const(W).PtoCapa[i];
            if (!Capa_Valida(capa) || W.Capa_Datos[capa].Activa != -1 || std::as_const(W).PtoZ[i] == 0) continue;
            double z = std::as_const(W).PtoZ[i];
            if (primero) v.ZMax = v.ZMin = z, primero = false;
            else v.ZMax = std::max(v.ZMax, z), v.ZMin = std::min(v.ZMin, z);
        }
        if (v.ZMax == v.ZMin) {
            if (v.ZMax > 0) v.ZMin = 0;
            else if (v.ZMin < 0) v.ZMax = 0;
        }
    }
    pp.Paso = QStringLiteral("3");
    if (Colores_Z.Colores_Z_Pasos == 0) Colores_Z.Colores_Z_Pasos = 1;
    if (pp.Regla == 2) Colores_Pon();
    else if (pp.Regla == 4) Colores_Z_Tabla();
    pp.Lim_X = Imagen.Ancho() + 100.0;
    pp.Lim_Y = Imagen.Alto() + 100.0;
    pp.Esc = vf.Rotulos_Vertical() != 0 ? 4501 : 0;
    pp.En_Metros = vf.Rotulo_Unidad() != 0;
    if (!pp.En_Metros) pp.H = Altura_Rotulo(pp.W_, false, 0, 0);
    else {
        if (W.Vista_Estado.Escala == 0) return false;
        pp.Paso = QString::number(vf.Rotulo_Metros()) + QStringLiteral("a-");
        pp.H = Altura_Rotulo(pp.W_, true, vf.Rotulo_Metros(), W.Vista_Estado.Escala);
    }
    pp.Paso = QStringLiteral("1021");
    int alto = pp.H;
    if (Pdf()) alto = int(CLng(pp.H * Pdf_Razon(Imagen)));
    pp.Fuente_Rot = Fuente(QStringLiteral("Courier New"), std::max(alto, 1));
    pp.Ascenso = QFontMetricsF(pp.Fuente_Rot).ascent();
    pp.L.Fuente_Pon(pp.Fuente_Rot);
    pp.Paso = QStringLiteral("1021b");
    pp.w = int(std::lround(Ancho_Texto(pp.Fuente_Rot, QStringLiteral("1"))));
    Imagen.DrawWidth = pp.W_;
    Rotulos_Decimales_Corrige();
    pp.Aj = Rotulos_Lee();
    if (pp.Aj.Decimales_X > 3) pp.Aj.Decimales_X = 2;
    if (pp.Aj.Decimales_Y > 3) pp.Aj.Decimales_Y = 2;
    pp.Rv = Rotulos_Ver();
    pp.Rot_X = Pintores.Rotulo_X;
    pp.Rot_Y = Pintores.Rotulo_Y;
    pp.Paso = QStringLiteral("1021c");
    Ventana().Estado_Texto_Pon(QStringLiteral("Dibujando Puntos..."));
    if (W.PtoCapa.Limite_Superior() < W.NPuntos) {
        Sesion.Limpieza_Pendiente[0] = QLatin1Char('1');
        return false;
    }
    return true;
}

// The most characters a number of Formato_Num with `decimales` decimals writes for v.
int largo_numero(double v, int decimales) {
    if (!std::isfinite(v)) return 0;
    if (std::fabs(v) < 1e15) return 19 + std::clamp(decimales, 0, 15);
    return int(Formato_Num(v, decimales).size());
}

// A pass of mode 0 over every point, by a few threads: each thread owns a strip of the picture's
// rows and goes through the points in their order, drawing those whose symbol or labels reach its
// rows, the symbol written into the pixels and then the labels (from the stamps of their
// characters, or through a painter of the thread's own clipped to its rows). Every pixel then ends
// as the one painter would leave it, the last point over it in order. Only for solid symbols
// written straight into the pixels and labels at the positions offered; false (nothing counted,
// and whatever was written left for the painter in order to draw over) when the pass is not one
// of these or a point needs more than its symbol and labels.
// With `lista`, the points listed (ascending), as Dibuja_Puntos_Lista draws them: those of a layer
// that is not a layer are left out, not repaired, and nothing is counted.
bool por_franjas(Pintor_Ptos& pp, Picture& img, const std::vector<int32_t>* lista = nullptr) {
    const Trabajo& w = W;
    const int32_t n = w.NPuntos;
    const size_t hilos = mdt::Hilos_Pintura();
    const bool rotulos = pp.Con_Rotulos();
    const size_t cuantos = lista ? lista->size() : size_t(std::max(n, 0));
    if (cuantos < (rotulos ? Rotulos_Franjas_Desde : Puntos_Franjas_Desde) || hilos < 2 || Pdf() ||
        pp.En_Metros || w.Ver_Bloques == 1 || Sesion.Redibujo_Cancelar == -1)
        return false;
    const bool numero_on = pp.Rv.Numero || pp.Rot_X == 1 || pp.Rot_Y == 1;
    if (rotulos) {
        // A position outside those offered leaves a label where the one before it was, away from
        // its point: the painter in order draws those.
        const auto fuera = [](int32_t pos) { return pos < 1 || pos > 3; };
        if ((pp.Rv.Nombre && fuera(pp.Aj.Pos_Nombre)) || (numero_on && fuera(pp.Aj.Pos_Numero)) ||
            (pp.Rv.Codigo && fuera(pp.Aj.Pos_Codigo)) || (pp.Rv.Cota && fuera(pp.Aj.Pos_Cota)))
            return false;
    }
    const int r = pp.Radio();
    if (!pp.Con_Sello(r, pp.W_)) return false;
    const auto& vx = PtoX_Vista();
    const auto& vy = PtoY_Vista();
    for (const int32_t limite : {vx.Limite_Superior(), vy.Limite_Superior(), w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(),
                                 w.PtoZ.Limite_Superior(), w.PtoCapa.Limite_Superior(), w.PtoNum.Limite_Superior(),
                                 w.PtoCod.Limite_Superior()})
        if (limite < n) return false;
    const int32_t ncapas = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    if (ncapas < 1) return false;
    Pintor_Ptos::Forma& forma = pp.forma(r, pp.W_);
    QImage* dst = forma.solido ? Pintor_Ptos::directa(pp.L.P()) : nullptr;
    if (!dst) return false;
    // Over the bands each symbol lies on its halo, the pixels round it.
    static const std::vector<QPoint> sin_halo;
    const std::vector<QPoint>& halo = pp.Halo ? Pintor_Ptos::halo_de(forma) : sin_halo;
    // Points of a layer that is not a layer go to the first (as the painter in order does).
    std::vector<int8_t> activa(size_t(ncapas) + 1, 0);
    for (int32_t k = 1; k <= ncapas; ++k) activa[size_t(k)] = w.Capa_Datos[k].Activa == -1;
    int32_t visibles = 0;
    if (lista && std::any_of(lista->begin(), lista->end(), [n](int32_t i) { return i < 1 || i > n; })) return false;
    // The visible points counted on threads; a point of a layer that is not one sends the count
    // to the walk in order, which repairs it.
    bool en_orden = false;
    if (!lista) {
        const int32_t tope = std::min<int32_t>(ncapas, W.NCapas);
        const int16_t* c = std::as_const(W).PtoCapa.Datos().data();
        std::vector<int32_t> por_parte(hilos, 0);
        std::atomic<bool> mala{false};
        En_Paralelo(hilos, [&](size_t h) {
            int32_t v = 0;
            for (size_t i = 1 + h * size_t(n) / hilos; i <= (h + 1) * size_t(n) / hilos; ++i) {
                if (c[i] < 1 || c[i] > tope) {
                    mala = true;
                    return;
                }
                v += activa[size_t(c[i])];
            }
            por_parte[h] = v;
        });
        en_orden = mala;
        for (const int32_t v : por_parte) visibles += v;
    }
    if (en_orden) {
        visibles = 0;
        for (int32_t i = 1; i <= n; ++i) {
            int16_t capa = std::as_const(W).PtoCapa[i];
            if (!Capa_Valida(capa)) {
                capa = 1 <= W.NCapas ? 1 : int16_t(W.CapaActual);
                W.PtoCapa[i] = capa;
            }
            if (capa < 1 || capa > ncapas) return false;
            visibles += activa[size_t(capa)];
        }
    }
    const auto px = vx.Datos(), py = vy.Datos(), x_mundo = w.PtoX.Datos(), y_mundo = w.PtoY.Datos(), pz = w.PtoZ.Datos();
    // A point's pixel as pp.C gives it, with the view read once (the pass does not yield, so the
    // view stays as it is). The quotient by the scale is taken through its reciprocal, and by the
    // division itself only when a whole number lies so close that the two might round to either
    // side of it: the same pixels, without a division for nearly every coordinate.
    const auto& vista = W.Vista_Estado;
    const double v_escala = vista.Escala, v_x0 = vista.X0, v_y0 = vista.Y0, v_alto = vista.Alto_Pantalla;
    const double v_k = vista.K == 0 ? 1.0 : vista.K, v_dx = pp.C.Dx, v_dy = pp.C.Dy;
    const double v_inverso = v_escala == 0 ? 0 : 1.0 / v_escala;
    const auto piso = [=](double a) {
        const double q = a * v_inverso, f = std::floor(q), margen = std::fabs(q) * 0x1p-48 + 0x1p-1000;
        return q - margen >= f && q + margen < f + 1 ? f : std::floor(a / v_escala);
    };
    const auto recorta = [](double v) { return !std::isfinite(v) ? 0 : v > 32000 ? 32000 : v < -32000 ? -32000 : int(v); };
    const auto cx = [=](double x) { return v_escala == 0 ? 0 : recorta(piso(x + v_dx - v_x0)); };
    const auto cy = [=](double y) { return v_escala == 0 ? 0 : recorta(std::nearbyint(v_alto - piso((y + v_dy - v_y0) * v_k))); };
    const auto capas = w.PtoCapa.Datos();
    const auto activo = [&](int32_t i) {
        const int16_t capa = capas[size_t(i)];
        return capa >= 1 && capa <= ncapas && activa[size_t(capa)];
    };
    const auto& vf = Ventana_Fija;
    const bool en3d = En3D_Estado.Activa == -1;
    // Each point's code colour and marks, read once for the texts as they stand.
    const std::shared_ptr<const Puntos_Marcas> marcas = Puntos_Marcas_De(w);
    const int alto = dst->height(), ancho = dst->width();
    const qsizetype fila = dst->bytesPerLine();
    const QImage::Format formato = dst->format();
    uchar* bits = dst->bits();
    const int m = r + pp.W_ + 2;           // a stamp's half side
    const int mh = pp.Halo ? m + 1 : m;    // the rows a symbol and its halo reach
    const int32_t fondo = img.BackColor, fijo = Color_Contrario(fondo, w.Ver_Flags.Puntos_Color_Fijo());
    // The labels' characters as stamps, for labels written along the rows.
    std::shared_ptr<const Letras_Sellos> letras;
    if (rotulos && pp.Esc == 0) letras = Letras_De(pp.Fuente_Rot, pp.Ascenso);
    const bool con_letras = letras && letras->Validas();
    // Rows a label reaches from its corner: those of the stamps, or, for glyphs of other fonts,
    // turned ones and a margin, a few heights.
    const int alto_rot = std::abs(pp.H), ancho_car = std::max(pp.w, alto_rot) + 2;
    const int rot_arriba = std::min(con_letras ? letras->Arriba() : 0, -alto_rot) - alto_rot;
    const int rot_abajo = std::max(con_letras ? letras->Abajo() : 0, 2 * alto_rot) + alto_rot;
    const bool vertical = pp.Esc != 0;
    const int decimales_x = pp.Aj.Decimales_X, decimales_y = pp.Aj.Decimales_Y, decimales_z = pp.Aj.Decimales_Z;
    // Rows above and below the point that it may draw on.
    auto alcance = [&](int32_t i, int& arriba, int& abajo) {
        arriba = abajo = mh;
        if (!rotulos) return;
        // Corners lie between three character widths above the point and one below; turned labels
        // rise from theirs by their length (the code's past the name's).
        if (!vertical) {
            // Labels of the stamps' characters alone reach the rows of the stamps.
            const bool sellos = con_letras && (!pp.Rv.Nombre || letras->Tiene(w.PtoNum.Vista_De(i).Vista())) &&
                                (!pp.Rv.Codigo || letras->Tiene(w.PtoCod.Vista_De(i).Vista()));
            arriba = std::max(arriba, 3 * pp.w - (sellos ? letras->Arriba() : rot_arriba));
            abajo = std::max(abajo, pp.w + (sellos ? letras->Abajo() : rot_abajo));
            return;
        }
        abajo = std::max(abajo, pp.w + rot_abajo);
        const int nombre = int(w.PtoNum.Vista_De(i).Vista().size()), codigo = int(w.PtoCod.Vista_De(i).Vista().size());
        int numero = 0;
        if (numero_on) {
            numero = 12;
            if (pp.Rot_X == 1) numero += 2 + largo_numero(x_mundo[size_t(i)], decimales_x);
            if (pp.Rot_Y == 1) numero += 2 + largo_numero(y_mundo[size_t(i)], decimales_y);
        }
        const int largo = std::max({nombre, codigo, numero, largo_numero(pz[size_t(i)], decimales_z)});
        const int64_t a = int64_t(pp.w) * (nombre + 2) + int64_t(largo) * ancho_car - rot_arriba;
        arriba = int(std::min<int64_t>(a, INT32_MAX / 4));
    };
    // Whether point i draws its symbol, and in which colour; `falta` when it needs more than that
    // and its labels.
    auto simbolo = [&](int32_t i, int x, int y, bool& falta, int32_t& color) -> bool {
        if (!activo(i)) return false;
        if (vf.Activa == -1 && (x_mundo[size_t(i)] < vf.XMin || x_mundo[size_t(i)] > vf.XMax ||
                                y_mundo[size_t(i)] < vf.YMin || y_mundo[size_t(i)] > vf.YMax))
            return false;
        if (pp.Lejos(x, y)) return false;
        const uint8_t marca = marcas->Marca_De(i);
        if (!en3d && (marca & Puntos_Marcas::Barra)) return false;
        if (marca & Puntos_Marcas::Cruz) {
            falta = true;
            return false;
        }
        if (pp.Regla == 3) {
            color = fijo;
            if (const int32_t c = marcas->Color[size_t(i)]; c > 0) color = c;
            if (color == fondo) color = Color_Contrario(fondo, color);
        } else {
            color = pp.Frente(pp.Regla == 1                      ? w.Capa_Datos.Datos()[size_t(capas[size_t(i)])].Color
                              : pp.Regla == 2 || pp.Regla == 4 ? Pintor_Ptos::Color_Cota(pz[size_t(i)])
                                                                : pp.c);
        }
        return true;
    };
    // The rows the strips share: the picture's, or those the points listed reach (the area an edit
    // repaints and its margin).
    int fila0 = 0, fila1 = alto;
    if (lista) {
        fila0 = alto, fila1 = 0;
        for (const int32_t i : *lista) {
            if (!activo(i)) continue;
            const int y = cy(py[size_t(i)]);
            int arriba = mh, abajo = mh;
            alcance(i, arriba, abajo);
            fila0 = std::min(fila0, std::max(y - arriba, 0)), fila1 = std::max(fila1, std::min(y + abajo + 1, alto));
        }
        if (fila1 <= fila0) fila0 = 0, fila1 = alto;
    }
    // Strip h is rows desde(h)..desde(h + 1) - 1.
    auto desde = [&](size_t h) { return fila0 + int(h * size_t(fila1 - fila0) / hilos); };
    std::vector<uint8_t> franja_de(size_t(std::max(alto, 0)));
    for (size_t h = 0; h < hilos; ++h)
        for (int y = desde(h); y < desde(h + 1); ++y) franja_de[size_t(y)] = uint8_t(h);
    // First the points dealt to the strips they reach, part h of the points by thread h (strip s's
    // points are listas[0][s], then listas[1][s]...: in the points' order), each with its pixel
    // and its symbol's colour, and marked when it needs more than its symbol and labels; those
    // that draw nothing are left out. Then each strip drawn by a thread of its own, from its lists
    // alone: the points' arrays are read in order, once.
    struct En_Franja {
        int32_t i, color;
        int16_t x, y;                      // x kFalta: the point needs more than its symbol
    };
    constexpr int16_t kFalta = INT16_MIN;  // never a pixel (those are kept within 32000)
    std::vector<std::vector<std::vector<En_Franja>>> listas(hilos, std::vector<std::vector<En_Franja>>(hilos));
    En_Paralelo(hilos, [&](size_t h) {
        std::vector<std::vector<En_Franja>>& mias = listas[h];
        const size_t a = h * cuantos / hilos, b = (h + 1) * cuantos / hilos;
        for (auto& l : mias) l.reserve((b - a) / hilos + 64);
        for (size_t k = a; k < b; ++k) {
            const int32_t i = lista ? (*lista)[k] : int32_t(k + 1);
            if (!activo(i)) continue;
            const int y = cy(py[size_t(i)]);
            int arriba = mh, abajo = mh;
            alcance(i, arriba, abajo);
            if (y + abajo < fila0 || y - arriba > fila1 - 1) continue;
            const int x = cx(px[size_t(i)]);
            bool mas = false;
            int32_t color = 0;
            const bool dibuja = simbolo(i, x, y, mas, color);
            if (!dibuja && !mas) continue;
            const En_Franja e{i, color, mas ? kFalta : int16_t(x), int16_t(y)};
            const size_t s0 = franja_de[size_t(std::clamp(y - arriba, fila0, fila1 - 1))];
            const size_t s1 = franja_de[size_t(std::clamp(y + abajo, fila0, fila1 - 1))];
            for (size_t k = s0; k <= s1; ++k) mias[k].push_back(e);
        }
    });
    std::atomic<bool> falta{false};
    En_Paralelo(hilos, [&](size_t h) {
        const int f0 = desde(h), f1 = desde(h + 1) - 1;
        // A painter of the thread's own over the picture's pixels, clipped to the strip, for the
        // labels the stamps do not write; made at its first label.
        std::optional<QImage> vista;
        std::optional<QPainter> p;
        QFont fuente;
        auto pintor = [&]() -> QPainter& {
            if (!p) {
                vista.emplace(bits, ancho, alto, fila, formato);
                p.emplace(&*vista);
                p->setClipRect(QRect(0, f0, ancho, f1 - f0 + 1));
                fuente = Fuente_Propia(pp.Fuente_Rot);
                p->setFont(fuente);
            }
            return *p;
        };
        std::array<Pintor_Ptos::Rotulo_Uno, 4> rr;
        bool aqui = false;                 // a point of this strip needs more than its symbol
        for (size_t parte = 0; parte < hilos && !aqui; ++parte)
            for (const En_Franja& e : listas[parte][h]) {
                if (e.x == kFalta) {
                    aqui = true;
                    break;
                }
                const int32_t i = e.i, color = e.color;
                const int x = e.x, y = e.y;
                if (!halo.empty()) {
                    const QRgb borde = Pintor_Ptos::Tinte(Color_Halo(color));
                    for (const QPoint& q : halo) {
                        const int ex = x - m + q.x(), ey = y - m + q.y();
                        if (ex >= 0 && ey >= f0 && ex < ancho && ey <= f1) reinterpret_cast<QRgb*>(bits + ey * fila)[ex] = borde;
                    }
                }
                const QRgb valor = Pintor_Ptos::Tinte(color);
                for (const QPoint& q : forma.pixeles) {
                    const int ex = x - m + q.x(), ey = y - m + q.y();
                    if (ex >= 0 && ey >= f0 && ex < ancho && ey <= f1) reinterpret_cast<QRgb*>(bits + ey * fila)[ex] = valor;
                }
                const int nr = rotulos ? pp.Rotulos_De(i, x, y, rr) : 0;
                for (int k = 0; k < nr; ++k) {
                    const Pintor_Ptos::Rotulo_Uno& u = rr[size_t(k)];
                    if (u.texto.isEmpty()) continue;
                    const int32_t tinta = pp.Color_Rotulo(u.color);
                    const int X = int(CLng(u.X)), Y = int(CLng(u.Y));
                    if (con_letras && letras->Tiene(u.texto)) {
                        letras->Escribe(bits, fila, ancho, u.texto, X, Y, Pintor_Ptos::Tinte(tinta), f0, f1 + 1);
                        continue;
                    }
                    QPainter& q = pintor();
                    if (!vertical) {
                        q.setPen(Color_De_RGB(tinta));
                        q.drawText(QPointF(X, Y + pp.Ascenso), u.texto);
                        continue;
                    }
                    // As the picture writes turned text.
                    q.save();
                    q.setPen(Color_De_RGB(tinta));
                    q.translate(X, Y);
                    q.rotate(-(pp.Esc % 3600) / 10.0);
                    q.drawText(QPointF(0, pp.Ascenso), u.texto);
                    q.restore();
                }
            }
        if (p) p->end();
        if (aqui) falta = true;
    });
    if (falta) return false;
    Pintores.Ptos_Visibles += visibles;
    // The colour the last point drawn leaves (its last label's, or its symbol's), as the painter
    // in order leaves it.
    for (size_t k = cuantos; k-- > 0;) {
        const int32_t i = lista ? (*lista)[k] : int32_t(k + 1);
        bool f = false;
        int32_t color = 0;
        const int x = pp.C.X(px[size_t(i)]), y = pp.C.Y(py[size_t(i)]);
        if (simbolo(i, x, y, f, color)) {
            std::array<Pintor_Ptos::Rotulo_Uno, 4> rr;
            const int nr = rotulos ? pp.Rotulos_De(i, x, y, rr) : 0;
            img.ForeColor = nr > 0 ? pp.Color_Rotulo(rr[size_t(nr - 1)].color) : color;
            break;
        }
    }
    return true;
}

// Reports the failure being handled, under the painter's step.
void informa_fallo(const QString& paso) {
    try {
        throw;
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja puntos 1 en ") + paso, e.numero, e.descripcion), e.fuente);
    } catch (const std::exception& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja puntos 1 en ") + paso, 0, QString::fromUtf8(e.what())),
                      QStringLiteral("Quiloma"));
    }
}

} // namespace

void Dibuja_Puntos1(Picture& Imagen, int Modo, int32_t Capa_Forzada) {
    if (W.NPuntos == 0) return;
    Pintores.Ptos_Visibles = 0;
    Pintor_Ptos pp(Imagen, Modo, Capa_Forzada);
    try {
        if (!prepara(pp, Imagen, Modo)) return;
        int64_t t = Reloj_Ms();
        // A pass of every point long enough to yield shows the progress bar meanwhile (unless a
        // process that shows its own runs), so that the picture shown half done does not pass
        // for the finished one; the bar goes when the pass ends, however it ends.
        struct Barra {
            bool vista = false;
            void pon(int32_t i, int32_t n) {
                if (n <= 0 || !Proceso.Proceso_Estado.isEmpty()) return;
                if (!vista) {
                    Ventana().Progreso_Rango(0, 100);
                    Ventana().Progreso_Ver(true);
                    vista = true;
                }
                Ventana().Progreso_Valor(int(int64_t(std::clamp(i, 0, n)) * 100 / n));
            }
            ~Barra() {
                if (vista) Ventana().Progreso_Ver(false);
            }
        } barra;
        // Yields at most every 100 ms so a large drawing stays responsive; counts are re-read.
        // The window may show, resize or clear the picture meanwhile: the painter is given
        // back first and the bounds read again after.
        auto progreso = [&](int32_t i, int32_t n) {
            if (Reloj_Ms() - t < 100) return;
            pp.L.Suelta();
            barra.pon(i, n);
            Cede_Ya();
            pp.Lim_X = Imagen.Ancho() + 100.0;
            pp.Lim_Y = Imagen.Alto() + 100.0;
            t = Reloj_Ms();
        };
        auto xy = [&](int32_t i, int& x, int& y) {
            x = pp.C.X(PtoX_Vista()[i]);
            y = pp.C.Y(PtoY_Vista()[i]);
        };
        int x = 0, y = 0;
        // A full redraw begun during a yield (a newer zoom) has the picture now.
        const int32_t redibujo = Vista.Redibujo_Contador;
        Puntos_Por_Franjas = Modo == 0 && Capa_Forzada == 0 && por_franjas(pp, Imagen);
        if (Puntos_Por_Franjas) {
            pp.Paso = QStringLiteral("8");
        } else if (Modo == 0) {
            pp.Paso = QStringLiteral("8");
            const int32_t n = W.NPuntos;
            for (int32_t i = 1; i <= n && Sesion.Redibujo_Cancelar != -1; ++i) {
                int16_t capa = std::as_const(W).PtoCapa[i];
                if (!Capa_Valida(capa)) {
                    capa = 1 <= W.NCapas ? 1 : int16_t(W.CapaActual);
                    W.PtoCapa[i] = capa;
                }
                const bool activa = W.Capa_Datos[capa].Activa == -1;
                if (activa) ++Pintores.Ptos_Visibles;
                pp.forzado = 0;
                if (Capa_Forzada > 0 && capa == Capa_Forzada) pp.forzado = W.Capa_Datos[capa].Activa == 0 ? 2 : 1;
                if (!activa && pp.forzado == 0) continue;
                if ((i & 1023) == 0) {
                    progreso(i, n);
                    if (Sesion.Redibujo_Cancelar == -1 || Vista.Redibujo_Contador != redibujo) break;
                    if (i > W.NPuntos) return;
                }
                if (Capa_Forzada > 0 && capa != Capa_Forzada) continue;
                xy(i, x, y);
                pp.Uno(i, x, y);
            }
        } else if (Modo == 1 || Modo == 2 || Modo == -1 || Modo == -3) {
            int32_t i = Mover.Punto_Movido;
            if (i >= 1 && i <= W.NPuntos) {
                if (!Capa_Valida(std::as_const(W).PtoCapa[i])) W.PtoCapa[i] = 1;
                if (W.Capa_Datos[std::as_const(W).PtoCapa[i]].Activa != 0) {
                    xy(i, x, y);
                    pp.Uno(i, x, y);
                }
            }
        } else if (Modo == 7) {
            xy(W.NPuntos, x, y);
            pp.Uno(W.NPuntos, x, y);
        } else if (Modo == 3 || Modo == 4) {
            if (Sesion.Redibujo_Cancelar == -1) return;
            for (int32_t i : Sel_Puntos()) {
                int16_t capa = std::as_const(W).PtoCapa[i];
                if (capa < 0 || capa > W.NCapas) {
                    Sesion.Limpieza_Pendiente[0] = QLatin1Char('1');
                    return;
                }
                if (W.Capa_Datos[capa].Activa == -1) {
                    xy(i, x, y);
                    pp.Uno(i, x, y);
                }
                progreso(0, 0);
                if (Sesion.Redibujo_Cancelar == -1 || Vista.Redibujo_Contador != redibujo) return;
            }
            // The polyline pieces that follow the moving points.
            Dibuja_Arcos_Puntos(Imagen);
        }
        Ventana().Estado_Texto_Pon(QString());
        Imagen.DrawWidth = 1;
    } catch (...) {
        informa_fallo(pp.Paso);
    }
}

void Dibuja_Puntos_Lista(Picture& Imagen, const std::vector<int32_t>& lista) {
    if (W.NPuntos == 0 || lista.empty()) return;
    Pintor_Ptos pp(Imagen, 0, 0);
    try {
        if (!prepara(pp, Imagen, 0)) return;
        pp.Paso = QStringLiteral("8");
        // Many points (the area an edit repaints, with its labels' reach) are painted by strips.
        if (por_franjas(pp, Imagen, &lista)) {
            Ventana().Estado_Texto_Pon(QString());
            Imagen.DrawWidth = 1;
            return;
        }
        for (int32_t i : lista) {
            if (i < 1 || i > W.NPuntos) continue;
            const int16_t capa = std::as_const(W).PtoCapa[i];
            if (!Capa_Valida(capa) || W.Capa_Datos[capa].Activa != -1) continue;
            pp.Uno(i, pp.C.X(PtoX_Vista()[i]), pp.C.Y(PtoY_Vista()[i]));
        }
        Ventana().Estado_Texto_Pon(QString());
        Imagen.DrawWidth = 1;
    } catch (...) {
        informa_fallo(pp.Paso);
    }
}

} // namespace qlm
