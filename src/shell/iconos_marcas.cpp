/*
 * Works out the mark of a bar icon from the program's shared state and puts it on the icon.
 * Activa_Iconos walks the icons of a bar and asks Marca_De about those that carry a command code;
 * Marca_De compares the code with one command after another and returns at the first match,
 * handing the point and label options to marca_puntos on the way. An empty result means that no
 * test claimed the code, and the icon is then shown released. The state is only read here, so the
 * marks follow a change only when Activa_Iconos is called again.
 */
#include "shell/iconos_marcas.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "shell/icono_boton.h"
#include "shell/menu_estado.h"
#include "model/shell_estado.h"
#include "view/terreno_vista.h"
#include "work/en3d_estado.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

// The point and label options: pressed or released while the points are shown, otherwise
// inactive (11 on, 10 off).
std::optional<int16_t> marca_puntos(const QString& clave) {
    const auto& e = W.Ver_Flags.Entidades;
    // Both the display flag and at least one point are needed; with the flag on and an empty
    // drawing the options still come out inactive.
    const bool vivas = e[0] == 1 && W.NPuntos > 0;
    auto opcion = [&](bool on) { return std::optional<int16_t>(vivas ? (on ? 1 : 0) : (on ? 11 : 10)); };
    // The display switch itself looks at the flag alone, so it stays pressed in a drawing without
    // points and is never inactive.
    if (clave == QLatin1String(Cod::Ver_puntos)) return std::optional<int16_t>(e[0] == 1 ? 1 : 0);
    // The codes 9111 to 9114 share the one value e[1], so at most one is marked. With e[1] at 3
    // and points shown, 9113 gives 1 and the other three 0; with the points hidden they give 11
    // and 10.
    for (int n = 1; n <= 4; ++n)
        if (clave == QString::number(9110 + n)) return opcion(e[1] == n);
    if (clave == QLatin1String(Cod::Tamano_en_pixels)) return opcion(e[12] == 0);
    if (clave == QLatin1String(Cod::Tamano_en_metros)) return opcion(e[12] == 1);
    // These two are plain actions with no state to hold, so they are either released or inactive,
    // never pressed.
    if (clave == QLatin1String(Cod::Escala_mas) || clave == QLatin1String(Cod::Escala_menos))
        return std::optional<int16_t>(vivas ? 0 : 10);
    const bool rotulos = e[13] == 1;
    std::optional<bool> on;
    if (clave == QLatin1String(Cod::Datos_de_los_puntos)) on = rotulos;
    else if (clave == QLatin1String(Cod::Numero_del_punto)) on = e[5] == 1;
    else if (clave == QLatin1String(Cod::Nombre_del_punto)) on = e[6] == 1;
    else if (clave == QLatin1String(Cod::X_del_punto)) on = Pintores.Rotulo_X == 1;
    else if (clave == QLatin1String(Cod::Y_del_punto)) on = Pintores.Rotulo_Y == 1;
    else if (clave == QLatin1String(Cod::Cota_del_punto)) on = e[7] == 1;
    else if (clave == QLatin1String(Cod::Codigo_del_punto)) on = e[10] == 1;
    else if (clave == QLatin1String(Cod::Datos_en_vertical)) on = e[8] == 0;
    else if (clave == QLatin1String(Cod::Datos_en_horizontal)) on = e[8] == 1;
    // No label option matched: the empty result lets Marca_De go on with its remaining tests, so
    // it must not be replaced by a released mark.
    if (!on) return std::nullopt;
    // A single label option is live only while the labels as a whole are on as well as the points.
    if (vivas && rotulos) return std::optional<int16_t>(*on ? 1 : 0);
    // Reached with points shown but labels off. The label switch must then stay released and not
    // inactive, because it is the option that brings the labels back; the others fall through to
    // 10 or 11.
    if (vivas && clave == QLatin1String(Cod::Datos_de_los_puntos)) return std::optional<int16_t>(0);
    return std::optional<int16_t>(*on ? 11 : 10);
}

