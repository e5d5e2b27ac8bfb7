/*
 * Adds drawings to the work, counts them by kind and offers a choice of one to merge. There is one
 * set of working arrays, and packing writes it into the active drawing, so the commands that
 * switch drawings pack first, then add or pick a record, fill it and rebuild the work tree. New
 * records come from anade_registro, either directly or through Crear, which may leave a lone
 * placeholder to be filled instead. The sheet and document commands recount the kinds beforehand,
 * which also gives a kind to records that have none.
 */
#include "work/dibujos_obra.h"
#include "work/redibujo_servicios.h"
#include "work/arbol_servicios.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/limpieza.h"
#include "work/nuevo_trabajo.h"
#include "work/dibujo_busca_tipo.h"
#include "platform/dialogo_propiedades.h"
#include "work/espera.h"
#include "work/ventana.h"

#include <algorithm>

namespace qlm {

namespace {

// Grows the drawings array by one record and makes it active.
Dibujo& anade_registro() {
    // A negative count is taken as zero, so the new record's index is at least 1.
    Doc.NDibujos = std::max(0, Doc.NDibujos) + 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujo_Actual = Doc.NDibujos;
    return Doc.Dibujos[Doc.NDibujos];
}

// Unlike Dibujo_Busca_Tipo, this compares the kind with its case.
int32_t cuenta_exacta(const QString& tipo) {
    int32_t n = 0;
    const int32_t hasta = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= hasta; ++i)
        if (Doc.Dibujos[i].Tipo == tipo) ++n;
    return n;
}

// A document's text goes to the text box (and its model) that packing copies back.
void texto_documento_pon(const QString& texto) {
    Fichero_Estado.Texto_Documento = texto;
    Ventana().Text1_Pon(texto);
}

// The kind a drawing without one takes from its name.
QString tipo_de_nombre(const QString& nombre) {
    const QString n = nombre.trimmed().toUpper();
    static const struct {
        const char* prefijo;
        const QString* tipo;
    } reglas[] = {
        {"PLANTA", &tipos::Planta},   {"LONGITUDINAL", &tipos::Longitudinal}, {"PERFIL", &tipos::Perfil},
        {"SECCION", &tipos::Seccion}, {"PLANO", &tipos::Planos},             {"OTRO", &tipos::Otros},
        {"DOCUMENTO", &tipos::Otros},
    };
    // The name is matched trimmed and in capitals: " Plano 3" gives tipos::Planos. No prefix
    // begins another, so the order of the table does not matter. A name such as "TIPO 2" or
    // "Bloque_1" matches none, and the kind stays empty.
    for (const auto& r : reglas)
        if (n.startsWith(QLatin1String(r.prefijo))) return *r.tipo;
    return QString();
}

// What tells one add command from another; both texts are decoded as UTF-8, since the procedure
// names hold letters such as "ñ".
struct Tipo_Nuevo {
    const QString& tipo;
    const char* prefijo;
    const char* error;
};

// The common body of the seven add-a-drawing commands.
void anade_dibujo(const Tipo_Nuevo& t, void (*final)()) {
    Guarda_Procedimiento(QString::fromUtf8(t.error), [&] {
        try {
            // Packing must come before Borra_Todo and anade_registro: it saves the edits into the
            // drawing that is still active, before the arrays are cleared and the active index
            // moves.
            Quiloma_Haz1();
            Borra_Todo();
            Dibujo_Nuevo_Limpia(0);
            Dibujo& d = anade_registro();
            d.Tipo = t.tipo;
            // The kind is set first, so the count already takes in the new record: with two plans
            // in the work, the next is "Planta_3".
            d.Nombre = QString::fromUtf8(t.prefijo) + Dibujo_Busca_Tipo(t.tipo);
            Trabajo_Cambiado();
            Arbol_Servicios().Arbol_de_Trabajo();
            if (final) final();
        } catch (...) {
            Espera_Estado(0); // a failed command never leaves the window busy
            throw;
        }
    });
}

} // namespace

void Crear(const QString& tipo, const QString& nombre) {
    Guarda_Procedimiento(QStringLiteral("Crear"), [&] {
        // The count is taken again from the array's bound, so the record added goes after the last
        // one the array really holds.
        Doc.NDibujos = std::max(0, Limite_Superior(Doc.Dibujos));
        if (Doc.NDibujos == 1 && Doc.Dibujos[1].Tipo == QLatin1String("*")) return;
        Dibujo& d = anade_registro();
        if (!tipo.isEmpty()) {
            d.Tipo = tipo;
            if (!nombre.isEmpty()) d.Nombre = nombre;
        }
    });
}

