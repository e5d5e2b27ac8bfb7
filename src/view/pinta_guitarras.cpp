// Band tables under grade lines and typical-section grades, and the labels of grade lines.
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "view/perfil_rasante.h"
#include "view/pinta_geometria.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/pintores.h"
#include "view/marcas.h"
#include "view/pagina_escalas.h"
#include "view/papel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qlm {

using namespace pinta;

// Dark blue tint of the table, drawn with the XOR pen (drawn twice it goes away).
void Pintor_Pol::Guitarra_Fondo(int filas) {
    Paso = QStringLiteral("24  ");
    const double H = Img.Alto(), Wd = Img.Ancho();
    const int y0 = int(CLng(H - 75.0 * filas - 35));
    QPoint p[4] = {{0, y0}, {int(Wd), y0}, {int(Wd), int(H)}, {0, int(H)}};
    QPainter& q = L.P();
    q.save();
    q.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    q.setPen(Qt::NoPen);
    q.setBrush(Color_De_RGB(Color_QB(1)));
    q.drawPolygon(p, 4);
    q.restore();
}

void Pintor_Pol::Guitarra_Lineas(int filas) {
    Paso = QStringLiteral("23");
    const int H = Img.Alto(), Wd = Img.Ancho();
    L.Pluma();
    for (int k = 1; k <= filas; ++k) L.P().drawLine(0, H - 75 * k - 35, Wd, H - 75 * k - 35);
    L.P().drawLine(25, H - 75 * filas - 35, 25, H);
    L.P().drawLine(25, H - 35, Wd, H - 35);
}

void Pintor_Pol::Guitarra_Seccion_Tipo_Si() {
    if (Perfil_Estado.Ver_Guitarra != -1) return;
    Paso = QStringLiteral("25");
    Img.DrawWidth = 1;
    Img.ForeColor = Color_Contrario(Img.BackColor, Img.ForeColor);
    Guitarra_Fondo(2);
    Texto_perfil_Rasante(Img, 20, 20, QStringLiteral("DISTANC."), QStringLiteral("D.PARC"), QStringLiteral("C.RASTE"),
                         QString(), QString(), 0);
    const auto& pol = W.Poli_Datos[I];
    const int n = pol.NVertices;
    const int H = Img.Alto();
    const double razon = Razon_Pdf;
    int previo = 0;
    for (int k = 1; k <= n; ++k) {
        int32_t p = pol.Vertices[k];
        if (p > W.NPuntos || n == 1) break;
        ++Convertidos;
        int x = C.X(W.PtoX[p]);
        if (k == 1) previo = x;
        if (Modo == 2) Img.ForeColor = Img.BackColor;
        Img.DrawStyle = 2;
        L.Pluma();
        QPoint a(x, C.Y(W.PtoY[p])), b(x, H - 150 - 35);
        L.P().drawLine(a, b);
        Pdf_Segmento(a.x(), int(CLng(a.y() * razon)), b.x(), int(CLng(b.y() * razon)), Img.ForeColor, Img.DrawWidth);
        Img.DrawStyle = 0;
        L.Pluma();
        QPoint c(x, H + 1000);
        L.P().drawLine(b, c);
        // Both copies of the column lines go to paper at the page's scale.
        Pdf_Segmento(b.x(), int(CLng(b.y() * razon)), c.x(), int(CLng(c.y() * razon)), Img.ForeColor, Img.DrawWidth);
        int32_t q = k > 1 ? pol.Vertices[k - 1] : p;
        QString parcial = Formato_Num(k > 1 ? W.PtoX[p] - W.PtoX[q] : 0.0, 2, 4);
        Img.ForeColor = Color_Contrario(Img.BackColor, Img.ForeColor);
        int desplaza = k > 1 && W.PtoX[p] == W.PtoX[q] ? 2 : 0;
        Texto_perfil_Rasante(Img, x, previo, Formato_Num(W.PtoX[p], 2, 7), parcial, Formato_Num(W.PtoY[p], 3, 4),
                             QString(), QString(), desplaza);
        previo = x;
    }
    Img.DrawStyle = 0;
    Guitarra_Lineas(2);
}

