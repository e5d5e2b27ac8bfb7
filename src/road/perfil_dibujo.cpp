// The picture of the quick-profile window: a frame fitted to the profile with its distance and
// elevation grid and labels, the band points coloured by the window's mode, the profile line,
// the solid spans and the four-line statistics. Variant 1 (Perfil_Dibuja) labels with three
// decimals; variant 2 (Perfil_Dibuja1) widens the frame to the spans, draws the profile in green
// and labels with two decimals.
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "view/ajustes_shell.h"
#include "view/colores_z.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr int32_t Negro = RGB(0, 0, 0);
constexpr int32_t Blanco = RGB(255, 255, 255);
constexpr int32_t Gris = RGB(192, 192, 192);
constexpr int32_t Cian = RGB(0, 255, 255);
constexpr int32_t Verde = RGB(0, 255, 0);

// Picture position of a distance and an elevation in the coordinate system last set.
double px(double x) {
    const auto& B = Perfil_Barra;
    const double w = B.Derecha - B.Izquierda;
    return w == 0 ? 0 : (x - B.Izquierda) / w * B.Panel.Ancho();
}
double py(double y) {
    const auto& B = Perfil_Barra;
    const double h = B.Arriba - B.Abajo;
    return h == 0 ? 0 : (B.Arriba - y) / h * B.Panel.Alto();
}

void linea(double x1, double y1, double x2, double y2, int32_t color) {
    Perfil_Barra.Panel.Line(px(x1), py(y1), px(x2), py(y2), color);
}

// A label with its top-left corner at (x, y), white, in the picture's font.
void rotulo(double x, double y, const QString& t) {
    Picture& p = Perfil_Barra.Panel;
    p.Texto(px(x), py(y), t, p.Font, Blanco);
}

// The right edge that lets a label `ancho` pixels wide, written from distance x, end inside a
// picture `w` pixels wide whose left edge is `izquierda` (a few pixels to spare). Lower than any
// edge when the picture is too narrow for the label.
double derecha_para(double izquierda, double x, double ancho, double w) {
    const double libre = w - ancho - 3;
    return libre > 0 ? izquierda + (x - izquierda) * w / libre : -HUGE_VAL;
}

void limpia() {
    Picture& p = Perfil_Barra.Panel;
    p.BackColor = Negro;
    p.Cls();
}

// The colour of band point p by the window's mode (mode 5 draws none).
int32_t color_punto(int32_t p) {
    switch (Perfil_Barra.Modo_Color) {
    case 1: {
        const int16_t c = std::as_const(W.PtoCapa)[p];
        return c >= 1 && c <= W.Capa_Datos.Limite_Superior() ? std::as_const(W.Capa_Datos)[c].Color : Blanco;
    }
    case 2:
    case 4:
        return Color_de_Z_Punto(std::as_const(W.PtoZ)[p]);
    default: {
        const QString& cod = std::as_const(W.PtoCod)[p];
        if (cod.size() > 1 && cod.startsWith(QLatin1Char('C'))) {
            const double v = std::nearbyint(Val_Texto(QStringView(cod).mid(1)));
            if (v > 0 && v <= 16777215) return int32_t(v);
        }
        return Preferencias.Color_Fijo_Puntos;
    }
    }
}

