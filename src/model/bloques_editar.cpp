/*
 * Edits, moves and deletes the block instances of the active drawing, and sets the base point and
 * name of a block drawing. An instance is a point whose code starts with "**", so these commands
 * work on the point arrays in W: a click is resolved to the nearest instance, then its code is
 * rewritten or the point is moved or deleted. The base point of a block is entry 0 of the
 * coordinate arrays, which the ordinary points, counted from 1, never use. Renaming a block also
 * rewrites the codes in the other drawings of the table.
 */
#include "model/bloques_editar.h"
#include "work/orden_servicios.h"

#include "view/clic_planta.h"
#include "model/captura_punto.h"
#include "view/sel_elimina.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "view/bloques_codigo.h"
#include "model/bloques_insertar.h"
#include "model/punto_mover.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"

#include <vector>

namespace qlm {

namespace {

// The range test comes first, so any index may be passed, including the values below 1 of a failed
// search.
bool es_instancia(int32_t i) { return i >= 1 && i <= W.NPuntos && std::as_const(W.PtoCod)[i].startsWith(QLatin1String("**")); }

// The block instance nearest to (x, y), only instances being candidates; below 1 when none.
int32_t instancia_cercana(double x, double y) {
    // This flag restricts the search to blocks and stays set after the return; callers that go on
    // to other work set it back to 0.
    Captura.Solo_Bloques = -1;
    QString lista;
    return Pto_Cercano(x, y, lista, 0);
}

bool activo_es_bloque() {
    const int32_t a = Doc.Dibujo_Actual;
    return a >= 1 && a <= Doc.NDibujos && Doc.Dibujos[a].Tipo == tipos::Bloque;
}

// A code that refers to the drawing `viejo` (an instance "**viejo..." or a reference "##viejo")
// rewritten to `nuevo`; unchanged otherwise.
bool renombra_codigo(QString& c, const QString& viejo, const QString& nuevo) {
    for (const char* p : {"**", "##"}) {
        const QString prefijo = QString::fromLatin1(p) + viejo;
        if (!c.startsWith(prefijo)) continue;
        const QString resto = c.mid(prefijo.size());
        // A "##" reference must match the whole name. An instance may go on with "/" or ",", so
        // for the old name PINO the code "**PINO/2" is renamed and "**PINOS" is not.
        if (p[0] == '#' ? !resto.isEmpty() : !(resto.isEmpty() || resto.startsWith(u'/') || resto.startsWith(u','))) continue;
        c = QString::fromLatin1(p) + nuevo + resto;
        return true;
    }
    return false;
}

// Deletes the instance points (their codes emptied) and ends the command. The snapshot comes
// before the codes are emptied, so an undo brings the instances back whole.
void elimina_instancias(const std::vector<int32_t>& lista) {
    // Deletes through the general selection: clears it, fills it with the given points and lets
    // Sel_elimina do the work. The caller must pass valid point indices.
    Deshacer(0);
    Sel_Anula();
    auto& s = Seleccion;
    s.SelPto.Redim(int32_t(lista.size()));
    for (size_t k = 0; k < lista.size(); ++k) {
        W.PtoCod[lista[k]].clear();
        // The selection list counts from 1, the vector from 0.
        s.SelPto[int32_t(k + 1)] = lista[k];
    }
    s.NSelPto = int32_t(lista.size());
    Sel_elimina(1, 0, 0, 0);
    Orden_Servicios().Orden_Termina(0);
    Dibuja();
}

} // namespace

void Bloque_Pto_Cercano(double x, double y) { instancia_cercana(x, y); }

void Insertar_Editar(double x, double y, int16_t& redibuja) {
    // Cleared first, so each early return, including a cancelled dialog, reports that nothing
    // needs redrawing.
    redibuja = 0;
    Guarda_Procedimiento(QStringLiteral("Insertar_Editar"), [&] {
        const int32_t d = instancia_cercana(x, y);
        if (d < 1) {
            MsgBox(QStringLiteral("Debes seleccionar un punto (rojo) que tenga un bloque asociado"), msg::Informacion,
                   QStringLiteral("Editar Bloque:"));
            return;
        }
        const QString titulo = QStringLiteral("Editar Bloques Insertados");
        if (!es_instancia(d)) {
            // Separates two reasons for finding no instance: there is none on an active layer, or
            // the points are switched off. The layer number is checked against 1..NCapas before it
            // is used as an index.
            bool alguno = false;
            for (int32_t i = 1; i <= W.NPuntos && !alguno; ++i) {
                const int16_t c = W.PtoCapa[i];
                alguno = es_instancia(i) && c >= 1 && c <= W.NCapas && W.Capa_Datos[c].Activa == -1;
            }
            if (!alguno) {
                MsgBox(QStringLiteral("No hay bloques insertados"), msg::Exclamacion, titulo);
                return;
            }
            if (W.Ver_Flags.Puntos_Ver() == 0) {
                MsgBox(QStringLiteral("Debes activar el dibujo de los puntos"), msg::Exclamacion, titulo);
                return;
            }
        }
        const QString codigo = W.PtoCod[d];
        QString nombre;
        double giro = 0, escala = 1;
        Bloque_Lee_Codigo(codigo, nombre, giro, escala);
        Dialogo_Propiedades f;
        f.Titulo(titulo + u':');
        // The name is shown but not read back; only scale and rotation are taken from the dialog.
        f.Anade_Campo(campo::Entero, QStringLiteral("Nombre"), nombre);
        f.Anade_Campo(campo::Numero, QStringLiteral("Escalar"), Formato_Num(escala, 2));
        f.Anade_Campo(campo::Numero, QStringLiteral("Rotación"), Formato_Num(giro, 2));
        f.Mostrar();
        if (!f.Aceptado()) return;
        escala = Val_Punto(f.Lee(2));
        // Written this way the test also catches a value that is not a number; zero and negative
        // scales become 1.
        if (!(escala > 0)) escala = 1;
        giro = Val_Punto(f.Lee(3));
        // A remark after "," stays with the instance.
        const qsizetype coma = codigo.indexOf(u',', 1);
        // The code is built anew from name, scale and rotation. For "**PINO/1/0,nota" the part
        // from the comma on, ",nota", is appended unchanged.
        W.PtoCod[d] = QStringLiteral("**") + nombre + Bloque_Cola(escala, giro, true) + (coma >= 0 ? codigo.mid(coma) : QString());
        redibuja = -1;
    });
}

void Pto_cercano_Bloque_Mueve(double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Pto_cercano_Bloque_Mueve"), [&] {
        const int32_t d = instancia_cercana(x, y);
        if (d < 1) {
            MsgBox(QStringLiteral("Debes seleccionar un punto(rojo) que tenga un bloque asociado"), msg::Informacion,
                   QStringLiteral("Mover Bloque:"));
            return;
        }
        if (std::as_const(W.PtoCod)[d].contains(QLatin1String("**"))) {
            // The restriction to blocks is lifted before the move starts, so that Mover_1P does
            // not run under it.
            Captura.Solo_Bloques = 0;
            Pto_Cercano_Oculta();
            Mover_1P(d);
        }
        Captura.Solo_Bloques = 0;
    });
}

