/*
 * Removes drawings from the document table, singly, by folder or as the group of sheet formats.
 * Eliminar_Dibujo reads the tree key to choose among them. It packs the active drawing into the
 * table first, lets one of the functions that work on the Documento remove entries and name a new
 * active drawing, then unpacks that one and rebuilds the tree. Unpacking before the table is
 * settled would load the wrong drawing.
 */
#include "model/eliminar_dibujo.h"

#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "view/redibujo_ligero.h"

#include <algorithm>

namespace qlm {

namespace {

const QString Siempre_Un_Dibujo = QStringLiteral("No se puede eliminar la carpeta\r\n"
                                                 "Siempre tiene que existir una carpeta y un dibujo");

// The count and the array may disagree; the smaller of the two keeps the loops inside the array.
int32_t hasta(const Documento& doc) { return std::min(doc.NDibujos, doc.Dibujos.Limite_Superior()); }

// The folder kind of a work-tree key ("" for a drawing's own key).
QString tipo_de_carpeta(const QString& clave) {
    // Only the first three characters count, so "PER2" is the profile folder, while a number such
    // as "12" matches none and means a single drawing.
    const QString c = (clave + QStringLiteral("  ")).left(3);
    static const struct {
        const char* clave;
        const QString* tipo;
    } carpetas[] = {{"PTL", &tipos::Planta}, {"LON", &tipos::Longitudinal}, {"SEC", &tipos::Seccion},
                    {"PER", &tipos::Perfil}, {"PLN", &tipos::Planos},       {"OTR", &tipos::Otros},
                    {"BLQ", &tipos::Bloque}};
    for (const auto& k : carpetas)
        if (c == QLatin1String(k.clave)) return *k.tipo;
    return QString();
}

// Packs the active drawing before the table changes, so its edits survive when it stays.
void empaqueta_activo() {
    if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= hasta(Doc)) Quiloma_Haz1();
}

void desempaqueta_activo() {
    // The index is worked out again for the changed table before the active drawing is read
    // through it.
    Indice_DATOS1_Recalcula();
    int16_t q = 0;
    Quiloma_Lee1(q);
}

} // namespace

bool Carpeta_Quita(Documento& doc, const QString& tipo, int32_t eje) {
    const int32_t n = hasta(doc);
    bool otro_tipo = false;
    for (int32_t i = 1; i <= n && !otro_tipo; ++i) otro_tipo = doc.Dibujos[i].Tipo != tipo;
    // One drawing of another kind must exist; it will be kept, so the table cannot end up empty.
    if (!otro_tipo) return false;

    const bool perfil = tipo == tipos::Perfil;
    Arreglo<Dibujo> quedan;
    quedan.Redim(n);
    // Slot 0 lies outside the numbered drawings and is carried over as it is.
    quedan[0] = doc.Dibujos[0];
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Dibujo& d = doc.Dibujos[i];
        // A profile with axis 0 belongs to axis 1: removing axis 1 takes those with 0 and 1 and
        // keeps those with 2.
        const int32_t su_eje = d.Perfil_Bloque.Eje == 0 ? 1 : d.Perfil_Bloque.Eje;
        if (d.Tipo != tipo || (perfil && su_eje != eje)) quedan[++c] = d;
    }
    quedan.Redim_Preserve(c);
    doc.Dibujos = quedan;
    doc.NDibujos = c;
    // The last drawing kept becomes the active one.
    doc.Dibujo_Actual = c;
    return true;
}

bool Formatos_Quita(Documento& doc) {
    const int32_t n = hasta(doc);
    // A sheet format is a block whose name starts with an asterisk; other blocks stay.
    auto es_formato = [](const Dibujo& d) { return d.Tipo == tipos::Bloque && d.Nombre.startsWith(u'*'); };
    Arreglo<Dibujo> quedan;
    quedan.Redim(n);
    quedan[0] = doc.Dibujos[0];
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!es_formato(doc.Dibujos[i])) quedan[++c] = doc.Dibujos[i];
    // The document is still untouched here, so a refusal changes nothing.
    if (c == 0) return false;
    quedan.Redim_Preserve(c);
    doc.Dibujos = quedan;
    doc.NDibujos = c;
    doc.Dibujo_Actual = c;
    return true;
}