// The CAD application of each of its commands, as its list names it.
const std::pair<const char*, const char*> Versiones_CAD[] = {
    {Cod::GstarCAD_2019_x32, "GstarCAD 2019(x32)"},
    {Cod::ZWCAD_2021_x64, "ZWCAD 2021(x64)"},
    {Cod::ZWCAD_2020_x64, "ZWCAD 2020(x64)"},
    {Cod::ZWCAD_2020_x32, "ZWCAD 2020(x32)"},
    {Cod::ZWCAD_2019_x64, "ZWCAD 2019(x64)"},
    {Cod::ZWCAD_2019_x32, "ZWCAD 2019(x32)"},
    {Cod::ZWCAD_2018_x64, "ZWCAD 2018(x64)"},
    {Cod::ZWCAD_2018_x32, "ZWCAD 2018(x32)"},
    {Cod::ZWCAD_2017_x64, "ZWCAD 2017(x64)"},
    {Cod::ZWCAD_2017_x32, "ZWCAD 2017(x32)"},
    {Cod::ZWCAD_Classic, "ZWCAD Classic"},
    {Cod::AutoCad_2021_x64, "AutoCad 2021(x64)"},
    {Cod::AutoCad_2020_x64, "AutoCad 2020(x64)"},
    {Cod::AutoCad_2019_x64, "AutoCad 2019(x64)"},
    {Cod::AutoCad_2018_x64_v2, "AutoCad 2018(x64)v2"},
    {Cod::AutoCad_2018_x64_v1, "AutoCad 2018(x64)v1"},
    {Cod::AutoCad_2018_x32, "AutoCad 2018(x32)"},
    {Cod::AutoCad_2017_x64, "AutoCad 2017(x64)"},
    {Cod::AutoCad_2017_x32, "AutoCad 2017(x32)"},
    {Cod::AutoCad_2015_16_x64, "AutoCad 2015-16(x64)"},
    {Cod::AutoCad_2015_16_x32, "AutoCad 2015-16(x32)"},
    {Cod::AutoCad_2013_14_x64, "AutoCad 2013-14(x64)"},
    {Cod::AutoCad_2013_14_x32, "AutoCad 2013-14(x32)"},
    {Cod::AutoCad_2010_12_x64, "AutoCad 2010-12(x64)"},
    {Cod::AutoCad_2010_12_x32, "AutoCad 2010-12(x32)"},
    {Cod::AutoCad_2007_9_x64, "AutoCad 2007-9(x64)"},
    {Cod::AutoCad_2007_9_x32, "AutoCad 2007-9(x32)"},
    {Cod::AutoCad_2004_6_x32, "AutoCad 2004-6(x32)"},
    {Cod::AutoCad_2000_2_x32, "AutoCad 2000-2(x32)"}};

// The exaggeration each of the 3D view's commands sets.
const std::pair<const char*, double> Exageraciones[] = {
    {Cod::Exageracion_x2, 2},   {Cod::Exageracion_x3, 3},   {Cod::Exageracion_x4, 4},   {Cod::Exageracion_x5, 5},
    {Cod::Exageracion_x10, 10}, {Cod::Exageracion_x15, 15}, {Cod::Exageracion_x20, 20}, {Cod::Exageracion_x30, 30}};

} // namespace

