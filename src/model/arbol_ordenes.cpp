/*
 * Turns mouse, keyboard and menu events of the work tree into operations on the drawings table. A
 * click records the node's key and index in Arbol_Estado and switches drawing through M_Dibujo;
 * the menu commands later read that key, mostly to refuse folders, and then act on the active
 * drawing. The working arrays hold the active drawing, so operations that rebuild the table call
 * Quiloma_Haz first, settle the active index next, and reload with Quiloma_Lee1 before the tree is
 * rebuilt. Dibujo_Elimina is the exception: it changes only the table and leaves the reload to its
 * caller.
 */
#include "model/arbol_ordenes.h"
#include "work/orden_servicios.h"

#include "work/dibujos_obra.h"
#include "model/eliminar_dibujo.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/exportar_dibujo.h"
#include "work/fichero_estado.h"
#include "work/importar_dibujos.h"
#include "work/nuevo_trabajo.h"
#include "work/proceso.h"
#include "model/arbol_navega.h"
#include "model/arbol_trabajo.h"
#include "platform/cede.h"
#include "platform/cp1252.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

#include <algorithm>

namespace qlm {

namespace {

// The seven group keys that name a whole folder (the axis and sheet-format groups are not among
// them: the commands that refuse a folder let those through).
bool es_carpeta(const QString& clave) {
    // The whole key is compared: "PER" is a folder here, while "PER1", the form Perfiles_Elimina
    // builds for axis 1, is not.
    static const QStringList carpetas = {QStringLiteral("PTL"), QStringLiteral("LON"), QStringLiteral("SEC"),
                                         QStringLiteral("PER"), QStringLiteral("PLN"), QStringLiteral("OTR"),
                                         QStringLiteral("BLQ")};
    return carpetas.contains(clave);
}

bool en_3d() { return En3D_Estado.Activa == -1; }

int16_t desempaqueta() {
    int16_t q = 0;
    return Quiloma_Lee1(q);
}

// The active index after a change of the table: within 1..n, and never the hidden DATOS1 drawing.
void activo_valido() {
    // The range is corrected before the kind is read, since the kind is looked up with the active
    // index. With 3 drawings and index 5 the index becomes 1, and then 2 if drawing 1 is the
    // hidden one. A work holding the hidden drawing alone keeps 1.
    if (Doc.Dibujo_Actual > Doc.NDibujos || Doc.Dibujo_Actual < 1) Doc.Dibujo_Actual = 1;
    if (Doc.NDibujos >= 1 && Doc.Dibujos[Doc.Dibujo_Actual].Tipo == tipos::Datos1 && Doc.NDibujos >= 2)
        Doc.Dibujo_Actual = 2;
}

bool solo_datos1() { return Doc.NDibujos == 1 && Doc.Dibujos[1].Tipo == tipos::Datos1; }

} // namespace

// Builds the full menu, then hides or relabels entries according to the arguments. It reads no
// global state, so the caller must pass fresh values each time the menu opens.
std::vector<Arbol_Menu_Entrada> Arbol_Menu_Compone(int ticados, bool casillas, const QString& seleccionado,
                                                   const QString& tipo_activo) {
    const QString crea = QStringLiteral("mn_arb_crea"), importa = QStringLiteral("mn_arb_importar");
    std::vector<Arbol_Menu_Entrada> m = {
        {QStringLiteral("mn_arb_renombrar"), QStringLiteral("Renombrar"), QString()},
        {QStringLiteral("mn_arb_Carpeta"), QStringLiteral("Cambiar de carpeta"), QString()},
        {QStringLiteral("mn_arb_duplicar"), QStringLiteral("Duplicar"), QString()},
        {crea, QStringLiteral("Crear"), QString()},
        {QStringLiteral("mn_arb_c_Planta"), QStringLiteral("Planta"), crea},
        {QStringLiteral("mn_arb_c_Long"), QStringLiteral("Longitudinal"), crea},
        {QStringLiteral("mn_arb_c_secc"), QStringLiteral("Seccion Tipo"), crea},
        {QStringLiteral("mn_arb_c_Perfil"), QStringLiteral("Perfil"), crea},
        {QStringLiteral("mn_arb_c_Plano"), QStringLiteral("Plano"), crea},
        {QStringLiteral("mn_arb_c_Bloque"), QStringLiteral("Bloque"), crea},
        {QStringLiteral("mn_arb_c_documet"), QStringLiteral("Documento"), crea},
        {QStringLiteral("mn_arb_2"), QStringLiteral("-"), QString()},
        {QStringLiteral("mn_arb_Editor"), QStringLiteral("Editor General de Dibujos"), QString()},
        {QStringLiteral("mn_arb_2l"), QStringLiteral("-"), QString()},
        {QStringLiteral("mn_arb_importar_SecTipo"), QStringLiteral("Importar Sección Tipo desde Galería"), QString()},
        {importa, QStringLiteral("Importar Dibujo de Quiloma (*.Top)"), QString()},
        {QStringLiteral("mn_arb_importar_1D"), QStringLiteral("Un Dibujo"), importa},
        {QStringLiteral("mn_arb_importar_1C"), QStringLiteral("Carpeta de Dibujos"), importa},
        {QStringLiteral("mn_arb_importar_T"), QStringLiteral("Todo - Dibujos y Documentos"), importa},
        {QStringLiteral("mn_arb_21"), QStringLiteral("-"), QString()},
        {QStringLiteral("mn_Exportar"), QStringLiteral("Exportar un Dibujo Quiloma"), QString()},
        {QStringLiteral("mn_arb_2l1"), QStringLiteral("-"), QString()},
        {QStringLiteral("mn_arb_Eliminar"), QStringLiteral("Eliminar "), QString()},
    };
    // Finds an entry by its exact name and returns a reference into m, so m must not grow while
    // such a reference is in use. A name that is not in the table yields the last entry, the
    // deletion one, and a misspelt name would therefore alter that.
    auto entrada = [&m](const char* nombre) -> Arbol_Menu_Entrada& {
        for (Arbol_Menu_Entrada& e : m)
            if (e.Nombre == QLatin1String(nombre)) return e;
        return m.back();
    };
    // Of the two submenus only the parent entries are hidden; their sub-entries keep their own
    // Visible value.
    if (ticados > 0 || casillas) {
        // Only deletion is offered while drawings are being ticked.
        for (const char* n : {"mn_arb_duplicar", "mn_arb_renombrar", "mn_arb_Carpeta", "mn_arb_crea", "mn_arb_importar",
                              "mn_Exportar", "mn_arb_importar_SecTipo", "mn_arb_Editor"})
            entrada(n).Visible = false;
        for (Arbol_Menu_Entrada& e : m)
            if (e.Texto == u"-") e.Visible = false;
    }
    Arbol_Menu_Entrada& eliminar = entrada("mn_arb_Eliminar");
    // The tick count is tested before the check box state, so 3 ticks give "Eliminar 3 dibujos
    // selecionados" whether or not the boxes are shown. The last branch is reached only without
    // ticks and boxes, which is the case in which the entries it relabels are still visible.
    if (ticados == 1) {
        eliminar.Texto = QStringLiteral("Eliminar 1 dibujo selecionado");
    } else if (ticados > 1) {
        eliminar.Texto = QStringLiteral("Eliminar ") + QString::number(ticados) + QStringLiteral(" dibujos selecionados");
    } else if (casillas) {
        eliminar.Texto = QStringLiteral("Selecciona los Dibujos a eliminar");
    } else {
        eliminar.Texto = QStringLiteral("Eliminar Dibujos -> Activar casillas ");
        entrada("mn_arb_crea").Texto = QStringLiteral("Crear un dibujo vacio de... ");
        entrada("mn_arb_renombrar").Texto = QStringLiteral("Renombrar <") + seleccionado + u'>';
        entrada("mn_arb_Carpeta").Texto = QStringLiteral("Cambiar de Carpeta <") + seleccionado + u'>';
        entrada("mn_arb_duplicar").Texto = QStringLiteral("Duplicar  <") + seleccionado + u'>';
        // The export text follows the kind of the active drawing, not the selected node, because
        // the export works on the active drawing.
        entrada("mn_Exportar").Texto = tipo_activo == tipos::Seccion
                                           ? QStringLiteral("Exportar Sección Tipo a la Galeria")
                                           : QStringLiteral("Exportar dibujo a fichero (*.Top)");
    }
    return m;
}

void Arbol_Orden() { Orden_Servicios().Ejecuta_Orden(QString(Cod::Cerrar_3D)); }

void TreeView1_MouseDown(int Button, int Shift, double X, double Y) {
    Guarda_Procedimiento(QStringLiteral("TreeView1_MouseDownn"), [&] {
        if (en_3d()) return;
        // The right button opens the menu on the press, by handing the event to the release
        // handler.
        if (Button == 2) TreeView1_MouseUp(Button, Shift, X, Y);
    });
}

void TreeView1_MouseUp(int Button, int, double X, double Y) {
    Guarda_Procedimiento(QStringLiteral("TreeView1_MouseUp"), [&] {
        if (en_3d() || Button != 2) return;
        const Arbol_Modelo& m = Arbol_Estado.Modelo;
        // The selected key may match no node, in which case the menu gets an empty name. The kind
        // is likewise empty when the active index lies outside the table.
        const Arbol_Nodo* sel = m.Busca(m.Seleccion);
        const QString tipo = Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Arbol_Hasta(Doc)
                                 ? Doc.Dibujos[Doc.Dibujo_Actual].Tipo
                                 : QString();
        Arbol_Estado.Menu = Arbol_Menu_Compone(int(Arbol_Marcados().size()), Arbol_Estado.Casillas != 0,
                                               sel ? sel->Texto : QString(), tipo);
        Ventana().Arbol_Menu_Muestra(X, Y);
    });
}

void TreeView1_MouseMove(int, int, double, double) { Ventana().Arbol_Foco(); }

// Records the selection only. The drawing is not opened and Arbol_Clave, which the menu commands
// use, keeps the last clicked node.
void Arbol_Seleccion_Pon(const QString& clave) { Arbol_Estado.Modelo.Seleccion = clave; }

void TreeView1_NodeClick(const QString& clave) {
    // The step is captured by reference and the procedure name is built by a function, so a name
    // asked for after a failure tells how far the click had got.
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("TreeView1_NodeClick en ") + paso; }, [&] {
        if (en_3d()) Arbol_Orden();
        paso = QStringLiteral("2");
        Arbol_Estado.Arbol_Clave = clave;
        Arbol_Estado.Arbol_Indice = Arbol_Indice_De(clave);
        Arbol_Seleccion_Pon(clave);
        paso = QStringLiteral("3");
        // A positive index stands for a drawing. M_Dibujo is skipped for the drawing already
        // active, which spares packing it and resetting its undo ring.
        if (Arbol_Estado.Arbol_Indice > 0 && Arbol_Estado.Arbol_Indice != Doc.Dibujo_Actual)
            M_Dibujo(QStringLiteral("D"), Arbol_Estado.Arbol_Indice);
        else if (Arbol_Estado.Arbol_Indice > 0 && Arbol_Estado.Arbol_Indice <= Arbol_Hasta(Doc) &&
                 Doc.Dibujos[Arbol_Estado.Arbol_Indice].Tipo == tipos::Otros)
            Ventana().Documento_Muestra();   // the active document is shown, whatever was on screen
        paso = QStringLiteral("4");
        // The labels are read from Doc after the switch, so they describe the drawing that is
        // really active, also when a folder was clicked and nothing changed.
        if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Arbol_Hasta(Doc)) {
            Arbol_Modelo& m = Arbol_Estado.Modelo;
            const Dibujo& d = Doc.Dibujos[Doc.Dibujo_Actual];
            m.labArbol = d.Tipo + QStringLiteral(" - ");
            m.labClase = d.Nombre;
            m.labD = Arbol_Posicion_Texto(Doc, Doc.Dibujo_Actual);
            Ventana().Arbol_Etiquetas();
        }
        paso = QStringLiteral("5");
        Salta_Fallo([] { Ventana().Arbol_Foco(); });
    });
}