void Dibujo_Ultimo_Activa() {
    // Whatever the working arrays hold now becomes the last drawing's contents, so callers clear
    // them beforehand, and pack the previous drawing before that.
    Doc.Dibujo_Actual = Doc.NDibujos;
    Quiloma_Haz1();
}

void M_Anade_planta(const QString& nombre, int16_t mantiene) {
    Guarda_Procedimiento(QStringLiteral("M_Añade_planta "), [&] {
        Quiloma_Haz1();
        anade_registro();
        // The new record is already active here, so this second packing stores the emptied arrays
        // in it and leaves the previous drawing alone. With any other value the arrays stay as
        // they are and pass to the new drawing.
        if (mantiene == 0) {
            Borra_Todo();
            Quiloma_Haz1();
        }
        Dibujo& d = Doc.Dibujos[Doc.NDibujos];
        // This replaces the whole record, so the kind and name have to be set after it.
        d = Sesion.Dibujo_Copia;
        d.Tipo = tipos::Planta;
        d.Nombre = nombre;
        Trabajo_Cambiado();
        Arbol_Servicios().Arbol_de_Trabajo();
    });
}

namespace {
void redibujo() { Redibujo_Servicios().Dibuja(0, 0); }
// A typical section is framed afresh rather than drawn at the view of the previous drawing.
void reencuadre() { Redibujo_Servicios().Vista_Refresca(); }
// A document drawing shows its text box: the window is laid out again.
void redibujo_y_disposicion() {
    Redibujo_Servicios().Dibuja(0, 0);
    Ventana().Form_Resize();
}
} // namespace

void Anade_Planta() { anade_dibujo({tipos::Planta, "Planta_", "Añadir Planta Quiloma"}, redibujo); }
void Anade_Longitudinal() { anade_dibujo({tipos::Longitudinal, "Longitudinal_", "Añade LONGITUDINAL Quiloma"}, redibujo); }
void Anade_Perfil() { anade_dibujo({tipos::Perfil, "Perfil_", "Añade PERFIL Quiloma"}, redibujo); }
void Anade_Seccion() { anade_dibujo({tipos::Seccion, "TIPO ", "Añade SECCION Quiloma"}, reencuadre); }
void Anade_Planos() { anade_dibujo({tipos::Planos, "Plano_", "Añade PLANOS Quiloma"}, redibujo); }
void Anade_Bloques() { anade_dibujo({tipos::Bloque, "Bloque_", "Añade BLOQUES Quiloma"}, redibujo); }
void Anade_Otros() { anade_dibujo({tipos::Otros, "Otros_", "Añade OTROS Quiloma"}, redibujo_y_disposicion); }

void M_crea_Plano() {
    Quiloma_Haz1();
    m_Numeros_de_Dibujos();
    Crear(QString(), QString());
    Borra_Todo();
    Dibujo& d = Doc.Dibujos[Doc.NDibujos];
    d.Tipo = tipos::Planos;
    // The recount ran before the record was added, hence the + 1: with two sheets already there,
    // the new one is "Plano 3".
    d.Nombre = QStringLiteral("Plano ") + QString::number(Dibujos_Obra.Dibujos_Por_Tipo[por_tipo::Planos].Numero + 1);
    Dibujo_Ultimo_Activa();
    Trabajo_Cambiado();
    Arbol_Servicios().Arbol_de_Trabajo();
}

namespace {

// A new document drawing at the end of the work, active and packed. The drawing that was active
// is packed first, so its edits survive the switch.
void documento_nuevo(const QString& texto, QString& nombre) {
    Quiloma_Haz1();
    Crear(QString(), QString());
    Borra_Todo();
    Dibujo& d = Doc.Dibujos[Doc.NDibujos];
    d.Tipo = tipos::Otros;
    // Counted once the record has its kind, so it includes itself and needs no + 1: the first
    // document is "Documento 1". The name made goes back to the caller through `nombre`.
    if (nombre.isEmpty()) nombre = QStringLiteral("Documento ") + QString::number(cuenta_exacta(tipos::Otros));
    d.Nombre = nombre;
    d.Dibujo_Opciones = texto;
    // The text box has to hold the new text before Dibujo_Ultimo_Activa packs, as packing copies
    // the box back into the active drawing.
    texto_documento_pon(texto);
    Dibujo_Ultimo_Activa();
    Trabajo_Cambiado();
    Arbol_Servicios().Arbol_de_Trabajo();
}

} // namespace