// The frame routine of variant 1 or 2. False only when it failed; leaving early is not a failure.
bool cabecera(int variante) {
    auto& B = Perfil_Barra;
    auto& P = Perfiles.Perfil_Actual;
    return Guarda_Procedimiento(QStringLiteral("Cabecera en 0"), [&] {
        const int d = variante == 1 ? 3 : 2;
        const int32_t nt = variante == 2 ? P.NTramos : 0;
        if (B.Ct1 == 0 && nt == 0) return;
        if (B.Ct1 < 2 && nt == 0 && B.Puntos == 0) {
            limpia();
            return;
        }
        double zmin = 0, zmax = 0, dmin = 0, dmax = 0;
        const int32_t nb = std::min({B.Puntos, B.Dis.Limite_Superior(), B.Cota.Limite_Superior()});
        if (nt > 0) {
            P.Tramos_DMin = P.Tramos_DMax = P.Tramo_D1[1];
            P.Tramos_ZMin = P.Tramos_ZMax = P.Tramo_Z1[1];
            for (int32_t k = 1; k <= nt; ++k)
                for (auto [dd, zz] : {std::pair{P.Tramo_D1[k], P.Tramo_Z1[k]}, std::pair{P.Tramo_D2[k], P.Tramo_Z2[k]}}) {
                    P.Tramos_DMin = std::min(P.Tramos_DMin, dd);
                    P.Tramos_DMax = std::max(P.Tramos_DMax, dd);
                    P.Tramos_ZMin = std::min(P.Tramos_ZMin, zz);
                    P.Tramos_ZMax = std::max(P.Tramos_ZMax, zz);
                }
            const double hp = std::fabs(P.Tramos_DMax - P.Tramos_DMin) * 0.01, vp = std::fabs(P.Tramos_ZMax - P.Tramos_ZMin) * 0.01;
            zmin = P.Tramos_ZMin - vp;
            zmax = P.Tramos_ZMax + vp;
            dmin = P.Tramos_DMin - hp;
            dmax = P.Tramos_DMax + hp;
        } else if (nb > 0) {
            zmin = zmax = B.Cota[1];
            dmin = dmax = B.Dis[1];
            for (int32_t i = 1; i <= nb; ++i) {
                zmin = std::min(zmin, B.Cota[i]);
                zmax = std::max(zmax, B.Cota[i]);
                dmin = std::min(dmin, B.Dis[i]);
                dmax = std::max(dmax, B.Dis[i]);
            }
            if (variante == 1) {
                dmin = std::min(dmin, B.dx1[1]);
                dmax = std::max(dmax, B.dx1[B.Ct1]);
            }
        } else {
            zmin = zmax = B.Ze1[1];
            dmin = B.dx1[1];
            dmax = variante == 1 ? B.dx1[B.Ct1] : B.dx1[1];
        }
        double largo = dmax - dmin;
        for (int32_t i = 1; i <= B.Ct1; ++i) {
            zmin = std::min(zmin, B.Ze1[i]);
            zmax = std::max(zmax, B.Ze1[i]);
            if (variante == 2) {
                dmin = std::min(dmin, B.dx1[i]);
                dmax = std::max(dmax, B.dx1[i]);
            }
        }
        if (variante == 2) largo = dmax - dmin;
        const double q = (zmax - zmin) / 4;
        double arriba = zmax + q, abajo = zmin - q, alto = arriba - abajo;
        B.ZMax = zmax;
        B.ZMin = zmin;
        B.Longitud = largo;
        B.Marco_Sup = arriba;
        B.Marco_Inf = abajo;
        if (largo > -0.001 && largo < 0.001) {
            limpia();
            return;
        }
        if (alto > -0.001 && alto < 0.001) {
            arriba += 0.5;
            abajo -= 0.5;
            alto = arriba - abajo;
            B.Marco_Sup = arriba;
            B.Marco_Inf = abajo;
        }
        const double hs = Paso_Escala(largo), vs = Paso_Escala(alto);
        const double hm = std::fabs(dmin - dmax) / 20, vm = std::fabs(arriba - abajo) / 10;
        B.Izquierda = dmin - hm / 3;
        B.Derecha = dmax + hm;
        {
            // The elevation labels stand right of the last vertical and the last distance label
            // hangs from it: the right margin grows until the widest of them shows whole.
            const Picture& p = B.Panel;
            const double dn = B.Ct1 >= 2 ? B.dx1[B.Ct1] : dmax, w = p.Ancho();
            double ancho_z = std::max(p.TextWidth(Formato_Num(abajo, d)), p.TextWidth(Formato_Num(arriba, d)));
            if (vs > 0.002)
                for (double z = std::floor(abajo / vs) * vs - vs; z <= arriba && z + vs != z; z += vs)
                    ancho_z = std::max(ancho_z, p.TextWidth(Formato_Num(z, d)));
            B.Derecha = std::max({B.Derecha, derecha_para(B.Izquierda, variante == 2 ? std::max(dn, dmax) : dn, ancho_z, w),
                                  derecha_para(B.Izquierda, dn - hm / 6, p.TextWidth(Formato_Num(dn, d)), w)});
        }
        B.Arriba = arriba + vm / 5;
        B.Abajo = abajo - vm;
        B.Escala_Puesta = true;
        limpia();
        Picture& p = B.Panel;
        p.DrawWidth = 2;
        p.ForeColor = Blanco;
        // A profile of fewer than two vertices is framed as two at the extents (spans alone
        // included); the window's vertex count stays.
        const int32_t ct1 = B.Ct1;
        int32_t n = ct1;
        if (ct1 < 2) {
            B.dx1.Redim(2);
            B.Ze1.Redim(2);
            B.dx1[1] = dmin;
            B.Ze1[1] = zmin;
            B.dx1[2] = dmax;
            B.Ze1[2] = zmax;
            n = 2;
        }
        if (ct1 >= 1) p.PSet(px(B.dx1[1]), py(B.Ze1[1]), Blanco);
        p.DrawWidth = 1;
        const double d1 = B.dx1[1], dn = B.dx1[n];
        linea(d1, arriba, d1, abajo, Gris);
        rotulo(d1 - hm / 6, abajo - vm / 6, Formato_Num(d1, d));
        if (variante == 2 || hs > 0.002) {
            // A step too small to move stations that large ends the lines instead of looping for ever.
            for (double pk = std::max(0.0, std::floor(d1 / hs) * hs); pk <= dn && hs > 0 && pk + hs != pk; pk += hs) {
                if (pk > d1 && pk - d1 > hs / 3 && dn - pk > hs / 3) {
                    linea(pk, arriba, pk, abajo, Gris);
                    rotulo(pk - hm / 6, abajo - vm / 6, Formato_Num(pk, d));
                }
            }
        }
        linea(dn, arriba, dn, abajo, Gris);
        rotulo(dn - hm / 6, abajo - vm / 6, Formato_Num(dn, d));
        linea(d1, abajo, dn, abajo, Gris);
        rotulo(dn, abajo + vm / 3, Formato_Num(abajo, d) + QStringLiteral("  "));
        if (vs > 0.002) {
            for (double z = std::floor(abajo / vs) * vs - vs; z <= arriba && z + vs != z; z += vs) {
                if (z > abajo && z - abajo > vs / 3 && arriba - z > vs / 3) {
                    linea(d1, z, dn, z, Gris);
                    rotulo(dn, z + vm / 4, Formato_Num(z, d) + QStringLiteral("  "));
                }
            }
        }
        linea(d1, arriba, dn, arriba, Gris);
        if (variante == 2) linea(dmin, arriba, dmax, arriba, Gris);
        rotulo(variante == 2 ? dmax : dn, arriba + vm / 5, Formato_Num(arriba, d) + QStringLiteral("  "));
    });
}