void TreeView1_KeyDown(int KeyCode, int) {
    Guarda_Procedimiento(QStringLiteral("TreeView1_KeyDown"), [&] {
        if (en_3d()) Arbol_Orden();
        // The key is copied because TreeView1_NodeClick writes the selection itself.
        const QString clave = Arbol_Estado.Modelo.Seleccion;
        if (clave.isEmpty()) return;
        // The key acts on the selected node as if it had been clicked first. This sets Arbol_Clave
        // and Arbol_Indice, which the deletion below reads; without it an arrow-key selection
        // would delete the node clicked earlier.
        TreeView1_NodeClick(clave);
        if (KeyCode == 46 || KeyCode == 48) {
            Arbol_Modelo& m = Arbol_Estado.Modelo;
            const Arbol_Nodo* nodo = m.Busca(Arbol_Estado.Arbol_Clave);
            // A node without a parent is a folder at the top level, and its deletion is confirmed
            // here with the number of its children. Any other node goes to Eliminar_Dibujo with no
            // question asked at this point.
            if (nodo && nodo->Padre.isEmpty()) {
                const int n = int(m.Hijos(nodo->Clave).size());
                if (MsgBox(QStringLiteral("¿Quieres borrar la carpeta con ") + QString::number(n) +
                               QStringLiteral(" Dibujos?"),
                           msg::SiNo | msg::Pregunta, QStringLiteral("Borrar Dibujos")) != msg::RespSi)
                    return;
            }
            Eliminar_Dibujo(Arbol_Estado.Arbol_Clave, Arbol_Estado.Arbol_Indice, 0, 0);
        } else if (KeyCode == 113) {
            Vista_Refresca();
        }
        Salta_Fallo([] { Ventana().Arbol_Foco(); });
    });
}

