// The language files ("Ayuda 2021 <language>.txt"): read when a language is chosen and applied
// over the menu definition. More than 700 entries or a file that ends inside an entry is the
// error the translation reports; whatever is read, applying it twice gives what once gave, and
// the menu written back as a language file reads back without error.
#include "objetivo.h"
#include "qlm_rutas.h"

#include "core/error_vb.h"
#include "shell/idioma_fichero.h"
#include "shell/menu_fichero.h"

using namespace qlm;

QLM_OBJETIVO(idioma, 64) {
    Idioma_Entradas e;
    try {
        e = Idioma_Lee_Bytes(datos);
    } catch (const ErrorVB& err) {
        QLM_EXIGE(err.numero == 9 || err.numero == 62);
        return;
    }
    QLM_EXIGE(e.Cuenta() <= Idioma_Entradas_Max);
    QLM_EXIGE(e.Titulos.size() == e.Codigos.size() && e.Ayudas.size() == e.Codigos.size());
    static const Menu_Datos base = [] {
        Menu_Datos m;
        Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m);
        return m;
    }();
    Menu_Datos una = base;
    Idioma_Aplica(una, e);
    Menu_Datos dos = una;
    Idioma_Aplica(dos, e);
    for (size_t m = 0; m < una.Menu.size(); ++m)
        for (size_t i = 0; i < una.Menu[m].Opcion.size(); ++i) {
            QLM_EXIGE(una.Menu[m].Opcion[i].Texto == dos.Menu[m].Opcion[i].Texto);
            QLM_EXIGE(una.Menu[m].Opcion[i].Ayuda == dos.Menu[m].Opcion[i].Ayuda);
        }
    const Idioma_Entradas vuelta = Idioma_Lee_Bytes(Idioma_Escribe(una));
    QLM_EXIGE(vuelta.Cuenta() <= Idioma_Entradas_Max);
}

QLM_SEMILLAS(idioma) {
    std::vector<QByteArray> s;
    for (const char* f : {"resources/Ayuda 2021 Espanol.txt", "resources/Ayuda 2021 Ingles.txt",
                          "resources/Ayuda 2021 Aleman.txt"})
        s.push_back(fuzz::Fichero_Proyecto(f));
    return s;
}
