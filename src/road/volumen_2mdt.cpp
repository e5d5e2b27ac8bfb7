// The volume between two terrain models by sections: the cut and fill between the two terrain
// lines of each section drawing of a two-model run, by average end areas, listed in a document.
#include "road/transversales_2mdt.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "kernels/estado_seccion.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "road/secciones_obra.h"
#include "road/superf_dos_pol.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

// Builds the listing as text with CR LF line ends, one row per section in the order given.
// `Distancia` of a section is the distance back to the one before it. An empty list still gives
// the heading and totals of zero.
QString Volumen_2MDT_Listado(const std::vector<Seccion_Medida>& secciones) {
    const QString fin = QStringLiteral("\r\n");
    QString t = QString(27, u' ') + Titulo_Volumen_2MDT + fin + fin +
                QStringLiteral(" Nº   Nombre         Distancia    Sup.Desm.    Sup.Terr.      Vol.Desm.      Vol.Terr.") + fin +
                QStringLiteral("----  ----------     ---------    ---------    ---------      ---------      ---------") + fin;
    double total_a = 0, total_b = 0, a0 = 0, b0 = 0;
    int32_t k = 0;
    for (const Seccion_Medida& s : secciones) {
        ++k;
        double va = 0, vb = 0;
        // Average end areas: with cuts of 4 and 6 and a distance of 20 the volume is (4 + 6) * 20
        // / 2 = 100. The first section has no predecessor, so its volumes stay 0.
        if (k > 1) {
            va = (a0 + s.Desmonte) * s.Distancia / 2;
            vb = (b0 + s.Terraplen) * s.Distancia / 2;
        }
        // The totals add the unrounded volumes, so they may differ in the last decimal from the
        // sum of the printed rows.
        total_a += va;
        total_b += vb;
        a0 = s.Desmonte;
        b0 = s.Terraplen;
        // Names are cut to nine characters and padded to ten, which keeps the number columns
        // aligned.
        t += Formato_Num(k, 0, 4) + QStringLiteral("  ") + s.Nombre.left(9).leftJustified(10) + Formato_Num(s.Distancia, 2, 11) +
             Formato_Num(s.Desmonte, 2, 10) + Formato_Num(s.Terraplen, 2, 10) + Formato_Num(va, 3, 11) + Formato_Num(vb, 3, 11) +
             fin;
    }
    t += QString(61, u' ') + QString(13, u'-') + QString(3, u' ') + QString(12, u'-') + fin;
    t += QStringLiteral("Totales") + QString(49, u' ') + Formato_Num(total_a, 3, 11) + QStringLiteral(" m3") +
         Formato_Num(total_b, 3, 8) + QStringLiteral(" m3") + fin;
    return t;
}

void Volumen_2MDT(int32_t inicio, double, double altura) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Volumen_2MDT- Error nº "); }, [&] {
        // The drawing active at the start, restored after a complete run.
        const int32_t anotado = Doc.Dibujo_Actual;
        Quiloma_Haz();
        std::vector<Seccion_Medida> medidas;
        const int32_t eje = Eje_Secciones();
        Proceso_En_Curso proceso{QStringLiteral("Calculando volumen perfiles transversales")};
        const int32_t n = Arbol_Hasta(Doc);
        int16_t partes = 100;
        // At least 1, so a small number of drawings cannot give a step of 0.
        const int32_t paso = std::max(1, Progreso_Paso(n, partes, 0));
        {
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            // `inicio` is the last drawing to pass over: 5 starts at drawing 6, while 0 or a
            // negative value starts at 1.
            for (int32_t i = std::max(inicio, 0) + 1; i <= n; ++i) {
                // An abort leaves the last section measured active, and no listing.
                if (Paso_Con_Pausa(QStringLiteral("Calculando volumen perfiles transversales"), i, paso, n)) return;
                if (!Es_Seccion_Del_Eje(Doc.Dibujos[i], eje)) continue;
                Doc.Dibujo_Actual = i;
                int16_t q = -1;
                Quiloma_Lee1(q);
                double a = 0, b = 0;
                Superf_dos_Pol0(1, 2, 1.5 * altura, a, b);
                Limpia_Textos();
                W.Ver_Flags.Textos_Ver() = 1;
                Quiloma_Haz();
                const double d_pk = medidas.empty() ? 0 : std::fabs(Doc.Dibujos[i].Perfil_Bloque.Valores[0] -
                                                                      Doc.Dibujos[i - 1].Perfil_Bloque.Valores[0]);
                medidas.push_back({Doc.Dibujos[i].Nombre, d_pk, a, b});
                auto& pb = Doc.Dibujos[i].Perfil_Bloque;
                pb.Marca = Estado_Seccion_Medida;
                // The cut goes to slot 4 and the fill to slot 3, rounded through text: 12.34567 is
                // kept as 12.346. The listing works with the unrounded areas in `medidas`.
                pb.Valores[4] = Val_Punto(Formato_Num(a, 3));
                pb.Valores[3] = Val_Punto(Formato_Num(b, 3));
            }
        }
        const QString listado = Volumen_2MDT_Listado(medidas);
        // The listing also goes with the drawing active now: the last section measured.
        if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Arbol_Hasta(Doc))
            Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Marca = listado;
        // The starting drawing is loaded and redrawn before the listing document is created, and
        // only after the block above has released the batch flag.
        Doc.Dibujo_Actual = anotado;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Dibuja(0, 0);
        QString nombre;
        M_crea_Otro(listado, nombre);
    });
}

} // namespace qlm