void Arbol_Menu_Elige(const QString& nombre) {
    const QString& clave = Arbol_Estado.Arbol_Clave;
    // Both entries open the same dialog, which holds the name and the folder together.
    if (nombre == u"mn_arb_renombrar" || nombre == u"mn_arb_Carpeta") Arb_CambiarNombre(clave);
    else if (nombre == u"mn_arb_duplicar") Arb_Duplicar(clave);
    else if (nombre == u"mn_arb_c_Planta") Anade_Planta();
    else if (nombre == u"mn_arb_c_Long") Anade_Longitudinal();
    else if (nombre == u"mn_arb_c_secc") Anade_Seccion();
    else if (nombre == u"mn_arb_c_Perfil") Anade_Perfil();
    else if (nombre == u"mn_arb_c_Plano") Anade_Planos();
    else if (nombre == u"mn_arb_c_Bloque") Anade_Bloques();
    else if (nombre == u"mn_arb_c_documet") Anade_Otros();
    else if (nombre == u"mn_arb_Editor") Orden_Servicios().Ejecuta_Orden(QString(Cod::Lista_de_dibujos));
    else if (nombre == u"mn_arb_importar_SecTipo") Orden_Servicios().Ejecuta_Orden(QString(Cod::Anadir_seccion_tipo));
    else if (nombre == u"mn_arb_importar_1D") Importar_Dibujos(QStringLiteral("D"));
    else if (nombre == u"mn_arb_importar_1C") Importar_Dibujos(QStringLiteral("C"));
    else if (nombre == u"mn_arb_importar_T") Importar_Dibujos(QStringLiteral("T"));
    else if (nombre == u"mn_Exportar") Arb_Exportar(clave);
    else if (nombre == u"mn_arb_Eliminar")
        Guarda_Procedimiento(QStringLiteral("mn_arb_Eliminar_click"), [] {
            // Deletion takes two choices of the same entry: the first only shows the check boxes,
            // the second deletes what has been ticked.
            if (Arbol_Estado.Casillas == 0) Arbol_Casillas_Pon(true);
            else Dibujos_Elimina_Seleccion();
        });
}