void Pintor_Pol::Guitarra_Secciones() {
    Paso = QStringLiteral("36");
    Img.DrawWidth = 1;
    Guitarra_Fondo(4);
    Texto_perfil_Rasante(Img, 20, 20, QStringLiteral("DISTANC."), QStringLiteral("D.PARC"), QStringLiteral("C.TERR"),
                         QStringLiteral("C.RASTE"), QStringLiteral("DIFER"), 0);
    auto del_eje = [](const Dibujo& d) { return d.Tipo == tipos::Perfil && d.Perfil_Bloque.Eje == Sesion.Eje_Actual; };
    int c = 0;
    for (int32_t d = 1; d <= Doc.NDibujos; ++d) c += del_eje(Doc.Dibujos[d]) ? 1 : 0;
    const int H = Img.Alto();
    int s = 0, previo = 0;
    double pk_previo = 0, rotulada = 0;
    for (int32_t d = 1; d <= Doc.NDibujos; ++d) {
        const auto& dib = Doc.Dibujos[d];
        if (!del_eje(dib)) continue;
        ++s;
        ++Convertidos;
        const double pk = dib.Perfil_Bloque.Valores[0], zt = dib.Perfil_Bloque.Valores[1], zr = dib.Perfil_Bloque.Valores[2];
        if (s == 1) pk_previo = pk;
        int x = C.X_Sin(pk);
        if (s == 1) previo = x;
        Img.ForeColor = 16777215;
        Img.DrawStyle = 0;
        // Columns closer than 15 pixels to the last written one are left out (the last is
        // always written); the spacing is compared in pixels, so thinning does not change
        // with the unit of the drawing.
        const bool escribe = x - rotulada > 15 || s == c;
        if (escribe) {
            L.Pluma();
            L.P().drawLine(x, H - 300 - 35, x, H + 1000);
            Pdf_Segmento(x, int(CLng((H - 335) * Razon_Pdf)), x, int(CLng((H + 1000) * Razon_Pdf)), Img.ForeColor,
                         Img.DrawWidth);
            QString parcial = Formato_Num(s > 1 ? pk - pk_previo : 0.0, 2, 4);
            int desplaza = s > 1 && pk == pk_previo ? 1 : 0;
            Texto_perfil_Rasante(Img, x, previo, Formato_PK(pk, 4), parcial, Formato_Num(zt, 3, 4), Formato_Num(zr, 3, 4),
                                 Formato_Num(zt - zr, 3, 4), desplaza);
            rotulada = x;
        }
        previo = x;
        pk_previo = pk;
    }
    Img.DrawStyle = 0;
    Img.ForeColor = 16777215;
    Guitarra_Lineas(4);
}

namespace {
// Lowest and highest Y of the points on layers that are on.
void Extremos_Y(double& ymin, double& ymax) {
    bool primero = true;
    ymin = ymax = 0;
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        int16_t c = W.PtoCapa[i];
        if (c < 1 || c > W.NCapas || W.Capa_Datos[c].Activa == 0) continue;
        double y = W.PtoY[i];
        if (primero) ymin = ymax = y, primero = false;
        else ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
}

// The vertex boxes of a grade line stand over the highest point of the drawing, in rows: each box
// in the lowest row where it keeps a letter clear of the boxes before it, taken from left to
// right. Where the view (a tall profile fitted whole, a strong exaggeration) leaves them above the
// room the surface gives its labels, they come down together just into it: over the profile under
// them, which their opaque frames then hide, when the room above it does not hold them.
std::vector<Texto_Datos> cajas_en_filas(std::vector<Texto_Datos> cajas, const Conversor& C, double h, const QRectF& zona) {
    if (cajas.empty() || !C.Valido()) return cajas;
    const double k = C.K == 0 ? 1 : C.K;
    std::vector<std::array<QPointF, 4>> marcos;
    double alto = 0;
    for (const Texto_Datos& t : cajas) {
        const std::array<QPointF, 4>& m = marcos.emplace_back(Texto_Marco(t));
        alto = std::max(alto, std::max({m[0].y(), m[1].y(), m[2].y(), m[3].y()}) - t.Y);
    }
    std::vector<size_t> orden(cajas.size());
    for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return cajas[a].X < cajas[b].X; });
    const double paso = alto + h / k;
    // The right end of the last box of each row.
    std::vector<double> filas;
    double sobra = -HUGE_VAL;
    const double arriba = C.Y0 + (C.Alto - zona.top()) * C.Escala / k;
    for (const size_t i : orden) {
        const std::array<QPointF, 4>& m = marcos[i];
        const double izq = std::min(m[0].x(), m[1].x()), der = std::max(m[0].x(), m[1].x());
        size_t f = 0;
        while (f < filas.size() && izq < filas[f] + h) ++f;
        if (f == filas.size()) filas.push_back(der);
        else filas[f] = der;
        cajas[i].Y += double(f) * paso;
        sobra = std::max(sobra, std::max({m[0].y(), m[1].y(), m[2].y(), m[3].y()}) + double(f) * paso - arriba);
    }
    if (sobra > 0)
        for (Texto_Datos& t : cajas) t.Y -= sobra;
    return cajas;
}