void dibuja(int variante) {
    auto& B = Perfil_Barra;
    const auto& P = Perfiles.Perfil_Actual;
    QString paso;
    const QString nombre = variante == 1 ? QStringLiteral("Dibuja Perfil rapido en ") : QStringLiteral("Dibuja1 Perfil rapido en ");
    B.Variante = variante;
    Guarda_Procedimiento([&] { return nombre + paso; }, [&] {
        paso = QStringLiteral("1");
        limpia();
        B.Lectura.Visible = false;
        if (!cabecera(variante)) return;
        Picture& p = B.Panel;
        paso = QStringLiteral("2");
        p.DrawWidth = Preferencias.Tamano_Punto < 1 ? 2 : Preferencias.Tamano_Punto + 1;
        paso = QStringLiteral("3");
        const int32_t nb = std::min({B.Puntos, B.nP1.Limite_Superior(), B.Dis.Limite_Superior(), B.Cota.Limite_Superior()});
        const int32_t ub = std::min(B.Ct1, B.dx1.Limite_Superior());
        for (int32_t i = 1; i <= nb && ub >= 1; ++i) {
            const int32_t pt = B.nP1[i];
            if (pt < 1 || pt > W.NPuntos) continue;
            const int16_t c = std::as_const(W.PtoCapa)[pt];
            if (B.Modo_Color == 5 || c < 1 || c > W.Capa_Datos.Limite_Superior() || std::as_const(W.Capa_Datos)[c].Activa == 0)
                continue;
            if (B.Dis[i] < B.dx1[1] || B.Dis[i] > B.dx1[ub]) continue;
            paso = QStringLiteral("5b-") + QString::number(B.Modo_Color);
            const int32_t color = color_punto(pt);
            p.ForeColor = color;
            p.PSet(px(B.Dis[i]), py(B.Cota[i]), color);
        }
        paso = variante == 1 ? QStringLiteral("6") : QStringLiteral("4 ");
        p.ForeColor = Cian;
        p.DrawWidth = variante == 1 ? 3 : 2;
        for (int32_t i = 2; i <= ub; ++i)
            linea(B.dx1[i - 1], B.Ze1[i - 1], B.dx1[i], B.Ze1[i], variante == 1 ? Cian : Verde);
        paso = variante == 1 ? QStringLiteral("7") : QStringLiteral("5");
        for (int32_t k = 1; k <= std::min(P.NTramos, P.Tramo_D1.Limite_Superior()); ++k)
            linea(P.Tramo_D1[k], P.Tramo_Z1[k], P.Tramo_D2[k], P.Tramo_Z2[k], P.Tramo_Color[k]);
        paso = variante == 1 ? QStringLiteral("8") : QStringLiteral("6");
        const QString salto = QStringLiteral("\r\n");
        B.Datos = (B.Puntos >= 1 ? QStringLiteral("  Ptos=") + QString::number(B.Puntos) : QString()) + salto +
                  QStringLiteral("  Vertices =") + QString::number(B.Ct1) + salto + QStringLiteral("  Longitud=") +
                  Formato_Num(B.Longitud, 3) + QStringLiteral("m.") + QStringLiteral("  Desnivel=") +
                  Formato_Num(std::fabs(B.Marco_Sup - B.Marco_Inf), 3) + salto + QStringLiteral("  Z máxima=") +
                  Formato_Num(B.ZMax, 3) + QStringLiteral("   Z mínima=") + Formato_Num(B.ZMin, 3);
        p.DrawWidth = 1;
    });
}

} // namespace

void Perfil_Dibuja() { dibuja(1); }
void Perfil_Dibuja1() { dibuja(2); }

} // namespace qlm
