/*
 * Draws the superelevation of the axis as polylines and animates the turning of a typical section.
 * The two public routines are independent. The drawing refreshes the diagram and the curvature
 * band held in Peralte_Estado, then copies them out as chains of points. The demonstration works
 * on the point arrays of the active drawing: each step starts from a saved copy, is turned by
 * Clo_Peralte_Haz, redrawn and held for a moment in a local event loop.
 */
#include "road/peralte_dibujos.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "core/error_vb.h"
#include "model/capas_crea.h"
#include "model/polilineas_crea.h"
#include "platform/picture.h"
#include "view/eje_estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "road/peralte_seccion.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace qlm {

namespace {

// A chained polyline of points (x[i], y[i]) on a layer; the points are made even when there are
// too few for a polyline.
void cadena_peralte(const std::vector<double>& x, const std::vector<double>& y, const std::vector<QString>* codigos,
                    int32_t capa) {
    const int32_t n = int32_t(x.size()) - 1;
    const int32_t antes = W.NPol;
    Poli_crea(n, capa);
    // With too few points W.NPol does not grow and still indexes an earlier polyline, whose
    // vertices must not be overwritten below.
    const bool hecha = W.NPol > antes;
    for (int32_t i = 1; i <= n; ++i) {
        Punto_crea(QString(), x[size_t(i)], y[size_t(i)], 0, codigos ? (*codigos)[size_t(i)] : QString(), capa);
        if (hecha) W.Poli_Datos[W.NPol].Vertices[i] = W.NPuntos;
    }
}

// Waits without taking input: the pictures are shown meanwhile.
void espera_demo(int ms) {
    if (ms <= 0 || !QCoreApplication::instance()) return;
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    // The local loop lets timers and repaints run between steps, while user input is held off
    // until the timer ends it.
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void Clo_Peraltes_Pinta() {
    Guarda_Procedimiento(QStringLiteral("Clo_Peraltes_Pinta"), [] {
        Clo_Ver_Ptos_Singul();
        Anade_Longitudinal();
        Punto_crea(QString(), 0, 0, 0, QString(), 1);
        Punto_crea(QString(), Eje_Estado.PK_Final, 0, 0, QString(), 1);
        // The base line joins the two points just made, which are the last two of the drawing.
        Pol_crea_2_Vertices(W.NPuntos - 1, W.NPuntos, 0);
        Capa_Propiedad_Pon(QStringLiteral("Izq"), 255, 0, -1, 0);
        Capa_Propiedad_Pon(QStringLiteral("Dch"), 65280, 0, -1, 0);
        Capa_Propiedad_Pon(QStringLiteral("Curv"), 0, 0, -1, 0);
        Clo_Peraltes_Calcula();
        const Peralte_Diagrama_Datos& d = Peralte_Estado.Peralte_Diagrama;
        // Slopes are drawn at ten times their percent, so 7 plots at height 70. With N = 0 only
        // the unused element 0 remains and no point is made.
        auto por_diez = [&](const std::vector<double>& v) {
            std::vector<double> r(size_t(d.N) + 1, 0.0);
            for (int32_t i = 1; i <= d.N; ++i) r[size_t(i)] = 10 * v[size_t(i)];
            return r;
        };
        // Cuts the stations to N + 1 elements, the length por_diez returns, because cadena_peralte
        // takes its count from x and indexes y with it.
        auto pk = [&](const std::vector<double>& v) { return std::vector<double>(v.begin(), v.begin() + d.N + 1); };
        cadena_peralte(pk(d.PK_Izq), por_diez(d.Izq), nullptr, 2);
        cadena_peralte(pk(d.PK_Dch), por_diez(d.Dch), nullptr, 3);
        Clo_Peraltes_Diagrama();
        const Curvatura_Diagrama_Datos& c = Peralte_Estado.Curvatura_Diagrama;
        std::vector<double> y(c.Valor);
        // Lifts the band so that a value of 0 lies at height 150, above a slope of 7 at 70.
        for (size_t i = 1; i < y.size(); ++i) y[i] += 150;
        cadena_peralte(c.PK, y, &c.Etiqueta, 3);
        Vista_Refresca();
    });
}

void Peralte_Demo() {
    const Arreglo<double> X0 = W.PtoX, Y0 = W.PtoY;
    const int32_t n0 = W.NPuntos;
    // The section's points are put back on every way out.
    struct Restaura {
        const Arreglo<double>& X;
        const Arreglo<double>& Y;
        int32_t n;
        ~Restaura() {
            // The copies fit only the point count they were taken with; if it has changed, the
            // arrays are left alone.
            if (W.NPuntos != n) return;
            W.PtoX = X;
            W.PtoY = Y;
        }
    } restaura{X0, Y0, n0};
    // Reset ahead of the early returns, so a demonstration that draws nothing reports 0 steps.
    Peralte_Demo_Ajustes.Pasos = 0;
    const Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga();
    if (!Peralte_Activo(a)) return;
    const double P = a.Peralte, B = a.Bombeo;
    if (!(P > 0) || !(P > B)) return;
    // Every step starts again from the saved points, because the turn is added to the heights it
    // finds; without this the steps would pile up. For P = 6, step 5 of the first sweep gives -3
    // left and 3 right.
    auto paso = [&](int16_t lado, double izq, double dch) {
        W.PtoX = X0;
        W.PtoY = Y0;
        // Destination 0 turns every point of the drawing, so the width 1.5 is not read.
        Clo_Peralte_Haz(-1, lado, izq, dch, 1.5, 0);
        Dibuja(0, 0);
        ++Peralte_Demo_Ajustes.Pasos;
        espera_demo(Peralte_Demo_Ajustes.Paso_ms);
    };
    // Ten steps of P / 10 each way, reaching P itself.
    for (int m = 1; m <= 10; ++m) paso(0, -P * m / 10, P * m / 10);
    espera_demo(Peralte_Demo_Ajustes.Pausa_ms);
    for (int m = 10; m >= 1; --m) paso(0, -P * m / 10, P * m / 10);
    for (int m = 1; m <= 10; ++m) paso(-1, P * m / 10, -P * m / 10);
    espera_demo(Peralte_Demo_Ajustes.Pausa_ms);
    for (int m = 10; m >= 1; --m) paso(-1, P * m / 10, -P * m / 10);
    // The last sweep stops at P / 10, not at the crown, so the original points are put back and
    // drawn once more; the destructor restores them without a redraw.
    W.PtoX = X0;
    W.PtoY = Y0;
    Dibuja(0, 0);
}

} // namespace qlm