void M_crea_Otro(const QString& texto, QString& nombre) {
    Guarda_Procedimiento(QStringLiteral("M_crea_Otro"), [&] {
        m_Numeros_de_Dibujos();
        documento_nuevo(texto, nombre);
        Ventana().Documento_Muestra();
    });
}

void M_crea_Doc(const QString& texto, const QString& nombre) {
    Guarda_Procedimiento(QStringLiteral("M_crea_Doc"), [&] {
        // Besides counting, this gives records without a kind the one their name suggests, so an
        // old "Documento 2" with no kind can be found by the search below.
        m_Numeros_de_Dibujos();
        const int32_t hasta = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        for (int32_t i = 1; i <= hasta; ++i) {
            const Dibujo& d = Doc.Dibujos[i];
            if (d.Tipo != tipos::Otros || d.Nombre != nombre) continue;
            // The document exists: it takes the new text and becomes the active drawing; no
            // other drawing is written over.
            Quiloma_Haz1();
            // Stored after the packing above: when this document is already the active one,
            // packing copies the old text box into it and would undo the change.
            Doc.Dibujos[i].Dibujo_Opciones = texto;
            Doc.Dibujo_Actual = i;
            int16_t q = 0;
            Quiloma_Lee1(q);
            texto_documento_pon(texto);
            Trabajo_Cambiado();
            Arbol_Servicios().Arbol_de_Trabajo();
            Ventana().Documento_Muestra();
            return;
        }
        // documento_nuevo may write a name into its argument, so it gets a copy; a name made for
        // an empty `nombre` does not reach the caller.
        QString n = nombre;
        documento_nuevo(texto, n);
        // The listing made is the active drawing: it shows at once.
        Ventana().Documento_Muestra();
    });
}

void m_Numeros_de_Dibujos() {
    Guarda_Procedimiento(QStringLiteral("m_Numeros_de_Dibujos"), [] {
        if (Doc.NDibujos == 0) Dibujos_Inicia();
        // Counted apart and stored in one go at the end, so the shared counts are never seen half
        // done.
        std::array<Dibujos_Tipo_Cuenta, 6> c{};
        // Must keep the order of the por_tipo constants, which index the result. Kinds not listed,
        // such as tipos::Bloque, are not counted.
        static const QString* orden[] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Seccion,
                                         &tipos::Perfil, &tipos::Planos, &tipos::Otros};
        const int32_t hasta = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        for (int32_t j = 1; j <= hasta; ++j) {
            Dibujo& d = Doc.Dibujos[j];
            // The kind worked out is written into the record itself, so it stays after the count.
            if (d.Tipo.isEmpty()) d.Tipo = tipo_de_nombre(d.Nombre);
            for (int k = 0; k < 6; ++k) {
                if (d.Tipo != *orden[k]) continue;
                // Only the first match finds the count at 0, so Primero keeps the lowest index:
                // sheets at 2 and 5 give Numero 2 and Primero 2.
                if (c[k].Numero++ == 0) c[k].Primero = j;
            }
        }
        Dibujos_Obra.Dibujos_Por_Tipo = c;
    });
}

void Dibujo_Anadir(int32_t& elegido, int16_t& con_mdt) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Añadir dibujo:"));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Seleciona Dibujo:"));
    const int lista = d.Anade_Campo(campo::Lista, QStringLiteral("Dibujos"));
    // Turns a place in the list into a drawing's index, as the active drawing is left out: with
    // four drawings and the second active it holds 1, 3, 4, and choosing the second line gives
    // drawing 3.
    std::vector<int32_t> indices;
    const int32_t hasta = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= hasta; ++i) {
        if (i == Doc.Dibujo_Actual) continue;
        indices.push_back(i);
        d.Anade_Elemento(lista, QStringLiteral(" %1 - %2").arg(i).arg(Doc.Dibujos[i].Nombre));
    }
    d.Selecciona(lista, 1);
    if (con_mdt == -1) d.Anade_Campo(campo::Casilla, QStringLiteral("añadir MDT:"), QStringLiteral("Si"));
    d.Seccion(-1);
    d.Mostrar();
    // On cancel neither argument has been written yet, so both keep their values.
    if (d.Cancelado()) return;
    const int p = d.Lee(lista).toInt();
    // The 3 is the check box's place among the fields, after the label and the list; a field put
    // in before it would shift it.
    con_mdt = d.Lee(3) == QLatin1String("1") ? -1 : 0;
    // List places start at 1. Text that is no number reads as 0 and fails the range test, which
    // leaves `elegido` as it was.
    if (p >= 1 && p <= static_cast<int>(indices.size())) elegido = indices[size_t(p - 1)];
}

} // namespace qlm
