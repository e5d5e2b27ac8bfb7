// The rows of the command chain that the menus, the languages and the help answer.
#include "commands/filas.h"
#include "work/guardas.h"
#include "shell/barras_iconos.h"
#include "shell/ayuda.h"
#include "shell/ayuda_documentos.h"
#include "shell/comandos_ventanas.h"
#include "shell/componentes.h"
#include "shell/idioma.h"
#include "work/ventana.h"

namespace qlm {

void Filas_Menus(Tabla_Filas& t) {
    for (const Idioma_Def& d : Idiomas) {
        const QString codigo = QString::fromLatin1(d.codigo);
        t.Codigos({QString::number(d.id)}, [codigo](const QString&) { Carga_Treducc(codigo); });
    }
    t.Codigos({L("1861")}, [](const QString&) { Comandos_T(); });
    t.Codigos({L("9890")}, [](const QString&) { Configuracion_Dialogo(); });
    t.Codigos({L("1892")}, [](const QString&) { Propiedades_Rapidas_Ajustes(); });
    t.Codigos({L("8011")}, [](const QString&) { Sugerencia(); });
    t.Codigos({L("7120"), L("1850")}, [](const QString& c) { Ventana().Sub_menu(c.toInt()); });
    t.Codigos({L("8001")}, [](const QString&) { Calculadora(); });
    t.Codigos({L("8002")}, [](const QString&) { Acerca_De(); });
    t.Codigos({L("4213")}, [](const QString&) { Novedades_Abrir_Pdf(); });
    t.Codigos({L("7312")}, [](const QString&) { PDF_Muestra(); });
    t.Codigos({L("8003")}, [](const QString&) { A_Foro(); });
    t.Codigos({L("8004")}, [](const QString&) { A_Videos_2(); });
    t.Codigos({L("8007")}, [](const QString&) { A_Videos(); });
    t.Codigos({L("8013")}, [](const QString&) { A_Donacion(); });
    t.Codigos({L("8015")}, [](const QString&) { A_Web(); });
    t.Codigos({L("8009")}, [](const QString&) { Aviso_compativilidad(); });
    t.Codigos({L("8008")}, [](const QString&) { Ext_Aviso_Metodo3(); });
    // The bar-file buttons of the icon customiser: 1894 reads a bar file, 1893 writes one.
    t.Codigos({L("1894")}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->cmdBarra_Click(0);
    });
    t.Codigos({L("1893")}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->cmdBarra_Click(1);
    });
    t.Rango(L("8111"), L("8122"), [](const QString& c) { Ejemplos_Menu(int16_t(c.toInt())); });
    t.Codigos({L("8031")}, [](const QString&) { Ayuda_Word_Iconos(); });
    t.Codigos({L("8032")}, [](const QString&) { Ayuda_Texto_Menus(); });
}

} // namespace qlm