void Bloque_Eliminar_Uno(double x, double y) {
    const int32_t d = instancia_cercana(x, y);
    if (d < 1) {
        MsgBox(QStringLiteral("Debes seleccionar un punto (rojo) que tenga un bloque asociado"), msg::Informacion,
               QStringLiteral("Eliminar Bloque:"));
        return;
    }
    // Only a point whose code holds "**" is deleted; for another point the click has no effect
    // beyond resetting the flag.
    if (std::as_const(W.PtoCod)[d].contains(QLatin1String("**"))) elimina_instancias({d});
    Captura.Solo_Bloques = 0;
}

// All instances are collected first and deleted in one call, so a single undo snapshot covers them
// and no index shifts during the search. Without instances no snapshot is taken.
void Bloques_Eliminar() {
    Sel_Anula();
    std::vector<int32_t> lista;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (es_instancia(i)) lista.push_back(i);
    if (!lista.empty()) elimina_instancias(lista);
}

// Takes the clicked place, as settled by Clic_En_Planta, for base point. If that call returns
// false, the old base point stays.
void Bloque_Punto_Base(double x, double y) {
    if (!activo_es_bloque()) {
        MsgBox(QStringLiteral("El dibujo actual no es un Bloque"), msg::Exclamacion, QStringLiteral("Bloque - Punto Base"));
        return;
    }
    QString lista;
    int32_t p = Pto_Cercano(x, y, lista, 0);
    if (!Clic_En_Planta(x, y, p)) return;
    W.PtoX[0] = x;
    W.PtoY[0] = y;
    Dibuja();
}

