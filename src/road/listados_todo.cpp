// The chosen road listings printed together into one print job, behind a cover page that names
// them.
#include "road/listados_obra.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "output/listado_paginas.h"
#include "output/listados.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/redibujo.h"

#include <algorithm>
#include <utility>

namespace qlm {

namespace {

// Runs the listing of one dialog row; the numbers must follow the order of `Listado_Todo_Nombre`
// and of the `defecto` table. A row outside 1 to 8 runs nothing, so it ends up with no pages.
void ejecuta(int fila) {
    switch (fila) {
    case 1: return Listado_volumenes(-1);
    // The second argument is `Directo`: 0 keeps this a listing of the batch, not the direct call
    // from the typical sections' volumes.
    case 2: return Listados_Materiales(-1, 0);
    case 3: return Listado_Eje_Alzado_Obra(-1);
    case 4: return Listado_Eje_Alzado(-1);
    case 5: return Listado_Secciones_Tipo(-1);
    case 6: return Listado_longitudinal(-1);
    case 7: return Listado__Guitarra(-1);
    case 8: return Listado_Terreno(-1);
    default: return;
    }
}

// The progress frame shown while the listings print, and put away whatever happens.
struct Marco_Progreso {
    Marco_Progreso() {
        Ventana().Control_Texto(QStringLiteral("FraPDF"), QStringLiteral("Imprimir Listados en PDF:"));
        Ventana().Control_Visible(QStringLiteral("FraPDF"), true);
        Listados_Estado.Imprimiendo = -1;
        Ventana().Puntero_Espera(true);
    }
    // Undoes the constructor also when a listing throws, so the wait pointer and the -1 flag do
    // not outlive the batch.
    ~Marco_Progreso() {
        Ventana().Puntero_Espera(false);
        Listados_Estado.Imprimiendo = 0;
        Ventana().Control_Visible(QStringLiteral("FraPDF"), false);
    }
};

// What the listings print is kept while they are made, and dropped if they fail.
struct Retencion {
    // Only one may be alive at a time: the destructor sets `Retiene` to false instead of restoring
    // its earlier value, so an inner one would end the outer one's retention.
    Retencion() {
        Listados_Estado.Retenidas.clear();
        Listados_Estado.Retiene = true;
    }
    ~Retencion() {
        Listados_Estado.Retiene = false;
        Listados_Estado.Retenidas.clear();
    }
    // A copy's destructor would empty the shared list and switch retention off while the first
    // object still needed it.
    Retencion(const Retencion&) = delete;
    Retencion& operator=(const Retencion&) = delete;
    // Moves the kept printings out and leaves the shared list empty, so they survive the clearing
    // in the destructor.
    std::vector<std::function<void()>> Toma() { return std::exchange(Listados_Estado.Retenidas, {}); }
};

} // namespace

// A retained `impresion` runs after the listing that made it has returned, so it must own the data
// it uses; a reference to a local would dangle.
void Listado_Imprime(std::function<void()> impresion) {
    if (Listados_Estado.Retiene) Listados_Estado.Retenidas.push_back(std::move(impresion));
    else impresion();
}

void IMPRIMIR_TODO() {
    Guarda_Procedimiento(QStringLiteral("IMPRIMIR_TODO"), [&] {
        if (!(W.NPuntos > 0 || Doc.NDibujos >= 3)) {
            MsgBox(QStringLiteral("No hay datos para imprimir"), msg::Informacion, QStringLiteral("Imprimir Todo a PDF"));
            return;
        }
        Quiloma_Haz1();
        // Remembered here because making the listings may change the active drawing; it is put
        // back at the end.
        const int32_t activo = Doc.Dibujo_Actual;
        bool planta = false, perfil = false, seccion = false, longitudinal = false;
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
            const QString& t = std::as_const(Doc.Dibujos)[i].Tipo;
            planta |= t == tipos::Planta, perfil |= t == tipos::Perfil;
            seccion |= t == tipos::Seccion, longitudinal |= t == tipos::Longitudinal;
        }
        const bool obra = perfil && seccion && longitudinal;
        // Entry f - 1 is the initial tick of row f. A work with only a plan and a longitudinal
        // starts with rows 3 and 6 ticked, since `obra` needs profile, section and longitudinal
        // together.
        const bool defecto[Listados_Todos] = {obra, obra, planta, obra, seccion, longitudinal, obra, perfil};
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Imprimir Listados en PDF:"));
        for (int f = 1; f <= Listados_Todos; ++f)
            d.Anade_Campo(campo::Casilla, Listado_Todo_Nombre(f), defecto[f - 1] ? QStringLiteral("1") : QStringLiteral("0"));
        d.Mostrar();
        if (d.Cancelado()) return;
        std::vector<bool> elegidos;
        // Fields are read by the position in which they were added, counting from 1, so field f is
        // listing f.
        for (int f = 1; f <= Listados_Todos; ++f) elegidos.push_back(d.Lee(f) == QLatin1String("1"));

        {
            Marco_Progreso marco;
            // Each chosen listing is made first and its printing kept, so that the cover names
            // only the listings that print pages.
            std::vector<std::vector<std::function<void()>>> impresiones(Listados_Todos);
            std::vector<bool> con_paginas(Listados_Todos, false);
            for (int f = 1; f <= Listados_Todos; ++f) {
                if (!elegidos[size_t(f - 1)]) continue;
                Ventana().Control_Texto(QStringLiteral("labPDF"),
                                        QStringLiteral("Imprimiendo ") + Listado_Todo_Nombre(f) + QStringLiteral(", espera ..."));
                // Lives for one turn of the loop, so retention is already off when the kept
                // printings run below; otherwise they could be queued again instead of printed.
                Retencion r;
                ejecuta(f);
                impresiones[size_t(f - 1)] = r.Toma();
                con_paginas[size_t(f - 1)] = !impresiones[size_t(f - 1)].empty();
            }
            // Tested before the print job is opened, so a choice without data does not print a
            // lone cover.
            if (std::find(con_paginas.begin(), con_paginas.end(), true) == con_paginas.end()) {
                MsgBox(QStringLiteral("Los listados elegidos no tienen datos que imprimir"), msg::Informacion,
                       QStringLiteral("Imprimir Listados en PDF:"));
            } else {
                Impresora_Documento(QStringLiteral("Todos los Listados"));
                Pdf_Guarda_ImagenSECC(QStringLiteral("Prueba"), Portada_Listados(con_paginas), Listado_Fichero(), QStringLiteral("LISTADOS "),
                                      QString(), 0, 0, -1);
                // Unchosen and empty listings hold empty vectors here, so the pages follow the row
                // order without further tests.
                for (const auto& impresion : impresiones)
                    for (const auto& imprime : impresion) imprime();
                Impresora_Termina();
            }
        }
        // The range is tested again because the number of drawings may differ from what it was at
        // the start.
        if (activo >= 1 && activo <= Doc.NDibujos) M_Dibujo_Pon(activo, 0);
        Dibuja(0, 0);
    });
}

} // namespace qlm
