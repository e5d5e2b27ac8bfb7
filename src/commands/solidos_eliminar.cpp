/*
 * Removes 3D objects from the drawing, either all those on layers that are on or the single one a
 * picked polyline belongs to. Both paths first gather the indices of polylines and points, then
 * hand them to one helper that loads them into the shared selection and runs the delete routine on
 * it, so whatever was selected before is lost. The row table ties command codes to these actions,
 * and the step table handles the click that the armed pick command waits for.
 */
#include "commands/solidos_eliminar.h"

#include "model/captura_punto.h"
#include "commands/despachador.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/ordenes_servicios.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/sel_elimina.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "model/solidos_quita.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/vista_3d.h"
#include "core/codigos_orden.h"

#include <vector>

namespace qlm {

namespace {

// Copies a 0-based vector into a 1-based selection list: {7, 9} puts 7 at 1 and 9 at 2 and leaves
// n at 2. The list is sized first because the loop writes up to the last index; an empty vector
// leaves n at 0.
void lista_sel_quita(int32_t& n, Arreglo<int32_t>& lista, const std::vector<int32_t>& de) {
    lista.Redim(int32_t(de.size()));
    n = 0;
    for (int32_t i : de) lista[++n] = i;
}

// Deletes the polylines (their points stay) and then the points, through the one delete routine
// of the program, which keeps every other reference to points in step.
void borra_quita(const std::vector<int32_t>& polilineas, const std::vector<int32_t>& puntos) {
    auto& s = Seleccion;
    Sel_Anula();
    if (!polilineas.empty()) {
        lista_sel_quita(s.NSelPol, s.SelPol, polilineas);
        int32_t tri = 0;
        int16_t redibuja = 0;
        Sel_elimina(0, 1, 0, tri, redibuja);
    }
    // The polylines just deleted must not stay listed for the second pass, which is for points
    // alone. The indices in `puntos`, gathered before the first pass, still hold because that pass
    // leaves the points in place.
    Sel_Anula();
    lista_sel_quita(s.NSelPto, s.SelPto, puntos);
    Sel_elimina(1, 0, 0, 0);
    // The 3D view's projection no longer matches the points.
    if (En3D_Estado.Activa == -1) En3D_Estado.Proyeccion_Pendiente = -1;
}

} // namespace

void Solidos_Eliminar() {
    Guarda_Procedimiento(QStringLiteral("Solidos_Eliminar"), [] {
        const Objetos_3D o = Objetos_3D_Todos(W);
        Sel_Anula();
        if (o.puntos.empty()) {
            MsgBox(QStringLiteral("No hay Objetos 3D en capas activas"), msg::Ok | msg::Informacion,
                   QStringLiteral("Eliminar todos los Objeto 3D"));
            return;
        }
        const QString texto = QStringLiteral("Se eliminaran  ") + QString::number(o.puntos.size()) +
                              QStringLiteral(" puntos y polilíneas de Objetos 3D");
        if (MsgBox(texto, msg::OkCancelar | msg::Informacion, QStringLiteral("Eliminar todos los Objeto 3D:")) !=
            msg::RespOk)
            return;
        borra_quita(o.polilineas, o.puntos);
        Sel_Anula();
    });
}

void Solidos_Eliminar_Sel(int32_t& pol) {
    Guarda_Procedimiento(QStringLiteral("Solidos_Eliminar_Sel"), [&] {
        Sel_Anula();
        bool hay = false;
        for (int32_t i = 1; i <= W.NPuntos && !hay; ++i) hay = Punto_BIM_Visible(W, i);
        if (!hay) {
            MsgBox(QStringLiteral("No hay Objetos 3D en capas activas"), msg::Ok | msg::Informacion,
                   QStringLiteral("Eliminar un Objeto 3D"));
            return;
        }
        Objeto_3D o;
        {
            // The block ends the life of `proceso` before any message box below is shown.
            Proceso_En_Curso proceso(QStringLiteral("Analizando polilíneas"));
            o = Objeto_3D_Reune(W, pol, Captura.Seg_Punto_1, Captura.Seg_Punto_2);
        }
        // No start face means the pick belongs to no object. This return comes before
        // Orden_Termina, so the command stays armed, and `pol` keeps the picked index.
        if (o.inicio == 0) {
            MsgBox(QStringLiteral("No es un Sólido"), msg::Ok | msg::Informacion, QStringLiteral("Elimiar un Objeto 3D:"));
            return;
        }
        pol = o.inicio;
        borra_quita(o.caras, o.puntos);
        Sel_Anula();
        Orden_Termina(0);
    });
}

namespace {

void arma_quita() {
    int16_t cancela = 0;
    Iniciar(L("POL"), L("Elimina_Un_Solido"), L("Pol"), cancela, 0, L("P1"), QString());
}

} // namespace

void Filas_Solidos_Eliminar(Tabla_Filas& t) {
    // The second code of the pair runs the 3D guard first; for the picked removal the first does.
    t.Codigos({L(Cod::Eliminar_todos_los_objetos_3D)}, [](const QString&) { Solidos_Eliminar(); });
    t.Codigos({L(Cod::Solidos_eliminar_3D)}, Fila_Accion([](const QString&) {
        if (!Vision_3D_Guarda()) return Fila_Fin::Sale;
        Solidos_Eliminar();
        return Fila_Fin::Cierra;
    }));
    t.Codigos({L(Cod::Eliminar_un_objeto_3D)}, Fila_Accion([](const QString&) {
        if (!Vision_3D_Guarda()) return Fila_Fin::Sale;
        arma_quita();
        return Fila_Fin::Cierra;
    }));
    t.Codigos({L(Cod::Solido_quitar)}, [](const QString&) { arma_quita(); });
}

void Pasos_Solidos_Eliminar(Pasos_Tablas& p) {
    p.Cadena.Pon({L("Elimina_Un_Solido")}, [](Paso_Clic&) {
        // A copy, because Solidos_Eliminar_Sel writes the start face back into its argument.
        int32_t pol = Inter.Pol_Pulsada;
        if (pol < 1) return;
        Solidos_Eliminar_Sel(pol);
        // In the 3D view the drag turns the model again.
        if (En3D_Estado.Activa == -1) Vista3D_Mano_Cambia(-1);
        Dibuja(0, 0);
        // After a refusal the command waits for another pick.
        if (Inter.Orden_Actual == u"Elimina_Un_Solido") Pol_Marca_Cercana();
    });
}

} // namespace qlm