void Punto_Cero_Bloque(double x, double y) {
    // An upper bound below 0 means the array has no entry 0 to write to.
    if (W.PtoX.Limite_Superior() < 0) return;
    W.PtoX[0] = x;
    W.PtoY[0] = y;
    W.PtoNum[0] = QStringLiteral("Bloque");
    Dibuja();
    Orden_Servicios().Orden_Termina(0);
}

// Edits the name and base point of the active drawing. The name is handled first, then the base
// point, and the redraw comes last, when both are in place.
void Propiedades_Insertar() {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Insertar"), [&] {
        const int32_t a = Doc.Dibujo_Actual;
        if (a < 1 || a > Doc.NDibujos || W.PtoX.Limite_Superior() < 0) return;
        const double bx = W.PtoX[0], by = W.PtoY[0];
        // Looks for the first point lying exactly on the base point, to propose it in the dialog;
        // 0 means that none does.
        int32_t defecto = 0;
        for (int32_t i = 1; i <= W.NPuntos && defecto == 0; ++i)
            if (W.PtoX[i] == bx && W.PtoY[i] == by) defecto = i;
        const QString viejo = Doc.Dibujos[a].Nombre;
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Propiedades Bloque:"));
        f.Anade_Campo(campo::Texto, QStringLiteral("Nombre"), viejo);
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Punto de insección"));
        f.Anade_Campo(campo::Numero, QStringLiteral("Coordenada X"), Formato_Num(bx, 3));
        f.Anade_Campo(campo::Numero, QStringLiteral("Coordenada Y"), Formato_Num(by, 3));
        f.Anade_Campo(campo::Entero, QStringLiteral("Tomar X,Y del punto"), QString::number(defecto));
        f.Mostrar();
        if (!f.Aceptado()) return;
        const QString nuevo = f.Lee(1);
        // An empty name is ignored and the old one kept; an unchanged name skips the walk through
        // the other drawings.
        if (!nuevo.isEmpty() && nuevo != viejo) {
            Doc.Dibujos[a].Nombre = nuevo;
            // The instances in the other drawings follow the new name, so none is orphaned.
            for (int32_t d = 1; d <= Doc.NDibujos; ++d) {
                if (d == a) continue;
                auto& p = Doc.Dibujos[d].Puntos;
                for (int32_t i = 1; i <= p.NPuntos && i <= p.PtoCod.Limite_Superior(); ++i) {
                    QString c = std::as_const(p.PtoCod)[i];
                    // The code is changed in a copy and written back only if it referred to the
                    // old name, so other points are not written to.
                    if (renombra_codigo(c, viejo, nuevo)) p.PtoCod[i] = c;
                }
            }
            // The tree shows the drawings' names, so it is rebuilt after a rename.
            Arbol_de_Trabajo();
        }
        const int32_t k = int32_t(Val_Punto(f.Lee(5)));
        // A valid point number takes precedence over the typed coordinates. If the dialog proposed
        // point 4, typed X and Y count only after that field is set to 0 or another number outside
        // 1..NPuntos.
        if (k >= 1 && k <= W.NPuntos) {
            W.PtoX[0] = W.PtoX[k];
            W.PtoY[0] = W.PtoY[k];
        } else {
            W.PtoX[0] = Val_Punto(f.Lee(3));
            W.PtoY[0] = Val_Punto(f.Lee(4));
        }
        Dibuja();
    });
}

} // namespace qlm
