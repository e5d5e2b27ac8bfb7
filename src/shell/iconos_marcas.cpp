#include "shell/iconos_marcas.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "shell/icono_boton.h"
#include "shell/menu_estado.h"
#include "model/shell_estado.h"
#include "view/terreno_vista.h"
#include "view/en3d_estado.h"
#include "work/pintores_estado.h"
#include "work/vista.h"

namespace qlm {

namespace {

// The point and label options: pressed or released while the points are shown, otherwise
// inactive (11 on, 10 off).
std::optional<int16_t> marca_puntos(const QString& clave) {
    const auto& e = W.Ver_Flags.Entidades;
    const bool vivas = e[0] == 1 && W.NPuntos > 0;
    auto opcion = [&](bool on) { return std::optional<int16_t>(vivas ? (on ? 1 : 0) : (on ? 11 : 10)); };
    if (clave == u"9101") return std::optional<int16_t>(e[0] == 1 ? 1 : 0);
    for (int n = 1; n <= 4; ++n)
        if (clave == QString::number(9110 + n)) return opcion(e[1] == n);
    if (clave == u"9121") return opcion(e[12] == 0);
    if (clave == u"9122") return opcion(e[12] == 1);
    if (clave == u"9123" || clave == u"9124") return std::optional<int16_t>(vivas ? 0 : 10);
    const bool rotulos = e[13] == 1;
    std::optional<bool> on;
    if (clave == u"9131") on = rotulos;
    else if (clave == u"9141") on = e[5] == 1;
    else if (clave == u"9142") on = e[6] == 1;
    else if (clave == u"9143") on = Pintores.Rotulo_X == 1;
    else if (clave == u"9144") on = Pintores.Rotulo_Y == 1;
    else if (clave == u"9145") on = e[7] == 1;
    else if (clave == u"9146") on = e[10] == 1;
    else if (clave == u"9147") on = e[8] == 0;
    else if (clave == u"9148") on = e[8] == 1;
    if (!on) return std::nullopt;
    if (vivas && rotulos) return std::optional<int16_t>(*on ? 1 : 0);
    if (vivas && clave == u"9131") return std::optional<int16_t>(0);
    return std::optional<int16_t>(*on ? 11 : 10);
}

// The CAD application of each of its commands, as its list names it.
const std::pair<const char*, const char*> Versiones_CAD[] = {
    {"7124", "GstarCAD 2019(x32)"},   {"7146", "ZWCAD 2021(x64)"},      {"7144", "ZWCAD 2020(x64)"},
    {"7143", "ZWCAD 2020(x32)"},      {"7134", "ZWCAD 2019(x64)"},      {"7133", "ZWCAD 2019(x32)"},
    {"7129", "ZWCAD 2018(x64)"},      {"7128", "ZWCAD 2018(x32)"},      {"7142", "ZWCAD 2017(x64)"},
    {"7141", "ZWCAD 2017(x32)"},      {"7115", "ZWCAD Classic"},        {"7147", "AutoCad 2021(x64)"},
    {"7145", "AutoCad 2020(x64)"},    {"7132", "AutoCad 2019(x64)"},    {"7131", "AutoCad 2018(x64)v2"},
    {"7126", "AutoCad 2018(x64)v1"},  {"7127", "AutoCad 2018(x32)"},    {"7123", "AutoCad 2017(x64)"},
    {"7125", "AutoCad 2017(x32)"},    {"7121", "AutoCad 2015-16(x64)"}, {"7119", "AutoCad 2015-16(x32)"},
    {"7118", "AutoCad 2013-14(x64)"}, {"7117", "AutoCad 2013-14(x32)"}, {"7116", "AutoCad 2010-12(x64)"},
    {"7111", "AutoCad 2010-12(x32)"}, {"7122", "AutoCad 2007-9(x64)"},  {"7112", "AutoCad 2007-9(x32)"},
    {"7113", "AutoCad 2004-6(x32)"},  {"7114", "AutoCad 2000-2(x32)"}};

// The exaggeration each of the 3D view's commands sets.
const std::pair<const char*, double> Exageraciones[] = {{"8852", 2},  {"8853", 3},  {"8854", 4},  {"8855", 5},
                                                        {"8856", 10}, {"8857", 15}, {"8858", 20}, {"8859", 30}};

} // namespace

std::optional<int16_t> Marca_De(const QString& clave, bool barra_h, bool barra_v, const QString& cad) {
    auto si = [](bool b) { return std::optional<int16_t>(b ? 1 : 0); };
    const Captura_Estado& c = Captura;
    const auto& f = W.Ver_Flags;
    const auto& e = f.Entidades;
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
    if (clave == u"9501") return si(W.NTex > 0 && e[9] == 1);
    if (auto m = marca_puntos(clave)) return m;
    for (const auto& [codigo, version] : Versiones_CAD)
        if (clave == QLatin1String(codigo)) return si(cad == QLatin1String(version));
    const En3D_Estado_Datos& d = En3D_Estado;
    if (clave == u"8801" || clave == u"8803") return si(d.Activa == -1);
    if (clave == u"8851") return si(d.Exageracion < 2.0);
    for (const auto& [codigo, valor] : Exageraciones)
        if (clave == QLatin1String(codigo)) return si(d.Exageracion == valor);
    if (clave == u"8863") return si(d.Caja == -1);
    if (clave == u"8866") return si(d.Ejes == -1);
    // Terrain and contour options count only while their display is on over a terrain model.
    const auto& t = f.Terreno;
    const bool mdt = t.MDT_Ver == 1 && W.NTri >= 0, curvas = t.Curvas_Ver == 1 && W.NTri >= 0;
    if (mdt || curvas) {
        if (clave == u"4319") return si(Terreno_Vista.Sombreado_MDT == -1);
        if (clave == u"4315") return si(t.Mapa_Pendientes == 1);
    }
    if (mdt) {
        if (clave == u"9301") return si(true);
        if (clave == u"9311") return si(t.MDT_Coloreado_Opcion == 1);
        if (clave == u"9321") return si(t.MDT_Metodo == 2);
        if (clave == u"9322") return si(t.MDT_Metodo == 3);
        if (clave == u"9323") return si(t.MDT_Metodo == 4);
        if (clave == u"9324") return si(W.MDT_Color_Por_Pol == -1);
    }
    if (curvas) {
        if (clave == u"9401") return si(true);
        if (clave == u"9411") return si(t.Curvas_Metodo == 1);
        if (clave == u"9412") return si(t.Curvas_Metodo == 2);
        if (clave == u"9421") return si(t.MDT_Coloreado == 1);
        if (clave == u"9422") return si(t.MDT_Coloreado == 2);
    }
    return std::nullopt;
}

void Activa_Iconos(const std::vector<IcoN*>& iconos, bool barra_h, bool barra_v, const QString& cad) {
    for (IcoN* i : iconos) {
        if (!i || !i->isVisibleTo(i->parentWidget())) continue;
        if (i->Infomacion.isEmpty()) {
            if (i->Tipo != 5 && i->Tipo != 6 && i->Tipo != 8) i->Fija(1);
            continue;
        }
        if (i->Tipo == 5 || i->Tipo == 6 || i->Tipo == 8) continue;
        i->Fija(Marca_De(i->Infomacion, barra_h, barra_v, cad).value_or(0));
    }
}

} // namespace qlm
