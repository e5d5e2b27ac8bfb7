/*
 * Replaces a terrain model by a regular one: it samples the active drawing's model at the nodes of
 * a square grid and stores nodes and triangles in the drawing that receives them. Malla takes its
 * cell size from the caller or from malla_dialogo, and the whole grid is computed in a local
 * Malla_Rejilla before any drawing is added. That order matters because W changes its contents
 * when the new drawing becomes active. Nodes count from 1 and triangles from 0, and the copying
 * loops depend on it.
 */
#include "terrain/malla.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/guardas.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "terrain/malla_rejilla.h"
#include "terrain/modelo_tri.h"
#include "terrain/triangulacion_rapida.h"
#include "view/gdi.h"
#include "view/marcas.h"
#include "view/mdt_ordena.h"
#include "view/redibujo_ligero.h"

#include <algorithm>

namespace qlm {

namespace {

const QString& titulo_malla() {
    static const QString t = QStringLiteral("Malla:");
    return t;
}

// Beyond this many nodes the dots drawn while the grid is computed would only fill the screen.
constexpr int32_t Nodos_Con_Punto = 50000;
// A grid beyond this many positions is refused before its tables are made.
constexpr int64_t Posiciones_Maximas = 200'000'000;

// The dialog of the grid mesh: cell size, the new drawing's name and whether to make one. False
// when cancelled or when the cell size is not above 0 (then nothing is written).
bool malla_dialogo(double& celda, QString& nombre, int32_t& nuevo) {
    const QString grupo = QStringLiteral("Quiloma"), sub = QStringLiteral("Malla");
    const double paso = Val_Punto(Ajuste_Lee(grupo, sub, QStringLiteral("Paso"), 5));
    // The dialog has no field for this setting; it is read here only to be written back unchanged.
    const QString rotura = Ajuste_Lee(grupo, sub, QStringLiteral("Rotura"), 0);
    const QString si = Ajuste_Lee(grupo, sub, QStringLiteral("Nuevo"), QStringLiteral("Si"));
    // The proposal, made unique against the plan drawings that follow the one it matches.
    QString propuesta = QStringLiteral("Malla-") + Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
    // Numbers the replacement names. If the drawings after the active one are Malla-Zona and
    // Malla1, and the active one is Zona, the first match changes the proposal to Malla1 and the
    // second to Malla2.
    int32_t cuenta = 0;
    for (int32_t d = 1; d <= Doc.NDibujos; ++d) {
        const Dibujo& r = std::as_const(Doc.Dibujos)[d];
        if (r.Tipo == QLatin1String("PLANTA") && r.Nombre == propuesta)
            propuesta = QStringLiteral("Malla") + QString::number(++cuenta);
    }
    Dialogo_Propiedades f;
    f.Titulo(QStringLiteral("Malla del MDT:"));
    f.Anade_Campo(campo::Numero, QStringLiteral("Tamaño celda (en metros)"), Texto_General(paso));
    f.Anade_Campo(campo::Texto, QStringLiteral("Nombre capa"), propuesta);
    f.Anade_Campo(campo::Casilla, QStringLiteral("Crear dibujo nuevo "), si);
    f.Mostrar();
    if (!f.Aceptado()) return false;
    // Fields are read by number, in the order they were added above, so a new field placed before
    // them would shift these numbers.
    celda = Val_Punto(f.Lee(1));
    nombre = f.Lee(2);
    // The box is filled from the stored Si or No but answers with 1 when ticked.
    nuevo = f.Lee(3) == QLatin1String("1") ? 1 : 0;
    // Written as a negation so that a value that is not a number is refused too. The settings are
    // saved only past this point.
    if (!(celda > 0)) {
        MsgBox(QStringLiteral("El tamaño de celda tiene que ser mayor que 0"), msg::Critico, titulo_malla());
        return false;
    }
    Ajuste_Guarda(grupo, sub, QStringLiteral("Paso"), Texto_General(celda));
    Ajuste_Guarda(grupo, sub, QStringLiteral("Rotura"), rotura);
    Ajuste_Guarda(grupo, sub, QStringLiteral("Nuevo"), nuevo == 1 ? QStringLiteral("Si") : QStringLiteral("No"));
    // The cell size becomes part of the name: Malla-Zona with a cell of 5 ends as Malla-Zona a 5m.
    nombre += QStringLiteral(" a ") + Texto_General(celda) + QStringLiteral("m");
    return true;
}

} // namespace

void Malla(double celda, int16_t& cancela) {
    (void)cancela;
    // True between Inicia and Termina. It lives outside the guarded body so that the last line of
    // the function can still close the progress if the body was cut short.
    bool abierto = false;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Malla  - Error nº "); }, [&] {
        if (!Hay_MDT(titulo_malla())) return;
        Quiloma_Haz1();
        const int32_t origen = Doc.Dibujo_Actual;
        // A full copy of the drawing's entry, taken before a new drawing is added and put back
        // afterwards.
        const Dibujo copia = std::as_const(Doc.Dibujos)[origen];
        double c = celda;
        int32_t nuevo = 1;
        QString nombre = QStringLiteral("Malla");
        // A positive cell size skips the dialog and keeps the defaults above: a new drawing called
        // Malla.
        if (!(c > 0) && !malla_dialogo(c, nombre, nuevo)) return;

        Inicia(QStringLiteral("Calculando Malla cada") + Texto_General(c) + QStringLiteral(" metros"));
        abierto = true;
        Capas_crea(QStringLiteral("Malla"), -1, Color_QB(15), 0, -1, 0, 0, 0);
        const double hora = Hora_Del_Dia();
        W.Ver_Flags.Terreno.MDT_Ver = 1;

        // The nodes and the triangles over them.
        const Modelo_Tri modelo = Modelo_De(W);
        if (Rejilla_Sobre(modelo, c).Total() > Posiciones_Maximas) {
            // The progress is closed before the message, and the flag is lowered so that it isn't
            // closed twice.
            Termina();
            abierto = false;
            MsgBox(QStringLiteral("La malla tendría demasiados puntos: elige una celda mayor"), msg::Critico,
                   titulo_malla());
            return;
        }
        // The nodes come first, since the triangles are then built over those in r.
        Malla_Rejilla r = Malla_Nodos(modelo, c);
        Malla_Triangulos(r);
        const int32_t n = r.Nodos();
        if (n <= Nodos_Con_Punto)
            for (int32_t q = 1; q <= n; ++q) Pto_Circulo_Dibuja(r.X[size_t(q)], r.Y[size_t(q)], Color_QB(15), 4);

        // The drawing that receives the nodes.
        int32_t base = 0;
        // base is added to each node number to get its point index. A new drawing starts empty and
        // keeps 0; in the active drawing the nodes go after the existing points, so the old count
        // is read before the resize.
        if (nuevo == 1) {
            const double referencia = copia.Perfil_Bloque.Valores[1];
            M_Anade_planta(nombre, 0);
            // Puts the source drawing's entry back as it was, and then gives the new one, last in
            // the table, the same reference value.
            Doc.Dibujos[origen] = copia;
            Doc.Dibujos[Doc.NDibujos].Perfil_Bloque.Valores[1] = referencia;
            Ptos_Redim(n);
        } else {
            base = W.NPuntos;
            Ptos_Redim(W.NPuntos + n);
        }
        if (n > 0) {
            Capas_crea(QStringLiteral("Malla"), -1, Color_QB(10), 0, -1, 0, 0, 0);
            // Taken after the resize, so that these views cover the slots of the new nodes.
            auto X = W.PtoX.Datos_Escritura(), Y = W.PtoY.Datos_Escritura(), Z = W.PtoZ.Datos_Escritura();
            auto capa = W.PtoCapa.Datos_Escritura();
            for (int32_t q = 1; q <= n; ++q) {
                X[size_t(base + q)] = r.X[size_t(q)], Y[size_t(base + q)] = r.Y[size_t(q)], Z[size_t(base + q)] = r.Z[size_t(q)];
                capa[size_t(base + q)] = int16_t(W.NCapas);
            }
            const int32_t nt = int32_t(r.Triangulos.size());
            // Zero triangles need their own branch, because the last index would otherwise be -1.
            if (nt == 0) {
                Borra_MDT();
            } else {
                // NTri is the last index and not the count: 8 triangles fill slots 0 to 7 and NTri
                // is 7. In the active drawing these tables take the place of the old model's.
                W.NTri = nt - 1;
                W.Tri1.Redim(nt - 1), W.Tri2.Redim(nt - 1), W.Tri3.Redim(nt - 1);
                auto a = W.Tri1.Datos_Escritura(), b = W.Tri2.Datos_Escritura(), d = W.Tri3.Datos_Escritura();
                for (size_t i = 0; i < size_t(nt); ++i) {
                    const auto& t = r.Triangulos[i];
                    // Node numbers turn into point indices: with 120 earlier points, triangle 1,
                    // 2, 5 is stored as 121, 122, 125.
                    a[i] = t[0] + base, b[i] = t[1] + base, d[i] = t[2] + base;
                }
            }
        }
        MDT_Ordena_X(W.PtoZ, -1);
        Termina();
        abierto = false;
        // Set again because W may now hold the new drawing, while the earlier assignment was made
        // on the source.
        W.Ver_Flags.Terreno.MDT_Ver = 1;
        int32_t segundos = 0;
        Ventana().Etiqueta_XYZ_Pon(3, QStringLiteral("Malla ") + Tiempo_Texto(Hora_Del_Dia(), hora, segundos));
    });
    // Reached with the flag still up only when the body stopped between Inicia and its own
    // Termina.
    if (abierto) Termina();
}

} // namespace qlm
