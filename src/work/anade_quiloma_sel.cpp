/*
 * Reads another work file, lets the user choose among its drawings and appends the chosen ones to
 * the open work. The list of candidates is built first and handed to the chooser, which gives back
 * a position counted from 1. Mode and position together then become drawing indices in the file
 * that was read, and those drawings are copied across. Position 0 selects nothing and leaves the
 * open work's table as it was.
 */
#include "work/anade_quiloma_sel.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/fichero_top.h"
#include "work/importar_dibujos.h"
#include "platform/dialogos.h"

namespace qlm {

namespace {

// The kinds the folder chooser offers, in its order.
const QString* const Tipos_Carpeta[5] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Seccion, &tipos::Perfil,
                                         &tipos::Bloque};

} // namespace

Importar_Lista Importar_Lista_Crea(const Documento& doc, bool con_documentos) {
    static const struct {
        const QString* tipo;
        const char* prefijo;
    } prefijos[] = {{&tipos::Planta, "Planta - "},   {&tipos::Longitudinal, "Longit. - "},
                    {&tipos::Seccion, "Sección - "}, {&tipos::Perfil, "Perfil - "},
                    {&tipos::Bloque, "Bloque - "},   {&tipos::Otros, "Docu - "}};
    Importar_Lista l;
    // The smaller of the stated count and the table's upper bound, so that a count larger than the
    // table cannot index past its end.
    const int32_t n = std::min(doc.NDibujos, doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        for (int k = 0; k < 5; ++k)
            if (doc.Dibujos[i].Tipo == *Tipos_Carpeta[k]) ++l.cuentas[size_t(k)];
    // Kind by kind, each kind in file order.
    for (const auto& p : prefijos) {
        if (p.tipo == &tipos::Otros && !con_documentos) continue;
        for (int32_t i = 1; i <= n; ++i) {
            const Dibujo& d = doc.Dibujos[i];
            if (d.Tipo != *p.tipo) continue;
            // Text and index are added together, so the chooser's item p always stands for
            // dibujos[p - 1].
            l.textos << QString::fromUtf8(p.prefijo) + d.Nombre;
            l.dibujos.push_back(i);
        }
    }
    return l;
}

// The mode decides what p means: an item of the list in "D", a folder in "C" (3 gives the
// sections), and in "T" just that p is positive. An unknown mode or a position out of range gives
// an empty result.
std::vector<int32_t> Importar_Seleccion(const Documento& doc, const Importar_Lista& lista, const QString& modo,
                                        int32_t p) {
    std::vector<int32_t> r;
    if (p <= 0) return r;
    const int32_t n = std::min(doc.NDibujos, doc.Dibujos.Limite_Superior());
    if (modo == QLatin1String("D")) {
        if (p <= int32_t(lista.dibujos.size())) r.push_back(lista.dibujos[size_t(p - 1)]);
    } else if (modo == QLatin1String("C")) {
        if (p <= 5)
            for (int32_t i = 1; i <= n; ++i)
                if (doc.Dibujos[i].Tipo == *Tipos_Carpeta[p - 1]) r.push_back(i);
    } else if (modo == QLatin1String("T")) {
        // Goes through the document, not the list, so kinds without a prefix are taken too, except
        // Datos1.
        for (int32_t i = 1; i <= n; ++i)
            if (doc.Dibujos[i].Tipo != tipos::Datos1) r.push_back(i);
    }
    return r;
}

void Anade_Quiloma_Sel(QString& ruta, const QString& modo, int16_t bandera) {
    Guarda_Procedimiento(QStringLiteral("Añade_Quiloma_Sel"), [&] {
        const Top_Lectura l = Top_Fichero_Lee(ruta);
        if (!l.ok || l.version != Top_Version::V600) {
            MsgBox(l.ok ? QStringLiteral("Fichero de versión antigua (Quiloma 1.2.120): añádelo como dibujo.")
                        : l.error,
                   msg::Ok | msg::Critico, QStringLiteral("Importar Dibujos Quiloma:"));
            return;
        }
        const Documento& otro = l.documento;
        const Importar_Lista lista = Importar_Lista_Crea(otro, modo == QLatin1String("T"));
        int32_t p = 0;
        const int32_t n = int32_t(lista.textos.size());
        // Silent: the whole file is taken ("T"); the other modes choose nothing.
        if (bandera == -1) p = modo == QLatin1String("T") ? 1 : 0;
        else if (modo == QLatin1String("D")) Propiedades_Importar_TOP_Dibujo(ruta, n, lista.textos, p);
        else if (modo == QLatin1String("C")) Propiedades_Importar_TOP_Carpeta(ruta, n, lista.cuentas, p);
        else if (modo == QLatin1String("T")) Propiedades_Importar_TOP(ruta, n, lista.textos, p);
        const std::vector<int32_t> elegidos = Importar_Seleccion(otro, lista, modo, p);
        if (elegidos.empty()) return;

        // Appended at the end of the table, kinds, names and content as in the file.
        Arreglo<Dibujo> tabla = Doc.Dibujos;
        const int32_t primero = std::max(0, Doc.NDibujos) + 1;
        // With 7 drawings and 3 chosen, primero is 8 and the new upper bound 10, which fills 8 to
        // 10.
        tabla.Redim_Preserve(primero - 1 + int32_t(elegidos.size()));
        for (size_t k = 0; k < elegidos.size(); ++k) tabla[primero + int32_t(k)] = otro.Dibujos[elegidos[k]];
        // The work's table is replaced only once every copy is done, so a fault while copying
        // leaves it whole.
        Doc.Dibujos = tabla;
        Doc.NDibujos = tabla.Limite_Superior();
        Doc.Dibujo_Actual = primero;
        Trabajo_Cambiado();
        // Set last, after the table, count and active drawing agree.
        ruta = QStringLiteral("Ok");
    });
}

} // namespace qlm
