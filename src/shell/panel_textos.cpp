/*
 * Finds the caption and tip for a code, first among the texts taken from a language file and then
 * in a built-in Spanish table, and writes them onto Qt objects. Tying an object stores its code
 * and its parts as properties on the object itself, so there is no list of tied objects to
 * maintain. Applying a language only replaces the map in Menus; objects already tied keep their
 * old texts until the refresh walks their tree, so the refresh must come after it.
 */
#include "shell/panel_textos.h"

#include "shell/idioma_fichero.h"
#include "shell/menu_estado.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTreeWidget>
#include <QVariant>
#include <array>

namespace qlm {

namespace {

// Entries are found by code, not by position, so the gap between 10117 and 10121 does no harm. The
// array size must grow with each added row.
constexpr std::array<Lateral_Texto_Def, 25> Tabla_Lateral{{
    {"10101", "Todo", "Muestra juntos el árbol de dibujos, las capas y las entidades"},
    {"10102", "Capas", "Muestra solo la lista de capas"},
    {"10103", "Dibujos", "Muestra solo el árbol de dibujos"},
    {"10104", "Entidades", "Muestra solo las entidades del dibujo"},
    {"10105", "Cerrar", "Oculta el panel lateral"},
    {"10106", "Eliminar", "Activa las casillas de selección para eliminar dibujos con el menú contextual."},
    {"10107", "Tipo de dibujo", "Mueve el Arbol del Arcivo de Trabajo"},
    {"10108", "Nombre del dibujo", "Pulsa para editar"},
    {"10109", "Capas", ""},
    {"10110", "Nombre", ""},
    {"10111", "Grosor de línea", "Grosor de linea de la capa principal"},
    {"10112", "Entidades", ""},
    {"10113", "Color", ""},
    {"10114", "Puntos", "Puntos en capas activas"},
    {"10115", "Tamaño del punto", "Tamaño del del punto (altura texto fija)"},
    {"10116", "Vértices", "Vértices de Polilíneas"},
    {"10117", "Altura de rotulación", "Altura de la rotulación en metros"},
    {"10121", "PLANTAS  (", "Grupo de los dibujos de planta"},
    {"10122", "LONGITUDINALES (", "Grupo de los perfiles longitudinales"},
    {"10123", "SECCION TIPO (", "Grupo de las secciones tipo"},
    {"10124", "PERFILES EJE", "Grupo de los perfiles transversales de un eje"},
    {"10125", "FORMATOS DIM (", "Grupo de los formatos de plano"},
    {"10126", "BLOQUES (", "Grupo de los bloques"},
    {"10127", "PLANOS (", "Grupo de los planos"},
    {"10128", "DOCUMENTOS (", "Grupo de los documentos y listados"},
}};

// Compares the text of the codes, not the pointers, and gives null for an unknown code. The result
// points into the static table and stays valid.
const Lateral_Texto_Def* busca(const char* codigo) {
    for (const Lateral_Texto_Def& d : Tabla_Lateral)
        if (qstrcmp(d.codigo, codigo) == 0) return &d;
    return nullptr;
}

// Written by Lateral_Texto_Pon and read back by aplica; both must use the same names.
const char* const Propiedad_Codigo = "qlm_panel_codigo";
const char* const Propiedad_Partes = "qlm_panel_partes";

// An object without a code is left alone, which lets the refresh pass every descendant through
// here.
void aplica(QObject* o) {
    const QByteArray codigo = o->property(Propiedad_Codigo).toByteArray();
    if (codigo.isEmpty()) return;
    const int partes = o->property(Propiedad_Partes).toInt();
    const QString titulo = Lateral_Titulo(codigo.constData()), ayuda = Lateral_Ayuda(codigo.constData());
    if (partes & Lateral_Caption) {
        if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(titulo);
        else if (auto* l = qobject_cast<QLabel*>(o)) l->setText(titulo);
        else if (auto* t = qobject_cast<QTreeWidget*>(o)) t->headerItem()->setText(0, titulo);
        else if (auto* a = qobject_cast<QAction*>(o)) a->setText(titulo);
    }
    // An empty tip is set as well, so it clears a tip left by the previous language.
    if (partes & Lateral_Tip) {
        if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(ayuda);
        else if (auto* a = qobject_cast<QAction*>(o)) a->setToolTip(ayuda);
    }
}

} // namespace

std::span<const Lateral_Texto_Def> Lateral_Textos_Tabla() { return Tabla_Lateral; }

QString Lateral_Titulo(const char* codigo) {
    const QString c = QString::fromLatin1(codigo);
    // An entry of the language file wins even when its tip is empty; the Spanish text serves only
    // codes absent from the map.
    if (auto i = Menus.Textos_Lateral.constFind(c); i != Menus.Textos_Lateral.cend()) return i->first;
    const Lateral_Texto_Def* d = busca(codigo);
    return d ? QString::fromUtf8(d->titulo) : QString();
}

QString Lateral_Ayuda(const char* codigo) {
    const QString c = QString::fromLatin1(codigo);
    if (auto i = Menus.Textos_Lateral.constFind(c); i != Menus.Textos_Lateral.cend()) return i->second;
    const Lateral_Texto_Def* d = busca(codigo);
    return d ? QString::fromUtf8(d->ayuda) : QString();
}

void Lateral_Textos_Aplica(const Idioma_Entradas& e) {
    // Without this, a code missing from the new file would keep the previous language's text.
    Menus.Textos_Lateral.clear();
    for (const Lateral_Texto_Def& d : Tabla_Lateral) {
        const int i = e.Busca(QString::fromLatin1(d.codigo));
        // An entry with an empty title counts as missing, and its tip is dropped with it.
        if (i >= 0 && !e.Titulos[i].isEmpty()) Menus.Textos_Lateral.insert(QString::fromLatin1(d.codigo), {e.Titulos[i], e.Ayudas[i]});
    }
}

void Lateral_Texto_Pon(QObject* o, const char* codigo, int partes) {
    if (!o) return;
    // QByteArray copies the code, so the caller's pointer need not outlive the call.
    o->setProperty(Propiedad_Codigo, QByteArray(codigo));
    o->setProperty(Propiedad_Partes, partes);
    aplica(o);
}

void Lateral_Textos_Refresca(QObject* raiz) {
    if (!raiz) return;
    // findChildren covers descendants at any depth but not the root itself.
    aplica(raiz);
    for (QObject* o : raiz->findChildren<QObject*>()) aplica(o);
}

} // namespace qlm
