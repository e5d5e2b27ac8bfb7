/*
 * Replaces the work's content with generated points and, on request, computes a terrain model,
 * contours or both from them. One pass of the dialog drives it all: the values are read, the
 * points generated and handed to the set handler, then the chosen calculation runs and the bar is
 * marked closed. Both handlers do nothing unless the bar is marked open, and refuse while a
 * triangulation is running. The dialog's values and the record of earlier requests live in one
 * state object that outlasts the bar.
 */
#include "commands/ptos_alea.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_actualiza.h"
#include "kernels/puntos_aleatorios.h"
#include "platform/cede.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "terrain/calcula_mdt.h"
#include "terrain/curvado.h"
#include "work/mdt_estado.h"
#include "view/desplazamiento.h"
#include "work/vista.h"
#include "view/extremos.h"
#include "view/zoom.h"

namespace qlm {

namespace {

struct PtosAlea_Estado {
    bool Abierta = false;                  // the bar is open: its events arrive
    // Neither this flag nor the next is cleared when the bar closes or new points arrive; only the
    // registered reset returns them to 0.
    int16_t MDT_Pedido = 0;                // -1 once the terrain model was asked for this run
    int16_t Curvas_Pedidas = 0;            // -1 once contours were asked for this run
    Puntos_Aleatorios_Pide Pide;           // the bar's last values
};
PtosAlea_Estado Ptos_Alea;
const Reinicio_Registrado Alea_reinicio{[] { Ptos_Alea = PtosAlea_Estado{}; }};

bool alea_triangulando() { return MDT_Estado.Proceso_Calculo > 0; }

// Reports a failure of one of the bar's handlers under its name.
template <typename F>
void alea_con_informe(const char* nombre, F&& f) {
    // The exceptions caught here end in a report, so the caller carries on with its next step. An
    // ErrorVB keeps its own number; a standard exception is reported as number 5.
    try {
        f();
    } catch (const ErrorVB& e) {
        Error_Informe(QString::fromUtf8(nombre) + QStringLiteral(" - Error nº ") + QString::number(e.numero) +
                          QStringLiteral(": ") + e.descripcion,
                      e.fuente, QString(), 0, 0);
    } catch (const std::exception& e) {
        Error_Informe(QString::fromUtf8(nombre) + QStringLiteral(" - Error nº 5: ") + QString::fromLocal8Bit(e.what()),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
    }
}

// The bar itself: its values, the points it generates on the current layer and what to compute.
void alea_barra() {
    // A reference, so the values accepted below are the ones offered the next time the bar opens.
    Puntos_Aleatorios_Pide& p = Ptos_Alea.Pide;
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Puntos aleatorios"));
    const int n = d.Anade_Campo(campo::Entero, QStringLiteral("Número de puntos"), QString::number(p.N));
    const int x0 = d.Anade_Campo(campo::Decimal, QStringLiteral("X mínima"), Texto_General(p.XMin));
    const int x1 = d.Anade_Campo(campo::Decimal, QStringLiteral("X máxima"), Texto_General(p.XMax));
    const int y0 = d.Anade_Campo(campo::Decimal, QStringLiteral("Y mínima"), Texto_General(p.YMin));
    const int y1 = d.Anade_Campo(campo::Decimal, QStringLiteral("Y máxima"), Texto_General(p.YMax));
    const int z0 = d.Anade_Campo(campo::Decimal, QStringLiteral("Cota mínima"), Texto_General(p.ZMin));
    const int z1 = d.Anade_Campo(campo::Decimal, QStringLiteral("Cota máxima"), Texto_General(p.ZMax));
    const int calcula = d.Anade_Campo(campo::Lista, QStringLiteral("Calcular"));
    for (const char* s : {"Solo puntos", "MDT", "Curvas de nivel", "MDT y curvas de nivel"})
        d.Anade_Elemento(calcula, QString::fromUtf8(s));
    d.Selecciona(calcula, 1);
    d.Mostrar();
    if (!d.Aceptado()) {
        PtosAlea_BarraDescargada1();
        return;
    }
    // A negative count becomes 0 and one of 12,000,000 is cut to 10,000,000.
    p.N = std::clamp(int32_t(Val_Texto(d.Lee(n))), 0, 10'000'000);
    p.XMin = Val_Texto(d.Lee(x0)), p.XMax = Val_Texto(d.Lee(x1));
    p.YMin = Val_Texto(d.Lee(y0)), p.YMax = Val_Texto(d.Lee(y1));
    p.ZMin = Val_Texto(d.Lee(z0)), p.ZMax = Val_Texto(d.Lee(z1));
    // The seed moves on with each accepted dialog, so repeating the same limits still passes a
    // different seed to the generator.
    p.Semilla += 1;
    const Puntos_Aleatorios_Lote l = Puntos_Aleatorios_Genera(p);
    // An empty batch means the count or the limits were unusable; it is caught before the set
    // handler runs, so the work's points are not replaced.
    if (l.X.empty()) {
        MsgBox(QStringLiteral("Revisa el número de puntos y los límites: la X y la Y máximas deben superar a las mínimas."),
               msg::Critico, QStringLiteral("Puntos aletorios:"));
        PtosAlea_BarraDescargada1();
        return;
    }
    // Every point gets the same layer; a current layer of 0 or less is raised to 1.
    PtosAlea_GeneraPtosAleat1(int32_t(l.X.size()), l.X, l.Y, l.Z,
                              std::vector<int16_t>(l.X.size(), int16_t(std::max<int32_t>(1, W.CapaActual))));
    // The list counts from 1, so slot 0 is filler and slot 1, points only, asks for no
    // calculation. Choice 3, for instance, sends "Curv".
    static const char* const opciones[] = {"", "", "Mdt", "Curv", "Todo"};
    const int o = d.Lee(calcula).toInt();
    if (o >= 2 && o <= 4) PtosAlea_OpcionElegida(QString::fromLatin1(opciones[o]));
    PtosAlea_BarraDescargada1();
}

} // namespace

void PtosAlea_Inicia() {
    if (W.NPuntos > 0 || W.NTex > 0) {
        if (MsgBox(QStringLiteral("Se perderán todos los datos ¿quieres seguir?"), msg::OkCancelar,
                   QStringLiteral("Puntos aletorios:")) != msg::RespOk)
            return;
        Dibujo_Picture_Limpia();
    }
    // This must be set before the bar runs, since both handlers return at once while it is false.
    Ptos_Alea.Abierta = true;
    alea_barra();
}

void PtosAlea_BarraDescargada1() { Ptos_Alea.Abierta = false; }

void PtosAlea_GeneraPtosAleat1(int32_t n, const std::vector<double>& X, const std::vector<double>& Y,
                               const std::vector<double>& Z, const std::vector<int16_t>& capas) {
    if (!Ptos_Alea.Abierta) return;
    alea_con_informe("PtosAlea_GeneraPtosAleat1", [&] {
        if (alea_triangulando()) {
            MsgBox(QStringLiteral("Proceso de triángulación en curso...\r\nPara abortar presione <Esc> "), msg::Critico,
                   QStringLiteral("Puntos Aleatorios:"));
            return;
        }
        // The count is cut to the shortest array, so the copy below can't read past an end: n = 10
        // with only 8 heights gives 8 points. A negative n gives 0.
        n = std::max<int32_t>(0, std::min<int32_t>(n, int32_t(std::min({X.size(), Y.size(), Z.size(), capas.size()}))));
        // Contours, triangles, texts and polylines are emptied before the points are replaced, so
        // nothing drawn from the old content stays beside the new set.
        W.Curvado_Datos.NCurvas = 0;
        W.NTri = 0;
        W.Tri1.Redim(0), W.Tri2.Redim(0), W.Tri3.Redim(0);
        W.NTex = 0;
        W.Texto_Datos.Redim(0);
        W.NPol = 0;
        W.Poli_Datos.Redim(0);
        Dibujo_Picture_Limpia();
        W.Ver_Flags.Puntos_Ver() = 1;
        W.Ver_Flags.Puntos_Color_Modo() = 4;
        W.NPuntos = n;
        // All seven point arrays are sized alike, but number, code and text are not filled in
        // here; only coordinates and layer are.
        W.PtoNum.Redim(n), W.PtoX.Redim(n), W.PtoY.Redim(n), W.PtoZ.Redim(n);
        W.PtoCod.Redim(n), W.PtoTxt.Redim(n), W.PtoCapa.Redim(n);
        // The work's arrays count from 1 and the incoming vectors from 0, hence the shifted index.
        for (int32_t i = 1; i <= n; ++i) {
            const size_t k = size_t(i - 1);
            W.PtoX[i] = X[k], W.PtoY[i] = Y[k], W.PtoZ[i] = Z[k], W.PtoCapa[i] = capas[k];
        }
        CAPAS_ACTUALIZA(0);
        // The extents must be taken before the zoom, which fits the view to them as they stand.
        MaximosyMinimos(0);
        Zoom_dibuja(2, -1);
    });
}

void PtosAlea_OpcionElegida(const QString& opcion) {
    if (!Ptos_Alea.Abierta) return;
    alea_con_informe("PtosAlea_OpcionElegida", [&] {
        if (alea_triangulando()) {
            MsgBox(QStringLiteral("Proceso de triángulación en curso...\r\nPara abortar: menu>>>MDT>> Abortar triangulación"),
                   msg::Critico, QString());
            return;
        }
        // Each value is -1 for the first request of its kind and 0 afterwards. The flags are set
        // only after the calculation returns, so one that throws still counts as not yet asked
        // for.
        const int16_t primero_mdt = Ptos_Alea.MDT_Pedido == 0 ? -1 : 0;
        const int16_t primero_curvas = Ptos_Alea.Curvas_Pedidas == 0 ? -1 : 0;
        if (opcion == u"Mdt") {
            MDT_Calcular(primero_mdt, -1);
            W.Ver_Flags.Terreno.MDT_Ver = 1;
            Ptos_Alea.MDT_Pedido = -1;
        } else if (opcion == u"Curv") {
            Calcula_Curvado(primero_curvas);
            Ptos_Alea.Curvas_Pedidas = -1;
        } else if (opcion == u"Todo") {
            // The colouring setting is saved and put back around the calculation, so whatever that
            // leaves in it does not reach the display. Unlike "Mdt", this branch passes 0 as
            // second argument and does not switch the model's display on.
            const int32_t coloreado = W.Ver_Flags.Terreno.MDT_Coloreado;
            MDT_Calcular(primero_mdt, 0);
            W.Ver_Flags.Terreno.MDT_Coloreado = coloreado;
            Cede();
            Calcula_Curvado(primero_curvas);
            Ptos_Alea.MDT_Pedido = -1;
            Ptos_Alea.Curvas_Pedidas = -1;
        }
    });
}

} // namespace qlm
