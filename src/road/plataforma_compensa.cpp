// The platform elevation that balances cut and fill: the platform built and measured against the
// starting terrain try after try, moved by a damped correction until the difference is inside the
// tolerance, and the starting terrain with the last platform set into it.
#include "road/plataforma_construye.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "model/poli_medidas.h"
#include "model/poli_suprime.h"
#include "model/puntos_repetidos.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "road/plataforma_nucleo.h"
#include "terrain/inserta_dibujo.h"
#include "terrain/mdt_rectas.h"
#include "terrain/volumen_2_mdt.h"
#include "terrain/volumenes_estado.h"
#include "work/ventana.h"
#include "view/redibujo.h"
#include "view/tri_color_capa.h"
#include "view/zoom.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

// The balancing parameters: swell, tries and tolerance; tries 0 when cancelled.
Compensacion_Parametros pide_compensacion() {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Compensar Plataforma"));
    d.Anade_Campo(campo::Decimal, QStringLiteral("Esponjamiento (%)"), QStringLiteral("0"));
    d.Anade_Campo(campo::Entero, QStringLiteral("Intentos"), QStringLiteral("5"));
    d.Anade_Campo(campo::Decimal, QStringLiteral("Tolerancia (m3)"), QStringLiteral("1"));
    d.Mostrar();
    Compensacion_Parametros p;
    if (d.Cancelado()) return p;
    p.Esponjamiento = Val_Punto(d.Lee(1));
    p.Intentos = int(Val_Punto(d.Lee(2)));
    p.Tolerancia = Val_Punto(d.Lee(3));
    return p;
}

void carga_dibujo(int32_t i) {
    Doc.Dibujo_Actual = i;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

} // namespace

