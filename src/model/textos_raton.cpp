#include "model/textos_raton.h"

#include "view/busqueda.h"
#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/textos_comun.h"
#include "model/textos_estado.h"
#include "model/textos_indice.h"
#include "work/en3d_estado.h"
#include "view/marcas.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {

bool seleccionado(int32_t i) {
    const auto& s = Seleccion;
    for (int32_t k = 1; k <= s.NSelTex && k <= s.SelTex.Limite_Superior(); ++k)
        if (s.SelTex[k] == i) return true;
    return false;
}

bool capa_encendida(int32_t capa) {
    if (capa > W.NCapas) capa = W.NCapas;   // a layer beyond the table counts as the last one
    return capa >= 0 && capa <= W.Capa_Datos.Limite_Superior() && W.Capa_Datos[capa].Activa != 0;
}

// The dimensions whose third point places their line; every other text moves, turns and is
// refitted by its insertion point (a terrain height label keeps its height in X3).
bool con_linea(const Texto_Datos& t) {
    const int k = Texto_Tipo_Valor(t);
    return (k >= 5 && k <= 8) || k == 11 || k == 12;
}

// The step starts on text n: its baseline end is brought up to date (a plain text's second
// point), its record kept for Esc, and it is taken off the picture. Texts are no longer picked
// until the step ends, so the text stays the one followed wherever the pointer goes.
void toma(int32_t n) {
    Inter.Busca_Textos = 0;
    auto& t = W.Texto_Datos[n];
    if (!con_linea(t)) Texto_Fin_Linea(t, t.X2, t.Y2);
    Textos_Estado.Texto_Siguiendo = n;
    Textos_Estado.Texto_Guardado = t;
    Texto_Pinta(n, 3);
    Vista_Copia();
}

void pinta_normal(int32_t i) { Texto_Pinta(i, seleccionado(i) ? 0 : 1); }

} // namespace

void Texto_Segmento_Referencia(const Texto_Datos& t, double& x1, double& y1, double& x2, double& y2) {
    x1 = t.X, y1 = t.Y, x2 = t.X2, y2 = t.Y2;
    if (!con_linea(t)) {
        Texto_Fin_Linea(t, x2, y2);
        return;
    }
    switch (Texto_Tipo_Valor(t)) {
    case 5: {
        // The line lies on the side of the third point (a left-hand line is found on the left).
        const double d = Dist_Punto_Recta(t.X3, t.Y3, t.X, t.Y, t.X2, t.Y2);
        const double lado = (t.X2 - t.X) * (t.Y3 - t.Y) - (t.Y2 - t.Y) * (t.X3 - t.X);
        Paralela_Puntos(t.X, t.Y, t.X2, t.Y2, x1, y1, x2, y2, lado > 0 ? -d : d);
        break;
    }
    case 6: y1 = y2 = t.Y3; break;
    case 7: x1 = x2 = t.X3; break;
    default: break;
    }
}