// The key serves only to refuse folders and an empty selection; the drawing duplicated is the
// active one. The copy is appended by Crear, which leaves it active, and is then filled in.
void Arb_Duplicar(const QString& Clave) {
    Guarda_Procedimiento(QStringLiteral("Arb_Duplicar"), [&] {
        if (Clave.isEmpty() || es_carpeta(Clave)) {
            MsgBox(QStringLiteral("No se puede duplicar una carpeta, seleciona un dibujo"), msg::Informacion,
                   QStringLiteral("Arbol de dibujos:"));
            return;
        }
        if (Doc.NDibujos == 1) Doc.Dibujos[1].Tipo = tipos::Planta;
        const int32_t origen = Doc.Dibujo_Actual;
        if (origen < 1 || origen > Arbol_Hasta(Doc)) return;
        // Held by value, because Crear changes the table and a reference to the record might not
        // survive that.
        const Dibujo original = Doc.Dibujos[origen];
        if (original.Nombre.isEmpty()) return;
        Quiloma_Haz();
        Crear(QString(), QString());
        // Without this test the lines below would write the copy over the original drawing.
        if (Doc.Dibujo_Actual == origen) return;   // nothing was appended
        Dibujo& copia = Doc.Dibujos[Doc.Dibujo_Actual];
        // This assignment replaces the whole record, so the name, kind, profile block and options
        // have to be set after it.
        copia = Sesion.Dibujo_Copia;
        copia.Nombre = original.Nombre + QStringLiteral(" copia");
        copia.Tipo = original.Tipo;
        copia.Perfil_Bloque = original.Perfil_Bloque;
        copia.Dibujo_Opciones = original.Dibujo_Opciones;
        Trabajo_Cambiado();
        Arbol_de_Trabajo();
    });
}