// The tests run in order and the first match returns. The terrain and contour codes are the
// exception: they are compared only inside their conditions, so with the display off they run
// through to the empty result at the end.
std::optional<int16_t> Marca_De(const QString& clave, bool barra_h, bool barra_v, const QString& cad) {
    auto si = [](bool b) { return std::optional<int16_t>(b ? 1 : 0); };
    const Captura_Estado& c = Captura;
    const auto& f = W.Ver_Flags;
    const auto& e = f.Entidades;
    if (clave == QLatin1String(Cod::Escala_grafica)) return si(Vista.Escala_Grafica_Ver == -1);
    if (clave == QLatin1String(Cod::Escala_de_colores)) return si(Vista.Escala_Color_Ver == -1);
    if (clave == QLatin1String(Cod::Panel_lateral)) return si(Shell.Lateral_Visible == -1);
    if (clave == QLatin1String(Cod::Fijar_barra_de_usuario)) {
        if (En3D_Estado.Activa != 0) return std::nullopt;
        // The sense is inverted against the other switches: the icon shows pressed when the stored
        // value is 0.
        return si(Menus.Barra_H1_Fija == 0);
    }
    if (clave == QLatin1String(Cod::Barra_horizontal)) return si(barra_h);
    if (clave == QLatin1String(Cod::Barra_vertical)) return si(barra_v);
    if (clave == QLatin1String(Cod::Panel_forzar)) return si(c.Panel_Forzar);
    if (clave == QLatin1String(Cod::Rejilla)) return si(c.Panel_Reja);
    if (clave == QLatin1String(Cod::Orto)) return si(c.Panel_Orto);
    if (clave == QLatin1String(Cod::Captura_de_puntos)) return si(c.Cercano_Activo == -1);
    if (clave == QLatin1String(Cod::Distancias_visibles)) return si(Inter.Dist_Visible);
    if (clave == QLatin1String(Cod::Ver_polilineas)) return si(f.Polilineas_Ver == 1 && W.NPol > 0);
    if (clave == QLatin1String(Cod::Rellenos_como_lineas))
        return si(f.Polilineas_Ver == 1 && W.NPol > 0 && Pintores.Rellenos_Ocultos == -1);
    if (clave == QLatin1String(Cod::Ver_textos)) return si(W.NTex > 0 && e[9] == 1);
    // Only a result with a value ends the search; an empty one means that the code belongs to a
    // later test.
    if (auto m = marca_puntos(clave)) return m;
    for (const auto& [codigo, version] : Versiones_CAD)
        if (clave == QLatin1String(codigo)) return si(cad == QLatin1String(version));
    const En3D_Estado_Datos& d = En3D_Estado;
    if (clave == QLatin1String(Cod::Vision_3D) || clave == QLatin1String(Cod::Abrir_3D)) return si(d.Activa == -1);
    // Takes any exaggeration under 2, while the table below asks for the exact value. A value such
    // as 2.5 therefore marks none of these icons.
    if (clave == QLatin1String(Cod::Exageracion_x1)) return si(d.Exageracion < 2.0);
    for (const auto& [codigo, valor] : Exageraciones)
        if (clave == QLatin1String(codigo)) return si(d.Exageracion == valor);
    if (clave == QLatin1String(Cod::Caja_3D)) return si(d.Caja == -1);
    if (clave == QLatin1String(Cod::Ejes_3D)) return si(d.Ejes == -1);
    // Terrain and contour options count only while their display is on over a terrain model.
    const auto& t = f.Terreno;
    // A triangle count of 0 passes here, unlike the polylines and texts above, which need a count
    // over 0.
    const bool mdt = t.MDT_Ver == 1 && W.NTri >= 0, curvas = t.Curvas_Ver == 1 && W.NTri >= 0;
    // Shading and the slope map serve both displays, so either one is enough for them.
    if (mdt || curvas) {
        if (clave == QLatin1String(Cod::Sombreado)) return si(Terreno_Vista.Sombreado_MDT == -1);
        if (clave == QLatin1String(Cod::Mapa_de_pendientes)) return si(t.Mapa_Pendientes == 1);
    }
    if (mdt) {
        // The condition around it already holds the answer; with the model hidden this line is not
        // reached and the result is empty.
        if (clave == QLatin1String(Cod::Ver_triangulos)) return si(true);
        if (clave == QLatin1String(Cod::Lados_de_triangulos)) return si(t.MDT_Coloreado_Opcion == 1);
        if (clave == QLatin1String(Cod::Triangulos_en_verde)) return si(t.MDT_Metodo == 2);
        if (clave == QLatin1String(Cod::Triangulos_por_cota)) return si(t.MDT_Metodo == 3);
        if (clave == QLatin1String(Cod::Triangulos_por_clases_de_cota)) return si(t.MDT_Metodo == 4);
        if (clave == QLatin1String(Cod::Colores_por_polilineas)) return si(W.MDT_Color_Por_Pol == -1);
    }
    if (curvas) {
        if (clave == QLatin1String(Cod::Ver_curvas_de_nivel)) return si(true);
        if (clave == QLatin1String(Cod::Curvado_rapido)) return si(t.Curvas_Metodo == 1);
        if (clave == QLatin1String(Cod::Curvado_suavizado)) return si(t.Curvas_Metodo == 2);
        if (clave == QLatin1String(Cod::Bandas_de_color)) return si(t.MDT_Coloreado == 1);
        if (clave == QLatin1String(Cod::Bandas_de_color_por_cota)) return si(t.MDT_Coloreado == 2);
    }
    return std::nullopt;
}

void Activa_Iconos(const std::vector<IcoN*>& iconos, bool barra_h, bool barra_v, const QString& cad) {
    for (IcoN* i : iconos) {
        // Visibility is asked relative to the parent, so icons hidden on their own account are
        // skipped even when the bar itself is not on screen yet.
        if (!i || !i->isVisibleTo(i->parentWidget())) continue;
        if (i->Infomacion.isEmpty()) {
            // Types 5, 6 and 8 keep the mark they have, with or without a key; the test below
            // repeats the exclusion for icons that carry one.
            if (i->Tipo != 5 && i->Tipo != 6 && i->Tipo != 8) i->Fija(1);
            continue;
        }
        if (i->Tipo == 5 || i->Tipo == 6 || i->Tipo == 8) continue;
        // An empty result becomes 0, so commands without a state are released on each pass; 10 and
        // 11 go through unchanged.
        i->Fija(Marca_De(i->Infomacion, barra_h, barra_v, cad).value_or(0));
    }
}

} // namespace qlm