void Ranura_Pon(const QString& texto, double x, double y, double x3, double y3, double altura, double orientacion,
                const QString& estilo) {
    if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    auto& t = W.Texto_Datos[0];
    t.Texto = texto;
    t.Capa = 3;
    t.X = x, t.Y = y, t.X3 = x3, t.Y3 = y3;
    t.Orientacion = orientacion;
    t.Altura = altura;
    t.Estilo = estilo;
}
} // namespace

std::vector<Texto_Datos> Rasante_Cajas(const Picture& img, int32_t pol) {
    std::vector<Texto_Datos> cajas;
    if (pol < 1 || pol > std::min(W.NPol, W.Poli_Datos.Limite_Superior())) return cajas;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    const int n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    const Conversor C = Conversor::Actual();
    if (n < 1 || !C.Valido()) return cajas;
    const QRectF zona = Pagina_Rotulos_Zona(Lienzo_Pixeles(img));
    // Sized in pixels of the view: on paper in lengths of paper (Pixel_Rotulo).
    const double h = 9 * Pixel_Rotulo();
    double ymin, ymax;
    Extremos_Y(ymin, ymax);
    const auto X = [&](int v) { return W.PtoX[p.Vertices[v]]; };
    const auto Y = [&](int v) { return W.PtoY[p.Vertices[v]]; };
    const auto punto = [&](int v) { return p.Vertices[v] >= 1 && p.Vertices[v] <= W.NPuntos; };
    for (int i = 1; i <= n; ++i) {
        if (!punto(i) || W.PtoCod[p.Vertices[i]] == QLatin1String("/")) continue;
        QString g;
        if (i < n && punto(i + 1) && X(i + 1) - X(i) != 0)
            g = QStringLiteral("# Pte= ") + Formato_Num(100 * (Y(i + 1) - Y(i)) / (X(i + 1) - X(i)), 5);
        Texto_Datos t;
        t.Texto = QStringLiteral(" V- ") + QString::number(i) + QStringLiteral("# PK  = ") + Formato_PK(X(i)) +
                  QStringLiteral("# Cota= ") + Formato_Num(Y(i), 3) + g;
        t.Capa = 3;
        t.X = t.X3 = X(i);
        t.Y = ymax + (ymax - ymin) / 10;
        t.Y3 = Y(i);
        t.Altura = h;
        t.Estilo = QStringLiteral("1");
        t.Fuente = QStringLiteral("Courier New");
        // Each stands right of its vertex; the last one too where the room holds it there, else it
        // ends at its vertex, over the profile and its band instead of hanging past the drawing.
        if (i == n && n > 1 && C.Xr(t.X + Texto_Marco_Ancho(t)) > zona.right()) t.X -= Texto_Marco_Ancho(t);
        cajas.push_back(t);
    }
    return cajas_en_filas(std::move(cajas), C, h, zona);
}

namespace {

// The vertex boxes a full redraw keeps to its end (Rasante_Cajas_Aplaza).
struct Cajas_Aplazadas_Datos {
    bool Activa = false;
    std::vector<Texto_Datos> Cajas;
};
Cajas_Aplazadas_Datos Cajas_Aplazadas;
const Reinicio_Registrado Cajas_Aplazadas_reinicio{[] { Cajas_Aplazadas = Cajas_Aplazadas_Datos{}; }};

// The boxes, the higher rows first: a box below hides the leaders that run up behind it to the
// boxes over it, and each hides what lies under it (the profile where they came down onto it), so
// that its figures read.
void cajas_dibuja(Picture& img, std::vector<Texto_Datos> cajas) {
    if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    std::stable_sort(cajas.begin(), cajas.end(), [](const Texto_Datos& a, const Texto_Datos& b) { return a.Y > b.Y; });
    for (const Texto_Datos& r : cajas) {
        W.Texto_Datos[0] = r;
        Texto_Marco_Opaco(img, W.Texto_Datos[0], img.BackColor);
        Dibuja_1_texto(img, 0, 1);
    }
}

} // namespace