// Refuses folder keys, then renames the active drawing; the key itself is not passed on. Whether
// the dialog was cancelled is of no interest here.
void Arb_CambiarNombre(const QString& Clave) {
    Guarda_Procedimiento(QStringLiteral("Arb_CambiarNombre "), [&] {
        if (es_carpeta(Clave)) {
            MsgBox(QStringLiteral("No se puede cambiar el nombre de la carpeta"), msg::Informacion,
                   QStringLiteral("Carpetas de dibujos:"));
            return;
        }
        int16_t cancelado = 0;
        Dibujo_Renombrar(cancelado);
    });
}

// As with renaming, the key only keeps folders out, and the export receives no key.
void Arb_Exportar(const QString& Clave) {
    Guarda_Procedimiento(QStringLiteral("Arb_CambiarNombre "), [&] {
        if (es_carpeta(Clave)) {
            MsgBox(QStringLiteral("Selecciona un dibujo y no una carpeta"), msg::Informacion,
                   QStringLiteral("Exportar dibujo:"));
            return;
        }
        Dib_Exportar();
    });
}

// Tests run from the plainest defect to the least obvious, and the first one met gives the
// message. Blanks are trimmed for the test only, so a name such as " A " is accepted with its
// blanks. The length counts UTF-16 units.
QString Dibujo_Nombre_Motivo(const QString& nombre) {
    if (nombre.trimmed().isEmpty()) return QStringLiteral("el nombre está vacío");
    if (nombre.size() > 255) return QStringLiteral("el nombre tiene más de 255 caracteres");
    for (QChar c : nombre)
        if (c.unicode() < 32 || c.unicode() == 127) return QStringLiteral("el nombre lleva caracteres de control");
    int perdidos = 0;
    // The name is encoded just to count the characters Windows-1252 lacks: "ñ" passes, while a
    // Greek omega is refused.
    Cp1252_Codifica(nombre, &perdidos);
    if (perdidos > 0) return QStringLiteral("el nombre lleva caracteres que el fichero no puede guardar");
    return QString();
}

