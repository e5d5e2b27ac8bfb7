/*
 * Runs a point capture as a small state machine held in Captura_Datos. A command describes the
 * steps and starts the capture, each click fills the awaited step and arms the next, and the last
 * click leads to the transformation. The title is the key that chooses between moving one polyline
 * and moving all points, so it has to stay unchanged until the capture ends. The transformations
 * then read their two pairs of points from the recorded steps.
 */
#include "model/rototraslacion.h"
#include "work/orden_servicios.h"

#include "view/clic_planta.h"
#include "model/captura_punto.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "model/vista_servicios.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "view/redibujo.h"

#include <vector>

namespace qlm {

namespace {

const Reinicio_Registrado captura_reinicio{[] { Captura_Datos = Captura_Componente_Datos{}; }};

// Arms the pick of the step awaited and shows its label as the prompt.
void captura_arma() {
    const auto& c = Captura_Datos;
    if (c.Actual >= int(c.Pasos.size())) return;
    const Captura_Paso& p = c.Pasos[size_t(c.Actual)];
    if (p.Tipo == 10) Pol_Marca_Cercana();
    else Pto_Marca_Cercana();
    Inter.Informa_Texto = p.Etiqueta;
    Inter.Informa_Visible = true;
}

// The steps are stored before the order is started, but Activa is set only if the start was not
// cancelled. Until then Captura_Clic ignores clicks, so a cancelled command leaves its description
// behind without reacting to it.
void captura_describe(const QString& titulo, const std::vector<std::pair<int16_t, QString>>& pasos) {
    Guarda_Procedimiento(QStringLiteral("Encajar_una_pol"), [&] {
        auto& c = Captura_Datos;
        c.Pasos.clear();
        c.Titulo = titulo;
        for (const auto& [tipo, etiqueta] : pasos) c.Pasos.push_back({tipo, etiqueta});
        c.Actual = 0;
        int16_t cancela = 0;
        Orden_Servicios().Iniciar(QString(), QStringLiteral("Captura_Pasos"), QString(), cancela, 0, QString(), QString());
        if (cancela == -1) return;
        c.Activa = true;
        captura_arma();
    });
}

// P1, P2, Q1, Q2 from the last four steps.
struct Pares {
    double p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y;
};
Pares captura_pares() {
    const auto& v = Captura_Datos.Pasos;
    // Counting from the end serves both captures: with four steps k is 0, and with five it is 1,
    // which skips the polyline step. There must be at least four steps or the unsigned subtraction
    // wraps; both callers check the exact size first.
    const size_t k = v.size() - 4;
    return {v[k].X, v[k].Y, v[k + 1].X, v[k + 1].Y, v[k + 2].X, v[k + 2].Y, v[k + 3].X, v[k + 3].Y};
}

void captura_mueve(const Pares& p, int32_t i) {
    double x = std::as_const(W).PtoX[i], y = std::as_const(W).PtoY[i];
    Roto_Traslada(p.p1x, p.p1y, p.p2x, p.p2y, p.q1x, p.q1y, p.q2x, p.q2y, x, y);
    W.PtoX[i] = x;
    W.PtoY[i] = y;
}

// The drawing in which the first step was taken becomes the active one.
void captura_dibujo() {
    // Runs before any point is read from W, because the point and polyline numbers are used
    // against the active drawing. A number outside 1..NDibujos changes nothing.
    const int32_t d = Captura_Datos.Pasos.front().Dibujo;
    if (d >= 1 && d <= Doc.NDibujos && d != Doc.Dibujo_Actual) M_Dibujo_Pon(d, 0);
}

} // namespace

// Shifts the point by Q1 - P1, then turns it about Q1 by the difference of the two directions.
// With P1 (0,0), P2 (10,0), Q1 (100,100) and Q2 (100,120), the point (5,0) first goes to (105,100)
// and then to (100,105); its distance to the base point stays 5 although the second pair is twice
// as long.
void Roto_Traslada(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                   double& x, double& y) {
    double a1 = 0, a2 = 0, d1 = 0, d2 = 0;
    Azimut_Distancia(p1x, p1y, p2x, p2y, a1, d1);
    Azimut_Distancia(q1x, q1y, q2x, q2y, a2, d2);
    // If either pair has its two points together there is no direction to compare, and only the
    // shift is applied.
    const double giro = d1 > 0 && d2 > 0 ? a2 - a1 : 0;
    x += q1x - p1x;
    y += q1y - p1y;
    double az = 0, d = 0;
    Azimut_Distancia(q1x, q1y, x, y, az, d);
    // A point that lands exactly on Q1 is the centre of the turn and stays where it is.
    if (d > 0) Punto_Polar(q1x, q1y, az + giro, d, x, y);
}

void Encajar_una_pol() {
    captura_describe(Titulo_Roto_Todo, {{9, QStringLiteral("Punto Inicial 1º (Base)")},
                                        {9, QStringLiteral("Punto Inicial 2º")},
                                        {9, QStringLiteral("Punto Final 1º")},
                                        {9, QStringLiteral("Punto Final 2º")}});
}

void Encajar_una_pol_Dialogo() {
    captura_describe(Titulo_Roto_Pol, {{10, QStringLiteral("Encajar Pol nº")},
                                       {9, QStringLiteral("Punto origen ")},
                                       {9, QStringLiteral("Punto de referencia")},
                                       {9, QStringLiteral("En pto origen ")},
                                       {9, QStringLiteral("En pto de referencia")}});
}

void Captura_Clic(double x, double y) {
    auto& c = Captura_Datos;
    // Both this return and the ones for a pick that finds nothing leave Actual as it was, so the
    // same step goes on waiting for the next click.
    if (!c.Activa || c.Actual >= int(c.Pasos.size())) return;
    Captura_Paso& p = c.Pasos[size_t(c.Actual)];
    if (p.Tipo == 10) {
        int32_t pol = 0, seg = 0;
        Orden_Servicios().Polilinea_cercana(x, y, pol, seg);
        if (pol < 1) return;
        p.Indice = pol;
    } else {
        QString lista;
        int32_t k = Pto_Cercano(x, y, lista, 0);
        if (!Clic_En_Planta(x, y, k)) return;
        p.Indice = k >= 1 ? k : 0;
    }
    p.X = x;
    p.Y = y;
    p.Dibujo = Doc.Dibujo_Actual;
    p.Hecho = true;
    if (++c.Actual < int(c.Pasos.size())) {
        captura_arma();
        return;
    }
    // The capture is closed before the transformation runs, so a click arriving during the redraw
    // cannot fill a step again.
    c.Activa = false;
    Orden_Servicios().Orden_Termina(-1);
    Capt_TerminaYA(0, 0);
}

void Capt_TerminaYA(int32_t, int32_t) {
    auto& c = Captura_Datos;
    const QString titulo = c.Titulo;
    if (titulo == Titulo_Roto_Pol) Encajar_pol();
    else if (titulo == Titulo_Roto_Todo) Encjar_Todo();
    // With the title empty, a second call matches neither transformation and moves nothing.
    c.Titulo.clear();
}

void Encajar_pol() {
    QString paso = QStringLiteral("1");
    // The error text is built by a function that reads paso when it is called, so it names the
    // last stage reached.
    Guarda_Procedimiento([&] { return QStringLiteral("Encajar_pol en ") + paso; }, [&] {
        if (Captura_Datos.Pasos.size() != 5) return;
        captura_dibujo();
        paso = QStringLiteral("2");
        const int32_t p = Captura_Datos.Pasos.front().Indice;
        if (p < 1 || p > W.NPol) return;
        const Pares pares = captura_pares();
        // Each point once, even where the polyline passes through it again.
        std::vector<char> hecho(size_t(std::max(W.NPuntos, 0)) + 1, 0);
        const auto v = std::as_const(W).Poli_Datos[p].Vertices;
        for (int32_t i = 1; i <= std::as_const(W).Poli_Datos[p].NVertices; ++i) {
            const int32_t k = v[i];
            if (k < 1 || k > W.NPuntos || hecho[size_t(k)]) continue;
            // A closed polyline such as 4, 5, 6, 7, 4 would otherwise move point 4 twice. Points
            // are shared by index, so other polylines using the same points change shape too.
            hecho[size_t(k)] = 1;
            captura_mueve(pares, k);
        }
        paso = QStringLiteral("3");
        Dibuja();
    });
}

void Encjar_Todo() {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Encjar_Todo en ") + paso; }, [&] {
        if (Captura_Datos.Pasos.size() != 4) return;
        captura_dibujo();
        paso = QStringLiteral("2");
        const Pares pares = captura_pares();
        // Each index comes up once here, so no marks are needed as in Encajar_pol.
        for (int32_t i = 1; i <= W.NPuntos; ++i) captura_mueve(pares, i);
        paso = QStringLiteral("3");
        Vista_Refresca();
    });
}

} // namespace qlm