void Rasante_Cajas_Aplaza() {
    Cajas_Aplazadas = Cajas_Aplazadas_Datos{};
    Cajas_Aplazadas.Activa = true;
}

void Rasante_Cajas_Aplazadas_Dibuja(Picture& img) {
    Cajas_Aplazadas_Datos d = std::move(Cajas_Aplazadas);
    Cajas_Aplazadas = Cajas_Aplazadas_Datos{};
    if (d.Activa) cajas_dibuja(img, std::move(d.Cajas));
}

void Rasante_Cajas_Aplazadas_Olvida() { Cajas_Aplazadas = Cajas_Aplazadas_Datos{}; }

void Pintor_Pol::Rasante_Vertices() {
    Paso = QStringLiteral("42");
    Pol_ordena_Izq_Dch(I);
    std::vector<Texto_Datos> cajas = Rasante_Cajas(Img, I);
    if (Cajas_Aplazadas.Activa) Cajas_Aplazadas.Cajas.insert(Cajas_Aplazadas.Cajas.end(), cajas.begin(), cajas.end());
    else cajas_dibuja(Img, std::move(cajas));
}

namespace {

// Whether a point lies inside a closed polyline of the layer named `capa` (the cut and fill areas
// of a profile are such polylines).
bool rotulo_en_relleno(double x, double y, QLatin1String capa) {
    for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
        const Poli_Datos& p = W.Poli_Datos[i];
        if (p.Capa < 1 || p.Capa > std::min<int32_t>(W.NCapas, W.Capa_Datos.Limite_Superior()) ||
            W.Capa_Datos[p.Capa].Nombre.compare(capa, Qt::CaseInsensitive) != 0)
            continue;
        const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
        bool dentro = false;
        for (int32_t j = 1, q = n; j <= n; q = j++) {
            const int32_t a = p.Vertices[j], b = p.Vertices[q];
            if (a < 0 || b < 0 || a > W.PtoX.Limite_Superior() || b > W.PtoX.Limite_Superior()) continue;
            const double xa = W.PtoX[a], ya = W.PtoY[a], xb = W.PtoX[b], yb = W.PtoY[b];
            if ((ya > y) != (yb > y) && x < xa + (y - ya) * (xb - xa) / (yb - ya)) dentro = !dentro;
        }
        if (dentro) return true;
    }
    return false;
}

} // namespace

void Pintor_Pol::Rasante_Pendientes() {
    Paso = QStringLiteral("43");
    if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    Pol_ordena_Izq_Dch(I);
    const auto pol = W.Poli_Datos[I];
    const double esc = Pixel_Rotulo(), k = C.K;
    for (int i = 2; i <= pol.NVertices; ++i) {
        int32_t a = pol.Vertices[i - 1], b = pol.Vertices[i];
        double dx = W.PtoX[b] - W.PtoX[a], dy = W.PtoY[b] - W.PtoY[a];
        if (!(std::hypot(dx, dy) > 54 * esc)) continue;
        double az = Azimut_Puntos(0, 0, dx, dy * k);
        double pte = dx == 0 ? 0 : 100 * dy / dx;
        const double xm = W.PtoX[b] - dx / 2, ym = W.PtoY[b] - dy / 2;
        // Over the line, unless a cut fills it there: the label then stands under the line,
        // where it can be read.
        double y = ym + 5 * esc / k;
        if (rotulo_en_relleno(xm, y, QLatin1String("Desmonte"))) y = ym - (5 + 9) * esc / k;
        Ranura_Pon(Pendiente_Rotulo(pte), xm, y, 0, 0, 9 * esc, az - 100, QStringLiteral("0"));
        Dibuja_1_texto(Img, 0, 1);
    }
}

} // namespace qlm
