/*
 * Puts block instances into the active drawing, an instance being a point whose code is "**", the
 * block's name and a tail of scale and turn. Bloque_Inserta and Bloque_Importa build that code
 * from a dialog and leave it pending in Bloques_Insercion. Bloque_Insercion_Empieza reads scale
 * and turn back from it and starts the "InsertaBloque" order. Bloque_Insercion_Muestra then paints
 * the block at the cursor, and Formatos_Punto_Crea makes the point, so the pending code must stay
 * unchanged until the click. Bloque_Referencia_Orden stands apart and leaves a drawing's name in
 * W.PtoCod[0].
 */
#include "model/bloques_insertar.h"
#include "work/orden_servicios.h"

#include "view/clic_planta.h"
#include "model/captura_punto.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/fichero_anadir.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "core/registros.h"
#include "model/arbol_trabajo.h"
#include "view/bloques_codigo.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "model/clo_visor.h"
#include "work/ventana.h"
#include "view/marcas.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "work/vista.h"

#include <cmath>
#include <QPointF>

namespace qlm {

namespace {

const QString G_Bloques = QStringLiteral("Quiloma");
const QString S_Bloques = QStringLiteral("Bloques");

QString numero_cola(double v, bool enteros) {
    return enteros && v == std::floor(v) ? Formato_Num(v, 0) : Formato_Num(v, 2);
}

// A stored setting that does not read as a finite number gives way to the default, so the dialogs
// start from a usable value.
double ajuste_numero(const QString& clave, double defecto) {
    const double v = Val_Punto(Ajuste_Lee(G_Bloques, S_Bloques, clave, defecto));
    return std::isfinite(v) ? v : defecto;
}

// The range is tested before the array is touched, so 0 or a number past the last drawing is
// simply not a block.
bool es_bloque(int32_t d) { return d >= 1 && d <= Doc.NDibujos && Doc.Dibujos[d].Tipo == tipos::Bloque; }

// The index of the first block drawing named exactly `nombre`, 0 when none.
int32_t bloque_llamado(const QString& nombre) {
    for (int32_t d = 1; d <= Doc.NDibujos; ++d)
        if (es_bloque(d) && Doc.Dibujos[d].Nombre == nombre) return d;
    return 0;
}

// The dialog of command "9251": the code of the block chosen, or "" when nothing is to be placed.
QString propiedades_bloque() {
    // Each early return below leaves only the lambda; `codigo` is then still empty, which is what
    // tells Bloque_Inserta to stop.
    QString codigo;
    Guarda_Procedimiento(QStringLiteral("Propiedades_Bloque"), [&] {
        if (es_bloque(Doc.Dibujo_Actual)) {
            MsgBox(QStringLiteral("No puedes insertar un bloque dentro de otro"), msg::Exclamacion,
                   QStringLiteral("Propiedades Bloque"));
            return;
        }
        const QString usado = Ajuste_Lee(G_Bloques, S_Bloques, QStringLiteral("usado"), QString());
        double escala = 1, giro = 0;
        QStringList nombres;
        for (int32_t d = 1; d <= Doc.NDibujos; ++d)
            if (es_bloque(d)) nombres << Doc.Dibujos[d].Nombre;
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Insertar Bloque:"));
        const int lista = f.Anade_Campo(campo::Lista, QStringLiteral("Bloques existentes"));
        for (const QString& n : nombres) f.Anade_Elemento(lista, n);
        // indexOf counts from 0 and gives -1 when the name is absent, while the list counts from
        // 1: a name found at index 2 selects entry 3, and a missing one gives 0, no selection.
        const int usado_en = int(nombres.indexOf(usado)) + 1;
        // The remembered scale and turn belong to the last block used, so they come back only
        // while that block is still in the list; otherwise the dialog starts at 1 and 0.
        if (usado_en > 0) {
            f.Selecciona(lista, usado_en);
            escala = ajuste_numero(QStringLiteral("escala"), 1);
            giro = ajuste_numero(QStringLiteral("giro"), 0);
        }
        f.Anade_Campo(campo::Numero, QStringLiteral("Escalar"), Formato_Num(escala, 2));
        f.Anade_Campo(campo::Numero, QStringLiteral("Girar"), Formato_Num(giro, 2));
        if (nombres.isEmpty()) {
            MsgBox(QStringLiteral("No hay bloques en el dibujo actual"), msg::Informacion, QStringLiteral("Inserar Bloques"));
            return;
        }
        f.Mostrar();
        if (!f.Aceptado()) return;
        const int elegido = int(Val_Punto(f.Lee(lista)));
        // No block chosen: nothing to place.
        if (elegido < 1 || elegido > nombres.size()) return;
        const QString nombre = nombres[elegido - 1];
        // Fields are read by the order they were added: the list, then the scale as 2 and the turn
        // as 3. A field added before them shifts these numbers.
        escala = Val_Punto(f.Lee(2));
        giro = Val_Punto(f.Lee(3));
        codigo = QStringLiteral("**") + nombre + Bloque_Cola(escala, giro);
        Ajuste_Guarda(G_Bloques, S_Bloques, QStringLiteral("usado"), nombre);
        Ajuste_Guarda(G_Bloques, S_Bloques, QStringLiteral("escala"), escala);
        Ajuste_Guarda(G_Bloques, S_Bloques, QStringLiteral("giro"), giro);
    });
    return codigo;
}

} // namespace

// With `enteros`, scale 2 and turn 0 give "/2", and scale 2 and turn 50 give "/2/50". Scale 1 and
// turn 50 give "//50", or "/1/50" with `uno`, so the turn stays behind the second slash. Scale 1
// and turn 0 give an empty tail.
QString Bloque_Cola(double escala, double giro, bool uno, bool enteros) {
    QString c;
    if (escala != 1) c = u'/' + numero_cola(escala, enteros);
    if (giro != 0) {
        if (escala == 1) c = uno ? QStringLiteral("/1") : QStringLiteral("/");
        c += u'/' + numero_cola(giro, enteros);
    }
    return c;
}

// The caller sets Bloque_Codigo_Pendiente first, since the preview's turn and scale are read from
// it here.
void Bloque_Insercion_Empieza(int32_t dibujo, const QString& paso1) {
    auto& b = Bloques_Insercion;
    W.Ver_Bloques = 1;
    Dibuja();
    // The copy is taken after the redraw with blocks switched on; Bloque_Insercion_Muestra calls
    // Vista_Restaura before each painting, so the copy must not hold a preview.
    Vista_Copia();
    QString nombre;
    Bloque_Lee_Codigo(b.Bloque_Codigo_Pendiente, nombre, b.Muestra_Giro, b.Muestra_Escala);
    b.Muestra_Dibujo = dibujo;
    if (dibujo >= 1 && dibujo <= Doc.NDibujos) Dibujo_Carga_Aux(Doc.Dibujos[dibujo], 0, 0);
    int16_t cancela = 0;
    Orden_Servicios().Iniciar(QString(), QStringLiteral("InsertaBloque"), QStringLiteral("Pun"), cancela, 0, paso1, QString());
}

void Bloque_Inserta() {
    const QString codigo = propiedades_bloque();
    if (codigo.isEmpty()) return;
    auto& b = Bloques_Insercion;
    b.Bloque_Codigo_Pendiente = codigo;
    QString nombre;
    double giro = 0, escala = 1;
    // Only the name is needed here, to find the drawing; the turn and scale are read again when
    // the placing starts.
    Bloque_Lee_Codigo(codigo, nombre, giro, escala);
    Bloque_Insercion_Empieza(Dibujo_Busca_Nombre(nombre), QStringLiteral("1P"));
}

void Bloque_Importa(int16_t alzado) {
    Guarda_Procedimiento(QStringLiteral("Bloque_Importa"), [&] {
        const QString lado = alzado == -1 ? QStringLiteral("Alzado") : QStringLiteral("Planta");
        QString ruta;
        Clo_Visor(QStringLiteral("Bloques/En ") + lado, 0, QStringLiteral("Bloques en ") + lado,
                  QStringLiteral("Elige tu Bloque"), ruta, 0);
        if (ruta.isEmpty()) return;
        const QString elegido = Fichero_Nombre_Base(ruta);

        // The dialog of the library blocks.
        double escala = ajuste_numero(QStringLiteral("escala0"), 1), giro = ajuste_numero(QStringLiteral("giro0"), 0);
        // A return inside the dialog's lambda does not leave the outer one, so this flag carries
        // the acceptance out to the check after it.
        bool aceptado = false;
        Guarda_Procedimiento(QStringLiteral("Propiedades_Bloque_Importar"), [&] {
            Dialogo_Propiedades f;
            f.Titulo(QStringLiteral("Importar Bloques en ") + lado + u':');
            f.Anade_Campo(campo::Texto, QStringLiteral("Bloque elegido"), elegido);
            f.Anade_Campo(campo::Numero, QStringLiteral("Escalar"), Formato_Num(escala, 2));
            f.Anade_Campo(campo::Numero, QStringLiteral("Girar"), Formato_Num(giro, 2));
            f.Mostrar();
            if (!f.Aceptado()) return;
            escala = Val_Punto(f.Lee(2));
            // A scale of 0 becomes 1 before it is saved, and the tail then leaves the scale out.
            if (escala == 0) escala = 1;
            giro = Val_Punto(f.Lee(3));
            Ajuste_Guarda(G_Bloques, S_Bloques, QStringLiteral("escala0"), escala);
            Ajuste_Guarda(G_Bloques, S_Bloques, QStringLiteral("giro0"), giro);
            aceptado = true;
        });
        if (!aceptado) return;

        // A block already in the work under the file's base name is used as it stands, and the
        // file is not read again.
        int32_t bloque = bloque_llamado(elegido);
        if (bloque == 0) {
            Quiloma_Haz();
            const int32_t antes = Doc.NDibujos;
            QString r = ruta;
            Anade_Quiloma_S(r);
            Arbol_de_Trabajo();
            // A file that gave no drawing gives no block.
            if (Doc.NDibujos <= antes) return;
            // The appended drawing is the last one, which holds because the count has just been
            // seen to grow.
            bloque = Doc.NDibujos;
        }
        // The name comes from the drawing itself, not from the file chosen, so the code matches
        // what the work holds.
        Bloques_Insercion.Bloque_Codigo_Pendiente =
            QStringLiteral("**") + Doc.Dibujos[bloque].Nombre + Bloque_Cola(escala, giro);
        Bloque_Insercion_Empieza(bloque, QString());
    });
}

void Bloque_Insercion_Muestra(double x, double y) {
    const auto& b = Bloques_Insercion;
    const int32_t d = b.Muestra_Dibujo;
    // The drawing number was kept when the placing began, so it is checked again on each call; the
    // active drawing is not previewed inside itself.
    if (d < 1 || d > Doc.NDibujos || d == Doc.Dibujo_Actual) return;
    Dibujo_Carga_Aux(Doc.Dibujos[d], 0, 0);
    const auto& p = Sesion.Dibujo_Aux.Puntos;
    const QPointF origen = Punto_Base(p);
    const double bx = origen.x(), by = origen.y();
    Vista_Restaura();
    // The offset carries the base point to the cursor: with the base at (10, 5) and the cursor at
    // (110, 45) the block is shifted by (100, 40).
    Pintores.Desplaza_X = x - bx;
    Pintores.Desplaza_Y = y - by;
    Bloques_Estado.Bloque_Giro = b.Muestra_Giro;
    Bloques_Estado.Bloque_Escala = b.Muestra_Escala;
    const int16_t capa = W.CapaActual;
    // A current layer outside the table paints with color 0 instead of reading past its end.
    const int32_t color = capa >= 1 && capa <= W.Capa_Datos.Limite_Superior() ? W.Capa_Datos[capa].Color : 0;
    Bloq_pinta(Pic_Dibujo(), bx, by, color, b.Bloque_Codigo_Pendiente.startsWith(QLatin1String("***")) ? -1 : 0);
    // Offset, turn and scale are state shared with the other painting code, so they go back to
    // neutral once the preview is painted; left set, they would carry over into later drawing.
    Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
    Bloques_Estado = Bloques_Estado_Datos{};
    Ventana().Dibujo_Refresca();
}

void Formatos_Punto_Crea(double x, double y) {
    // The nearest point is looked for even with the point snap off.
    const int16_t cercano = Captura.Cercano_Activo;
    // The snap setting is forced on for this one search and put back at once, before the return
    // below can leave the method.
    Captura.Cercano_Activo = -1;
    QString lista;
    int32_t p = Pto_Cercano(x, y, lista, 0);
    Captura.Cercano_Activo = cercano;
    // A refused click makes no point and does not end the order here.
    if (!Clic_En_Planta(x, y, p)) return;
    // The layer is set before the point is made, because Punto_crea is given W.CapaActual on the
    // next line.
    Capa_Propiedad_Pon(QStringLiteral("Formatos"), Color_QB(8), 0, -1, 0);
    Punto_crea(QString(), x, y, 0, Bloques_Insercion.Bloque_Codigo_Pendiente, W.CapaActual);
    Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
    Dibuja();
    Orden_Servicios().Orden_Termina(0);
    Arbol_de_Trabajo();
}

// The returns inside the lambda do not skip the lines after it: with fewer than two drawings, a
// cancelled dialog or no choice, `nombre` is empty and the reference is cleared.
void Bloque_Referencia_Orden() {
    QString nombre;
    Guarda_Procedimiento(QStringLiteral("Inserta Bloque referencia  "), [&] {
        if (Doc.NDibujos < 2) {
            MsgBox(QStringLiteral("Sólo hay un dibujo "), msg::Informacion, QStringLiteral("Insertar dibujo como bloque"));
            return;
        }
        QStringList nombres;
        // Only plan drawings other than the active one are offered, so a list position is an index
        // into `nombres` plus 1, not a drawing number.
        for (int32_t d = 1; d <= Doc.NDibujos; ++d)
            if (d != Doc.Dibujo_Actual && Doc.Dibujos[d].Tipo == tipos::Planta) nombres << Doc.Dibujos[d].Nombre;
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Insertar referencia a dibujo como bloque:"));
        const int lista = f.Anade_Campo(campo::Lista, QStringLiteral("Dibujos existentes"));
        for (const QString& n : nombres) f.Anade_Elemento(lista, n);
        f.Mostrar();
        if (!f.Aceptado()) return;
        const int k = int(Val_Punto(f.Lee(lista)));
        if (k >= 1 && k <= nombres.size()) nombre = nombres[k - 1];
    });
    // Slot 0 must exist before it is written: an array without elements is first sized to the
    // points in use, or to that one slot when there are none.
    if (W.PtoCod.Limite_Superior() < 0) Puntos_Redim_Preserve(std::max(0, W.NPuntos));
    W.PtoCod[0] = nombre;
    Codigo_Actual_Pon(QString());
    Ventana().Dibujo_Refresca();
}


} // namespace qlm