bool Textos_Candidatos(double x, double y, double tol, std::vector<int32_t>& ids) {
    auto& c = Textos_Indice;
    const int32_t n = std::min(W.NTex, W.Texto_Datos.Limite_Superior());
    if (c.ntex != n || !Copia_Vigente(c.Textos, W.Texto_Datos)) {
        std::vector<Rejilla_Cajas::Caja> cajas;
        cajas.reserve(size_t(std::max(n, 0)));
        const auto& tx = std::as_const(W.Texto_Datos);
        for (int32_t i = 1; i <= n; ++i) {
            double x1, y1, x2, y2;
            Texto_Segmento_Referencia(tx[i], x1, y1, x2, y2);
            cajas.push_back({i, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
        }
        c.rejilla.Construye(cajas);
        c.Textos = W.Texto_Datos;
        c.ntex = n;
    }
    return c.rejilla.Consulta(x - tol, y - tol, x + tol, y + tol, ids);
}

void Texto_cercano(double x, double y, int32_t& elegido) {
    Guarda_Procedimiento(QStringLiteral("Texto_cercano "), [&] {
        elegido = -1;
        // The 3D view draws no texts: none lies under the pointer there.
        if (En3D_Estado.Activa == -1) return;
        auto& e = Textos_Estado;
        const auto& tx = std::as_const(W.Texto_Datos);
        const int32_t n = std::min(W.NTex, tx.Limite_Superior());
        if (n < 1) return;
        const double tol = 6 * W.Vista_Estado.Escala;
        auto toca = [&](int32_t i) {
            const Texto_Datos& t = tx[i];
            if (!capa_encendida(t.Capa)) return false;
            double x1, y1, x2, y2;
            Texto_Segmento_Referencia(t, x1, y1, x2, y2);
            return Punto_en_Segmento(x, y, x1, y1, x2, y2, tol) == -1;
        };
        // Several texts within reach: the last in number order wins, so look from the end.
        bool parada = false;
        if (Textos_Candidatos(x, y, tol, Textos_Indice.candidatos)) {
            // Our own copy: a search run while this one yields reuses the index's list.
            const std::vector<int32_t> ids = Textos_Indice.candidatos;
            for (auto k = ids.rbegin(); k != ids.rend(); ++k) {
                if ((parada = Busqueda_Parada())) break;
                if (*k <= n && toca(*k)) {
                    elegido = *k;
                    break;
                }
            }
        } else {
            for (int32_t i = n; i >= 1; --i) {
                if ((parada = Busqueda_Parada())) break;
                if (toca(i)) {
                    elegido = i;
                    break;
                }
            }
        }
        // A stopped search leaves the highlight to the move that stopped it.
        if (parada) return;
        if (elegido > 0) {
            if (e.Texto_Resaltado == elegido) return;
            if (Texto_Existe(e.Texto_Resaltado)) pinta_normal(e.Texto_Resaltado);
            Texto_Pinta(elegido, seleccionado(elegido) ? 11 : 0);
            e.Texto_Resaltado = elegido;
        } else if (e.Texto_Resaltado > 0) {
            if (Texto_Existe(e.Texto_Resaltado)) pinta_normal(e.Texto_Resaltado);
            e.Texto_Resaltado = 0;
        }
    });
}

void Texto_Copia_Estado(int32_t n, double x, double y) {
    if (!Texto_Existe(n)) return;
    auto& I = Inter;
    toma(n);
    const auto& t = W.Texto_Datos[n];
    I.Pto1_X = t.X, I.Pto1_Y = t.Y;
    I.Pto2_X = t.X2, I.Pto2_Y = t.Y2;
    I.Pto0_X = x, I.Pto0_Y = y;
    I.Orden_Actual = QStringLiteral("texto_muevelo");
}

void Texto_Girar_Inicia(int32_t n) {
    if (!Texto_Existe(n)) return;
    toma(n);
    Inter.Orden_Actual = QStringLiteral("texto_giralo");
}

void Texto_Modificar_Inicia(int32_t n) {
    if (!Texto_Existe(n)) return;
    toma(n);
    Inter.Orden_Actual = QStringLiteral("texto_modificalo");
}

void Texto_mover_seleccionado(int32_t n, double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Texto_mover_seleccionado"), [&] {
        if (!Texto_Existe(n)) return;
        const auto& I = Inter;
        const double dx = x - I.Pto0_X, dy = y - I.Pto0_Y;
        Vista_Restaura();
        auto& t = W.Texto_Datos[n];
        if (con_linea(t)) {
            t.X3 = x, t.Y3 = y;
        } else {
            t.X = I.Pto1_X + dx, t.Y = I.Pto1_Y + dy;
            t.X2 = I.Pto2_X + dx, t.Y2 = I.Pto2_Y + dy;
        }
        Texto_Pinta(n, 1);
    });
}

void Texto_girar_seleccionado(int32_t n, double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Texto_girar_seleccionado"), [&] {
        if (!Texto_Existe(n)) return;
        Vista_Restaura();
        auto& t = W.Texto_Datos[n];
        const double L = Distancia_Puntos(t.X, t.Y, t.X2, t.Y2);
        const double a = Azimut_Puntos(t.X, t.Y, x, y);
        Punto_Polar(t.X, t.Y, a, L, t.X2, t.Y2);
        t.Orientacion = a - 100;
        Texto_Pinta(n, 1);
    });
}

void Texto_modificar_seleccionado(int32_t n, double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Texto_modificar_seleccionado"), [&] {
        if (!Texto_Existe(n)) return;
        Vista_Restaura();
        auto& t = W.Texto_Datos[n];
        double a = 0, d = 0;
        Azimut_Distancia(t.X, t.Y, x, y, a, d);
        if (con_linea(t)) {
            // An angular dimension keeps its angle; the others show the new measure.
            if (Texto_Tipo_Valor(t) != 8) t.Texto = Formato_Num(Distancia_Puntos(x, y, t.X2, t.Y2), 2);
            t.X3 = x, t.Y3 = y;
        } else if (!t.Texto.isEmpty()) {
            t.Altura = d * 1.7 / double(t.Texto.size());
            t.X2 = x, t.Y2 = y;
            t.Orientacion = a - 100;
        }
        Texto_Pinta(n, 1);
    });
}

void Texto_Suelta(const QString& clave_orden) {
    auto& I = Inter;
    Textos_Estado.Texto_Siguiendo = 0;
    Vista.Texto_Elegido = 0;
    I.Orden_Actual = clave_orden;
    I.Busca_Textos = -1;
}

void Textos_Orden_Termina() {
    auto& e = Textos_Estado;
    if (Texto_Existe(e.Texto_Siguiendo)) {
        W.Texto_Datos[e.Texto_Siguiendo] = e.Texto_Guardado;
        Salta_Fallo([&] {
            Vista_Restaura();
            Texto_Pinta(e.Texto_Siguiendo, 1);
        });
    }
    e.Texto_Siguiendo = 0;
    e.Texto_Resaltado = 0;
    e.Cuadro_Pol = 0;
    Vista.Texto_Elegido = 0;
    if (e.Goma_Forma_Previa != -32768) {
        Inter.Goma_Forma = e.Goma_Forma_Previa;
        e.Goma_Forma_Previa = -32768;
    }
}

} // namespace qlm