// Cancelado is written only when nothing changed, so the caller must set it to 0 beforehand.
void Dibujo_Renombrar(int16_t& Cancelado) {
    Guarda_Procedimiento(QStringLiteral("Cambiar nombre  "), [&] {
        const int32_t a = Doc.Dibujo_Actual;
        if (a < 1 || a > Arbol_Hasta(Doc)) {
            Cancelado = -1;
            return;
        }
        Dibujo& d = Doc.Dibujos[a];
        static const char* carpetas[] = {"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "BLOQUE"};
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Cambiar Nombre / Carpeta"));
        const int nombre = f.Anade_Campo(campo::Texto, QStringLiteral("Nombre"), d.Nombre);
        const int carpeta = f.Anade_Campo(campo::Lista, QStringLiteral("Carpeta"));
        // List positions start at 1 and the array at 0, hence k + 1 here and elegida - 1 below. A
        // kind outside these five preselects nothing.
        for (int k = 0; k < 5; ++k) {
            f.Anade_Elemento(carpeta, QLatin1String(carpetas[k]));
            if (d.Tipo == QLatin1String(carpetas[k])) f.Selecciona(carpeta, k + 1);
        }
        f.Mostrar();
        if (!f.Aceptado()) {
            Cancelado = -1;
            return;
        }
        const QString nuevo = f.Lee(nombre);
        // A name the work file cannot keep, or one that would break the listings, is refused and
        // the drawing keeps its name and folder.
        const QString motivo = Dibujo_Nombre_Motivo(nuevo);
        if (!motivo.isEmpty()) {
            MsgBox(QStringLiteral("Nombre de dibujo no válido: ") + motivo, msg::Informacion,
                   QStringLiteral("Cambiar Nombre / Carpeta"));
            Cancelado = -1;
            return;
        }
        d.Nombre = nuevo;
        Arbol_Estado.Modelo.labClase = nuevo;
        Ventana().Arbol_Etiquetas();
        const int elegida = f.Lee(carpeta).toInt();
        // Position 3 gives carpetas[2], "PERFIL". A reading that is not a number becomes 0 in
        // toInt and leaves the kind unchanged, so sheets and documents can be renamed without
        // being moved.
        if (elegida >= 1 && elegida <= 5) d.Tipo = QLatin1String(carpetas[elegida - 1]);
        Trabajo_Cambiado();
        Arbol_de_Trabajo();
    });
}

void Dibujos_Elimina_Seleccion() {
    Guarda_Procedimiento(QStringLiteral("mn_arb_Eliminar_Click "), [] {
        Inicia(QStringLiteral("Eliminado dibujos..."));
        // The destructor pairs Termina with Inicia on every way out, the early returns and
        // exceptions included.
        struct Cierra {
            ~Cierra() { Termina(); }
        } cierra;
        // The active drawing is packed before the records are copied; otherwise its latest changes
        // would be missing from the new table.
        Quiloma_Haz();
        const int32_t n = Arbol_Hasta(Doc);
        std::vector<bool> quita(size_t(n) + 1, false);
        int32_t marcados = 0;
        // Ticks outside the table and repeated ones are skipped, so marcados counts distinct
        // records. Both the comparison with n and the size of the new table rely on that.
        for (int32_t i : Arbol_Marcados())
            if (i >= 1 && i <= n && !quita[size_t(i)]) {
                quita[size_t(i)] = true;
                ++marcados;
            }
        if (marcados == n) {
            // Nothing would remain: a new work replaces this one, after the save prompt. Declined,
            // the work stays whole.
            int16_t cancela = 0;
            Arbol_Casillas_Pon(false);
            Nuevo_fichero(cancela);
            return;
        }
        if (marcados > 0) {
            // The remaining drawings are gathered in one pass and the active one is followed to
            // its new place. With 5 drawings, 2 and 4 ticked and 5 active, records 1, 3 and 5
            // become 1, 2 and 3, and the active index becomes 3. If the active drawing was itself
            // ticked, the index falls back to 1.
            Arreglo<Dibujo> tabla;
            tabla.Redim(n - marcados);
            tabla[0] = Doc.Dibujos[0];
            int32_t c = 0, activo = 1;
            for (int32_t i = 1; i <= n; ++i) {
                if (quita[size_t(i)]) continue;
                tabla[++c] = Doc.Dibujos[i];
                if (i == Doc.Dibujo_Actual) activo = c;
            }
            Doc.Dibujos = tabla;
            Doc.NDibujos = c;
            Doc.Dibujo_Actual = activo;
            activo_valido();
            Trabajo_Cambiado();
            // Only the hidden drawing is left, which cannot serve as the active one, so a new work
            // is started.
            if (solo_datos1()) {
                Arbol_Casillas_Pon(false);
                Nuevo_FF();
                return;
            }
        }
        Arbol_Casillas_Pon(false);
        // The index must be settled before unpacking, since it decides which record is loaded.
        // This part also runs when nothing was ticked, and then reloads the drawing packed above.
        activo_valido();
        desempaqueta();
        Arbol_de_Trabajo();
        Cede_Ya();
        Dibuja(0, 0);
    });
}

void Dibujo_Elimina(int32_t I) {
    Guarda_Procedimiento(QStringLiteral("Dibujo_Elimina"), [&] {
        // Index 0 is accepted and does nothing, whereas any other index outside the table raises
        // the subscript error.
        if (I == 0) return;
        if (I < 1 || I > Arbol_Hasta(Doc)) Lanza_Subindice();
        for (int32_t i = I; i < Doc.NDibujos; ++i) Doc.Dibujos[i] = Doc.Dibujos[i + 1];
        Doc.NDibujos -= 1;
        // With drawing 4 active, removing 2 makes the index 3, still the same drawing. Removing 4
        // itself also gives 3, but that is the previous drawing, and the caller then has to load
        // it.
        if (Doc.Dibujo_Actual >= I) Doc.Dibujo_Actual -= 1;
        Doc.Dibujos.Redim_Preserve(std::max(0, Doc.NDibujos));
        Trabajo_Cambiado();
        // Reached when drawing 1 was active and has been removed. The drawing that took its place
        // becomes active, unless it is the hidden one; then 2 is used, and a new work is started
        // if there is no second drawing.
        if (Doc.Dibujo_Actual < 1) {
            Doc.Dibujo_Actual = 1;
            if (Doc.NDibujos >= 1 && Doc.Dibujos[1].Tipo == tipos::Datos1) {
                Doc.Dibujo_Actual = 2;
                if (Doc.NDibujos < 2) Nuevo_FF();
            }
        }
    });
}

int16_t Perfiles_Elimina(int16_t& Sin_Preguntar, int16_t Sin_Redibujo) {
    Guarda_Procedimiento(QStringLiteral("Perfiles_Elimina"), [&] {
        // Axis 0 counts as axis 1, both here and in the profile blocks, so a profile without an
        // axis number belongs to the first axis.
        const int32_t eje = std::max<int32_t>(1, Sesion.Eje_Actual);
        const int32_t n = Arbol_Hasta(Doc);
        int32_t j = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const Dibujo& d = Doc.Dibujos[i];
            if (d.Tipo == tipos::Perfil && std::max<int32_t>(1, d.Perfil_Bloque.Eje) == eje) ++j;
        }
        Quiloma_Haz();
        // The active drawing is followed by its place in the table rather than by a mark in its
        // name, so a failure can never leave a renamed drawing behind.
        const int32_t activo = Doc.Dibujo_Actual;
        const bool activo_es_perfil = activo >= 1 && activo <= n && Doc.Dibujos[activo].Tipo == tipos::Perfil &&
                                      std::max<int32_t>(1, Doc.Dibujos[activo].Perfil_Bloque.Eje) == eje;
        // Counts this axis's profiles that stand before the active drawing, which is how many
        // places it moves down once they are gone.
        int32_t antes = 0;
        for (int32_t i = 1; i < activo && i <= n; ++i)
            if (Doc.Dibujos[i].Tipo == tipos::Perfil && std::max<int32_t>(1, Doc.Dibujos[i].Perfil_Bloque.Eje) == eje)
                ++antes;
        bool borrados = false;
        // One stale section is replaced too: it would otherwise stand beside the new ones.
        if (j >= 1) {
            const int32_t previos = Doc.NDibujos;
            if (Sin_Preguntar != 0) {
                Eliminar_Dibujo(QStringLiteral("PER"), 0, 0, Sin_Redibujo);
            } else if (MsgBox(QStringLiteral("Exiten ") + QString::number(j) +
                                  QStringLiteral(" Perfiles Transversales que se eliminaran\r\n¿Quieres continuar?"),
                              msg::SiNo | msg::Informacion, QStringLiteral("Perfiles Transversales")) == msg::RespSi) {
                Eliminar_Dibujo(QStringLiteral("PER") + QString::number(eje), 0, 0, 0);
            } else {
                Sin_Preguntar = -1;
            }
            // The table size decides, not the answer given, so the index is corrected only if
            // records really went.
            borrados = Doc.NDibujos < previos;
        }
        // With profiles at 3, 4 and 5 and drawing 7 active, antes is 3 and the drawing is found
        // again at 4. If the active drawing was a profile of this axis and records were removed,
        // the index left by Eliminar_Dibujo stands and is only brought into range below.
        if (borrados && !activo_es_perfil) Doc.Dibujo_Actual = activo - antes;
        else if (!borrados) Doc.Dibujo_Actual = activo;
        activo_valido();
        // The reload happens after a refusal too, from the record packed above; the tree is
        // rebuilt only if the table changed.
        desempaqueta();
        if (borrados) Arbol_de_Trabajo();
    });
    return -1;
}


} // namespace qlm
