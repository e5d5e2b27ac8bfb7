#include "shell/iconos_marcas.h"

#include "commands/interaccion.h"
#include "commands/sel_estado.h"
#include "core/estado.h"
#include "shell/icono_boton.h"
#include "shell/menu_estado.h"
#include "shell/shell_estado.h"
#include "view/en3d_estado.h"
#include "view/pintores_estado.h"
#include "view/vista.h"

namespace qlm {

std::optional<int16_t> Marca_De(const QString& clave, bool barra_h, bool barra_v) {
    auto si = [](bool b) { return std::optional<int16_t>(b ? 1 : 0); };
    const Captura_Estado& c = Captura;
    const auto& f = W.Ver_Flags;
    if (clave == u"6005") return si(Vista.Escala_Grafica_Ver == -1);
    if (clave == u"6006") return si(Vista.Escala_Color_Ver == -1);
    if (clave == u"1821") return si(Shell.Lateral_Visible == -1);
    if (clave == u"1873") {
        if (En3D_Estado.Activa != 0) return std::nullopt;
        return si(Menus.Barra_H1_Fija == 0);
    }
    if (clave == u"1874") return si(barra_h);
    if (clave == u"1875") return si(barra_v);
    if (clave == u"1869") return si(c.Panel_Forzar);
    if (clave == u"1864") return si(c.Panel_Reja);
    if (clave == u"1863") return si(c.Panel_Orto);
    if (clave == u"1866") return si(c.Cercano_Activo == -1);
    if (clave == u"1891") return si(Inter.Dist_Visible);
    if (clave == u"9201") return si(f.Polilineas_Ver == 1 && W.NPol > 0);
    if (clave == u"9202") return si(f.Polilineas_Ver == 1 && W.NPol > 0 && Pintores.Rellenos_Ocultos == -1);
    if (clave == u"9501") return si(W.NTex > 0 && f.Entidades[9] == 1);
    return std::nullopt;
}

void Activa_Iconos(const std::vector<IcoN*>& iconos, bool barra_h, bool barra_v) {
    for (IcoN* i : iconos) {
        if (!i || !i->isVisibleTo(i->parentWidget())) continue;
        if (i->Infomacion.isEmpty()) {
            if (i->Tipo != 5 && i->Tipo != 6 && i->Tipo != 8) i->Fija(1);
            continue;
        }
        if (i->Tipo == 5 || i->Tipo == 6 || i->Tipo == 8) continue;
        i->Fija(Marca_De(i->Infomacion, barra_h, barra_v).value_or(0));
    }
}

} // namespace qlm
