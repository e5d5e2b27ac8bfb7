/*
 * Sorts the drawings table by kind and applies the outcome of the drawings editor to it. The sort
 * runs on a copy of the work, which replaces Doc once it is complete. The editor lists drawings as
 * rows carrying their table index, and through that index accepted rows become renames and missing
 * rows become removals. Both change what a table position means, so the working arrays must be
 * matched to the active index afterwards: by the caller for the sort, here for the editor.
 */
#include "model/arbol_ordena.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "model/arbol_ordenes.h"
#include "model/arbol_trabajo.h"
#include "platform/cede.h"
#include "platform/dialogos.h"

#include <algorithm>
#include <set>

namespace qlm {

namespace {

// Old codes become their kinds; an empty or unknown kind becomes a plan.
QString tipo_normal(const QString& viejo) {
    const QString tipo = Tipo_Antiguo_Nuevo(viejo, true);
    // These kinds must stay the same set as the list in Ordena_Documento. A kind accepted here but
    // absent there would be placed nowhere, and its record would be lost from the sorted part of
    // the table.
    static const QString* conocidos[] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Seccion, &tipos::Perfil,
                                         &tipos::Planos, &tipos::Bloque,       &tipos::Otros,   &tipos::Datos1};
    for (const QString* t : conocidos)
        if (tipo == *t) return tipo;
    return tipos::Planta;
}

} // namespace

void Ordena_Documento(Documento& doc) {
    const int32_t n = Arbol_Hasta(doc);
    // Kinds first; the profiles remember their key and their place.
    std::vector<std::pair<double, int32_t>> perfiles;
    for (int32_t i = 1; i <= n; ++i) {
        Dibujo& d = doc.Dibujos[i];
        d.Tipo = tipo_normal(d.Tipo);
        if (d.Tipo == tipos::Perfil) perfiles.push_back({d.Perfil_Bloque.Valores[0], i});
    }
    // The pairs are compared by key alone. Profiles at places 2, 5 and 7 with keys 40, 0 and 40
    // come out as 5, 2, 7.
    std::stable_sort(perfiles.begin(), perfiles.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Records are gathered in a second table because writing into doc while still reading from it
    // would overwrite drawings not yet placed.
    Arreglo<Dibujo> tabla;
    tabla.Redim(n);
    tabla[0] = doc.Dibujos[0];
    int32_t c = 0;
    static const QString* orden[] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Seccion, &tipos::Perfil,
                                     &tipos::Planos, &tipos::Bloque,       &tipos::Otros,   &tipos::Datos1};
    for (const QString* t : orden) {
        if (*t == tipos::Perfil) {
            for (const auto& p : perfiles) tabla[++c] = doc.Dibujos[p.second];
            continue;
        }
        for (int32_t i = 1; i <= n; ++i)
            if (doc.Dibujos[i].Tipo == *t) tabla[++c] = doc.Dibujos[i];
    }
    for (int32_t i = 1; i <= c; ++i) doc.Dibujos[i] = tabla[i];
}

void Ordena_Dibujos() {
    Guarda_Procedimiento(QStringLiteral("Ordena_Dibujos"), [] {
        Documento copia = Doc;
        Ordena_Documento(copia);
        Doc = copia;
        Trabajo_Cambiado();
    });
}

void Editod_Dibujos(int16_t) {
    Guarda_Procedimiento(QStringLiteral("Editor_Dibujos"), [] {
        const int32_t n = Arbol_Hasta(Doc);
        Tabla_Dibujos t;
        // DATOS1 is left out, so the hidden drawing has no row and cannot be renamed or removed
        // from here. Blocks come before sheets in this list, unlike in the sort.
        static const QString* orden[] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Seccion, &tipos::Perfil,
                                         &tipos::Bloque, &tipos::Planos,       &tipos::Otros};
        for (const QString* tipo : orden)
            for (int32_t i = 1; i <= n; ++i) {
                const Dibujo& d = Doc.Dibujos[i];
                if (d.Tipo != *tipo) continue;
                t.filas.push_back({d.Nombre, d.Tipo, d.Puntos.NPuntos, d.Polilineas.NPol, Triangulos_Cuenta(d.Triangulos),
                                   d.Textos.NTex, 0, i});
            }
        // Removals are worked out later as the listed drawings minus those still present, so a
        // drawing that was not offered is not taken for a removed one.
        std::set<int32_t> listados;
        for (const auto& f : t.filas) listados.insert(f.indice);
        if (!Dialogos().Editor_Dibujos(t)) return;
        const QString titulo = QStringLiteral("Editor de dibujos");
        if (t.filas.empty()) {
            // Every row removed: a work keeps at least one drawing, and nothing is emptied instead.
            MsgBox(QStringLiteral("No se puede eliminar la carpeta\r\nSiempre tiene que existir una carpeta y un dibujo"),
                   msg::Informacion, titulo);
            return;
        }
        if (int32_t(t.filas.size()) > Doc.NDibujos) {
            MsgBox(QStringLiteral("Edicción no válida"), msg::Informacion, titulo);
            return;
        }
        // Every row is checked before anything changes: a row naming no listed drawing ends the
        // edit with the table untouched.
        std::set<int32_t> quedan;
        for (const auto& f : t.filas) {
            if (f.indice < 1 || f.indice > n || !listados.count(f.indice)) Lanza_Subindice();
            quedan.insert(f.indice);
        }
        QString motivo;
        // Renaming comes before removal, while the row indices still match the table. A refused
        // name leaves that drawing as it was, the other rows still apply, and the first reason
        // found is the one reported.
        for (const auto& f : t.filas) {
            const QString m = Dibujo_Nombre_Motivo(f.nombre);
            if (!m.isEmpty()) {
                if (motivo.isEmpty()) motivo = m;
                continue;
            }
            Doc.Dibujos[f.indice].Nombre = f.nombre;
        }
        if (!motivo.isEmpty())
            MsgBox(QStringLiteral("Nombre de dibujo no válido: ") + motivo, msg::Informacion, titulo);
        const int32_t activo = Doc.Dibujo_Actual;
        bool activo_quitado = false;
        // Highest index first, since each removal shifts the later records down. To remove 2 and
        // 5, 5 goes first and 2 is still in place; the other way round, the old 5 would already be
        // at 4.
        for (auto it = listados.rbegin(); it != listados.rend(); ++it) {
            if (quedan.count(*it)) continue;
            // The comparison uses the index saved before the loop, because Dibujo_Elimina moves
            // Doc.Dibujo_Actual as it goes.
            if (*it == activo) activo_quitado = true;
            Dibujo_Elimina(*it);
            Cede_Ya();
        }
        Trabajo_Cambiado();
        // The working arrays still hold a removed drawing: the new active drawing is loaded, so
        // that content is never packed into another record.
        if (activo_quitado && Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Arbol_Hasta(Doc)) {
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
