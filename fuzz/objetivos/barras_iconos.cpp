// The icon-bar files ("IconosV3.txt", "IconosH2.txt", "*.BAR", "Iconos 2019.txt"): whatever the
// bytes, a bar holds at most its limit of codes, and what was read writes back and reads the same.
#include "objetivo.h"

#include "shell/iconos_ficheros.h"

using namespace qlm;

QLM_OBJETIVO(barras_iconos, 64) {
    const Iconos_Lectura v = Iconos_V_Lee(datos);
    QLM_EXIGE(v.codigos.size() <= Iconos_Maximo);
    for (const QString& c : v.codigos) QLM_EXIGE(c.size() == 4);
    QLM_EXIGE(Iconos_V_Lee(Iconos_Escribe(v.codigos)).codigos == v.codigos);

    const Iconos_Lectura h = Iconos_H_Lee(datos);
    QLM_EXIGE(h.codigos.size() <= Iconos_Maximo);
    for (const QString& c : h.codigos) QLM_EXIGE(c.size() == 4 || c.size() == 5);
    QLM_EXIGE(Iconos_H_Lee(Iconos_Escribe(h.codigos)).codigos == h.codigos);

    const std::vector<Icono_Tipo_Registro> t = Iconos_Tipos_Lee(datos);
    QLM_EXIGE(!t.empty() && t.size() <= size_t(Iconos_Tipos_Registros) + 1);
    const std::vector<Icono_Tipo_Registro> otra = Iconos_Tipos_Lee(Iconos_Tipos_Escribe(t));
    QLM_EXIGE(otra.size() == t.size());
    for (size_t i = 1; i < t.size(); ++i) QLM_EXIGE(otra[i].Codigo == t[i].Codigo && otra[i].Tipo == t[i].Tipo);
}

QLM_SEMILLAS(barras_iconos) {
    return {fuzz::Fichero_Proyecto("resources/Iconos/IconosV3.txt"),
            fuzz::Fichero_Proyecto("resources/Iconos/IconosH2.txt"),
            QByteArray("1001\r\n\r\n12\r\n2315 x\r\n\"2316\",1000\r\nabc\r\n"),
            QByteArray("2315 1\r\n0 0\r\n999 2\r\n")};
}