void Plataforma_Compensa(int32_t poli) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Plataforma_Compensa en  - Error nº "); }, [&] {
        if (poli < 1 || poli > W.NPol || Poli_Cerrada(poli, -1) == 0) return;
        Quiloma_Haz1();
        const int32_t base = Doc.Dibujo_Actual;
        double cota = 0;
        if (!Plataforma_Cota(poli, cota)) return;
        Quiloma_Haz1();
        const Dibujo copia = Doc.Dibujos[base];
        const auto& p = W.Poli_Datos[poli];
        std::vector<double> z;
        for (int32_t i = 1; i <= p.NVertices; ++i) z.push_back(W.PtoZ[p.Vertices[i]]);
        const double z1_inicio = z.empty() ? 0 : z[0];
        int32_t n = 0;
        Arreglo<int32_t> a, b;
        MDT_Rectas_Optimizadas(n, a, b, -1);
        const Compensacion_Parametros par = Compensacion_Ajusta(pide_compensacion());
        if (par.Intentos < 1) return;
        Inicia(QStringLiteral("Compensar Plataforma"), 0);
        // The progress frame: its caption while the ground is studied, then each try's report,
        // and a bar of ten steps a try; hidden again however the run ends.
        IVentana& v = Ventana();
        const int maximo = 10 * par.Intentos + 11;
        v.Control_Texto(QStringLiteral("Label3"), QStringLiteral("VOLUMENES PLATAFORMA:\r\n\r\n\r\nEspera, estoy estudiando el terreno..."));
        v.Control_Visible(QStringLiteral("Frame7"), true);
        v.Control_Progreso(QStringLiteral("ProgressBar2"), 1, maximo);
        auto avanza = [&](int valor) {
            if (maximo >= valor) v.Control_Progreso(QStringLiteral("ProgressBar2"), valor, maximo);
        };
        struct Fin {
            ~Fin() {
                Ventana().Control_Visible(QStringLiteral("Frame7"), false);
                Termina();
            }
        } fin;
        double P = 0, N = 0, cota_hecha = cota;
        int32_t intento = 0;
        QString informe;
        // The drawings a try appends are the ones after these; the next try takes exactly them away.
        const int32_t dibujos = Doc.NDibujos;
        for (int32_t k = 1; k <= par.Intentos; ++k) {
            ++intento;
            if (k > 1) {
                // The previous try's platform, volume drawing and listing go.
                Doc.NDibujos = dibujos;
                Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
                Arbol_de_Trabajo();
                carga_dibujo(base);
            }
            cota_hecha = cota;
            Plataforma_Construye(Plataforma_Variante::Tanteo, poli, intento, cota, 1);
            if (intento == 0) return;
            avanza(10 * k + 3);
            Quiloma_Haz1();
            Volumen_2_MDT(-1, base);
            const Volumen_Totales& t = Volumenes.Totales;
            const Compensacion_Paso c =
                Compensacion_Calcula(t.Volumen_Desmonte, t.Volumen_Terraplen, t.Superficie_Desmonte, t.Superficie_Terraplen,
                                     par.Esponjamiento);
            if (par.Intentos == 1) break;
            const double correccion = Compensacion_Amortigua(c.Correccion, P, N);
            informe = QStringLiteral("COMPENSANDO VOLUMENES PLATAFORMA - Intento Nº ") + QString::number(intento) + u'/' +
                      QString::number(par.Intentos) + QStringLiteral("\r\n") + QStringLiteral("Desmonte  =") +
                      Formato_Num(t.Volumen_Desmonte, 3, 10) + QStringLiteral(" m3 ") + Formato_Num(t.Superficie_Desmonte, 2, 10) +
                      QStringLiteral(" m2\r\n") + QStringLiteral("Terraplen =") + Formato_Num(t.Volumen_Terraplen, 3, 10) +
                      QStringLiteral(" m3 ") + Formato_Num(t.Superficie_Terraplen, 2, 10) + QStringLiteral(" m2\r\n") +
                      QStringLiteral("Difer.    =") + Formato_Num(c.Diferencia, 3, 10) + QStringLiteral(" m3   Esponjamiento = ") +
                      Formato_Num(par.Esponjamiento, 0) + QStringLiteral("%\r\n") +
                      QStringLiteral("Corrección relativa en altura = ") + Formato_Num(z[0] - z1_inicio, 3, 10) +
                      QStringLiteral(" m\r\n") + QStringLiteral("Corrección absoluta en Z      = ") + Formato_Num(z[0], 3, 10) +
                      QStringLiteral(" m\r\n\r\n");
            Doc.Dibujos[Doc.NDibujos].Dibujo_Opciones += QStringLiteral("\r\n\r\n") + informe + QStringLiteral("\r\n") +
                                                         QStringLiteral("Nota: se ha aplicado un esponjamiento del") +
                                                         Numero_Con_Blanco(int64_t(std::llround(par.Esponjamiento))) +
                                                         QStringLiteral("% al terraplén");
            v.Control_Texto(QStringLiteral("Label3"), informe);
            // Back to the starting drawing with the elevations this try was built with; the
            // platform moves only when another try builds it.
            Quiloma_Haz1();
            Doc.Dibujos[base] = copia;
            carga_dibujo(base);
            const bool ultimo = std::fabs(c.Diferencia) < par.Tolerancia || k == par.Intentos;
            if (!ultimo) {
                for (double& v : z) v += correccion;
                cota += correccion;
            }
            const auto& q = W.Poli_Datos[poli];
            for (int32_t i = 1; i <= q.NVertices; ++i) W.PtoZ[q.Vertices[i]] = z[size_t(i - 1)];
            Quiloma_Haz1();
            avanza(10 * k + 8);
            if (ultimo) break;
        }
        // The starting terrain with the last platform set into it.
        Quiloma_Haz1();
        const int32_t iso = dibujos + 1;
        M_Anade_planta(QStringLiteral("Terreno Modificado"), 0);
        Plataforma_En_Terreno(Doc.Dibujo_Actual, copia, poli, iso, cota_hecha);
        {
            // The balanced terrain with its contours and coloured terrain, no slope arrows.
            auto& t = W.Ver_Flags.Terreno;
            t.Curvas_Ver = 1;
            t.Mapa_Pendientes = 0;
            t.MDT_Coloreado = 1;
            t.MDT_Metodo = 2;
            W.MDT_Color_Por_Pol = -1;
            Tri_Color.Recalcular = -1;
            Quiloma_Haz1();
        }
        Arbol_de_Trabajo();
        v.Control_Progreso(QStringLiteral("ProgressBar2"), maximo, maximo);
        Vista_Refresca();
        if (!informe.isEmpty()) MsgBox(informe, msg::Informacion, QStringLiteral("Compensación Volúmenes Plataforma"));
    });
}

} // namespace qlm
