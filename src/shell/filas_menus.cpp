// The rows of the command chain that the menus, the languages and the help answer.
#include "shell/filas_ventana.h"
#include "commands/filas.h"
#include "work/guardas.h"
#include "shell/barras_iconos.h"
#include "shell/ayuda.h"
#include "shell/ayuda_documentos.h"
#include "shell/comandos_ventanas.h"
#include "shell/componentes.h"
#include "shell/idioma.h"
#include "work/ventana.h"
#include "core/codigos_orden.h"

namespace qlm {

// Fills the table with one row per command code or range of codes, each tied to a lambda that runs
// when its code is dispatched. A lambda gets the code as text, and most ignore it because the row
// already settles what to do; the rows that serve several codes with one action read it.
void Filas_Menus(Tabla_Filas& t) {
    for (const Idioma_Def& d : Idiomas) {
        const QString codigo = QString::fromLatin1(d.codigo);
        // The language code is captured by value, since the lambda outlives this turn of the loop
        // and a reference to codigo would dangle. The row itself is keyed by the decimal text of
        // d.id.
        t.Codigos({QString::number(d.id)}, [codigo](const QString&) { Carga_Treducc(codigo); });
    }
    t.Codigos({L(Cod::Lista_de_ordenes)}, [](const QString&) { Comandos_T(); });
    t.Codigos({L(Cod::Configuracion)}, [](const QString&) { Configuracion_Dialogo(); });
    t.Codigos({L(Cod::Propiedades_rapidas)}, [](const QString&) { Propiedades_Rapidas_Ajustes(); });
    t.Codigos({L(Cod::Buscar_ordenes)}, [](const QString&) { Sugerencia(); });
    // Both codes share one action, so the number received is passed on to tell Sub_menu which was
    // asked for.
    t.Codigos({L(Cod::CAD_AutoCAD), L(Cod::Idioma)}, [](const QString& c) { Ventana().Sub_menu(c.toInt()); });
    t.Codigos({L(Cod::Calculadora)}, [](const QString&) { Calculadora(); });
    t.Codigos({L(Cod::Acerca_de)}, [](const QString&) { Acerca_De(); });
    t.Codigos({L(Cod::Novedades)}, [](const QString&) { Novedades_Abrir_Pdf(); });
    t.Codigos({L(Cod::Leer_dibujos_DWG)}, [](const QString&) { PDF_Muestra(); });
    t.Codigos({L(Cod::Foro)}, [](const QString&) { A_Foro(); });
    t.Codigos({L(Cod::Cursos_en_video)}, [](const QString&) { A_Videos_2(); });
    t.Codigos({L(Cod::Videos)}, [](const QString&) { A_Videos(); });
    t.Codigos({L(Cod::Colabora)}, [](const QString&) { A_Donacion(); });
    t.Codigos({L(Cod::Pagina_de_Quiloma)}, [](const QString&) { A_Web(); });
    t.Codigos({L(Cod::Aviso_compatibilidad)}, [](const QString&) { Aviso_compativilidad(); });
    t.Codigos({L(Cod::Aviso_metodo_3)}, [](const QString&) { Ext_Aviso_Metodo3(); });
    // The bar-file buttons of the icon customiser: 1894 reads a bar file, 1893 writes one.
    t.Codigos({L(Cod::Barra_de_iconos_lee)}, [](const QString&) {
        // Barras_Ventana may give null, and then the command does nothing.
        if (Barras_Iconos* b = Barras_Ventana()) b->cmdBarra_Click(0);
    });
    t.Codigos({L(Cod::Barra_de_iconos_escribe)}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->cmdBarra_Click(1);
    });
    // One row covers the codes from the first to the last named here. The code picks the example
    // and is narrowed to 16 bits, so the codes of this range must stay at or below 32767.
    t.Rango(L(Cod::Zanja), L(Cod::Plataforma_compensada), [](const QString& c) { Ejemplos_Menu(int16_t(c.toInt())); });
    t.Codigos({L(Cod::Documento_de_ayuda)}, [](const QString&) { Ayuda_Word_Iconos(); });
    t.Codigos({L(Cod::Listado_de_menus)}, [](const QString&) { Ayuda_Texto_Menus(); });
}

} // namespace qlm