// The caller must have checked that n is in range. Removing 2 of 4 moves 3 to 2 and 4 to 3.
QString Dibujo_Quita(Documento& doc, int32_t n) {
    const QString tipo = doc.Dibujos[n].Tipo;
    for (int32_t i = n; i <= doc.NDibujos - 1; ++i) doc.Dibujos[i] = doc.Dibujos[i + 1];
    doc.NDibujos -= 1;
    doc.Dibujo_Actual = doc.NDibujos <= 0 ? doc.NDibujos : 1;
    doc.Dibujos.Redim_Preserve(std::max(0, doc.NDibujos));
    return tipo;
}

int32_t Dibujo_Primero_De_Tipo(const Documento& doc, const QString& tipo) {
    const int32_t n = hasta(doc);
    for (int32_t i = 1; i <= n; ++i)
        if (doc.Dibujos[i].Tipo == tipo) return i;
    // Falls back to the first drawing when none of that kind is left.
    return 1;
}

void Eliminar_Carpeta(const QString& tipo, int32_t eje) {
    Guarda_Procedimiento(QStringLiteral("Eliminar grupo de dibujo "), [&] {
        // On refusal the table stays as it was, and Eliminar_Dibujo still unpacks and redraws the
        // same active drawing.
        if (!Carpeta_Quita(Doc, tipo, eje)) {
            MsgBox(Siempre_Un_Dibujo, msg::Ok | msg::Critico, QStringLiteral("Eliminar Carpeta:"));
            return;
        }
        Trabajo_Cambiado();
    });
}

void Eliminar_Dibujo(const QString& clave, int32_t, int32_t, int16_t sin_redibujo) {
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    Guarda_Procedimiento(QStringLiteral("Eliminar dibujo "), [&] {
        if (Doc.NDibujos == 1) {
            MsgBox(Siempre_Un_Dibujo, msg::Ok | msg::Critico, QStringLiteral("Eliminar dibujo:"));
            return;
        }
        empaqueta_activo();
        const QString carpeta = tipo_de_carpeta(clave);
        if (clave == QLatin1String("BLF")) {
            // The sheet formats' group: its own drawings go, never the active drawing by mistake.
            if (!Formatos_Quita(Doc)) {
                MsgBox(Siempre_Un_Dibujo, msg::Ok | msg::Critico, QStringLiteral("Eliminar Carpeta:"));
                return;
            }
            Trabajo_Cambiado();
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            desempaqueta_activo();
            Arbol_de_Trabajo();
        } else if (!carpeta.isEmpty()) {
            // "PER" followed by an axis names that axis; "PER" alone the current one.
            const int32_t eje = int32_t(Val_Texto(QStringView(clave).mid(3)));
            // The axis is at least 1 for profiles; other kinds pass 0, which Carpeta_Quita does
            // not look at.
            Eliminar_Carpeta(carpeta, carpeta == tipos::Perfil ? std::max<int32_t>(1, eje > 0 ? eje : Sesion.Eje_Actual) : 0);
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            desempaqueta_activo();
            Arbol_de_Trabajo();
        } else {
            const int32_t n = int32_t(Val_Texto(clave));
            // A key without a positive number means the active drawing.
            const int32_t borrado = n > 0 ? n : Doc.Dibujo_Actual;
            // Raised before the table changes, because Dibujo_Quita does not check its index.
            if (borrado < 1 || borrado > hasta(Doc)) Lanza_Subindice();
            const QString tipo = Dibujo_Quita(Doc, borrado);
            // Replaces the active drawing set by Dibujo_Quita, so that work goes on with one of
            // the same kind when there is one.
            Doc.Dibujo_Actual = Dibujo_Primero_De_Tipo(Doc, tipo);
            Trabajo_Cambiado();
            desempaqueta_activo();
            Arbol_de_Trabajo();
        }
        if (sin_redibujo == 0) Dibuja_1(0);
    });
}

} // namespace qlm
