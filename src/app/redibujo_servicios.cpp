#include "app/redibujo_servicios.h"

#include "view/redibujo_servicios.h"

#include "commands/bandas.h"
#include "commands/foto_ordenes.h"
#include "view/interaccion.h"
#include "commands/iniciar.h"
#include "view/sel_estado.h"
#include "commands/seleccion_ops.h"
#include "commands/teclado.h"
#include "model/arbol_trabajo.h"
#include "model/capas_actualiza.h"
#include "model/capas_crea.h"
#include "model/capas_lista.h"
#include "model/capas_ordenes.h"
#include "model/replanteo_eje_dibuja.h"
#include "road/ajustar_kv.h"
#include "road/clo_crear.h"
#include "road/perfil_proyecta.h"
#include "road/perfil_ventana.h"
#include "road/bombeo.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_panel.h"
#include "road/cajeo_taludes_seccion.h"
#include "work/vista.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_dibujos.h"
#include "road/rasante_obra.h"
#include "output/cuadricula.h"
#include "shell/barras_iconos.h"
#include "shell/menu_estado.h"
#include "shell/panel_textos.h"
#include "view/mdt_tocado.h"
#include "view/colores_z.h"
#include "work/ventana.h"
#include "view/terreno_vista.h"
#include "view/en3d_decora.h"
#include "view/en3d_orden.h"
#include "view/escala_color.h"
#include "view/pinta_bandas.h"
#include "view/pinta_curvado.h"
#include "view/pinta_mdt.h"
#include "view/capa_terreno.h"
#include "view/extremos_pasadas.h"
#include "view/mdt_extremos.h"
#include "view/redibujo_zona.h"
#include "view/redibujo_zona_consultas.h"
#include "terrain/curvado.h"
#include "terrain/rotura_mdt.h"
#include "work/deshacer.h"
#include "work/limpieza.h"

namespace qlm {

void Servicios_Redibujo_Conecta() {
    Servicios_Redibujo_Datos& s = Servicios_Redibujo;
    s.Foto_Dibuja = [] { Foto_Dibuja(); };
    s.En3d_Sort = [] { En3d_Sort(); };
    s.En3d_Sort_Solido = [] { En3d_Sort_Solido(); };
    s.Vista3D_Caja_Dibuja = [](int mostrar) { Vista3D_Caja_Dibuja(int16_t(mostrar)); };
    s.Vista3D_Base_Dibuja = [] { Vista3D_Base_Dibuja(); };
    s.Ejes_3D = [] { Ejes_3D(); };
    s.En3D_Coloca_Controles = [] { En3D_Coloca_Controles(); };
    s.Ver_Ejes = [](int d) { Ver_Ejes(int16_t(d)); };
    // Terrain display and contours.
    s.Dibuja_Triangulos = [](Picture& p, int, int modo) { Dibuja_Triangulos(p, modo); };
    s.Dibuja_Triangulos2 = [](Picture& p, int modo) { Dibuja_Triangulos2(p, modo); };
    s.Curvado_Directo_Dibuja = [](Picture& p, int modo) { Curvado_Directo_Dibuja(p, modo); };
    s.Curvado_Dibuja_Lineas = [](Picture& p) { Curvado_Dibuja_Lineas(p); };
    s.Dibujo_Curvado_Color1 = [](Picture& p, int modo) { Dibujo_Curvado_Color1(p, modo); };
    s.Curvado_Numero_Vertices = [] { Curvado_Numero_Vertices(); };
    s.Escala_Color = [] { Escala_Color(); };
    s.Escala_Color_Pon = [] { Escala_Color_Pon(); };
    s.Escala_Pon_iconos = [] { Escala_Pon_iconos(); };
    // Height colour ramp.
    s.Color_de_Indice = [](int32_t i) { return Color_de_Indice(i); };
    s.Colores_Z_Numero = [] { return Colores_Z.Colores_Z_Pasos; };
    // The linear work is regenerated once the redraw has ended.
    s.Clo_CREAR = [] { Clo_CREAR_Despues(); };
    // A typical section: its slopes loaded and its grade's ends placed on them before the paint,
    // then the slopes and the axis mark drawn.
    s.Taludes_Propiedades = [] {
        // A redraw adds no drawing: the work's slopes are read only when it keeps them.
        bool datos1 = false;
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) && !datos1; ++i)
            datos1 = std::as_const(Doc.Dibujos)[i].Tipo == tipos::Datos1;
        int16_t carga = -1, nada = 0;
        if (datos1) Taludes_Propiedades(carga, nada);
        Taludes_Extremos_Pon();
    };
    s.Taludes_Edita = [] {
        int16_t cancela = 0, nada = 0;
        Taludes_Propiedades(cancela, nada);
    };
    s.Secc_Tipo_eje = [] { Secc_Tipo_eje(Pic_Dibujo()); };
    s.Secc_Tipo_eje_Bloque = [](Picture& p, int32_t d) { Secc_Tipo_eje(p, d); };
    s.FRA_Pdef = [] { FRA_Pdef(); };
    s.Taludes_Dibuja = [](Picture& p, int32_t pol) { Taludes_Dibuja(p, pol); };
    // The work tree, the layers and their list.
    s.Arbol_de_Trabajo = [] { Arbol_de_Trabajo(); };
    s.Arbol_Dibujos_En_Orden = [] { return Arbol_Dibujos_En_Orden(); };
    s.CAPAS_ACTUALIZA = [](int16_t bandera) { return CAPAS_ACTUALIZA(bandera); };
    s.LISTA_DE_CAPAS = [] { LISTA_DE_CAPAS(); };
    s.Capas_crea = [](const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                      int16_t grosor, int16_t buscar, int16_t reemplazar) {
        Capas_crea(nombre, activa, color, tipo, actual, grosor, buscar, reemplazar);
    };
    s.MDT_Cota_Punto = [](double x, double y, int16_t& sin_triangulo) { return MDT_Cota_Punto(x, y, sin_triangulo); };
    // The icon bars of the window, when it has them.
    s.Carga_IcoV = [] {
        if (Barras_Iconos* b = Barras_Ventana()) b->Carga_IcoV(-1);
    };
    s.Menu_Bloqueo_3D = [] {
        if (Menus.Barra_H1_Fija != 0)
            if (Barras_Iconos* b = Barras_Ventana()) b->Menu_Bloqueo_3D();
    };
    // Selection and picking.
    s.MOSTRAR_PROPIEDADES = [] { MOSTRAR_PROPIEDADES(); };
    // The vertex total of the status bar.
    s.Vertices_Total_Muestra = [] { Vertices_Total_Muestra(); };
    // The entities panel of the side column.
    s.Lateral_Actualiza = [](const QString& c) { Ventana().Lateral_Actualiza(c); };
    s.Lateral_Titulo = [](const char* codigo) { return Lateral_Titulo(codigo); };
    s.Perfil_Barra_Oculta = [] { Perfil_Barra_Oculta(); };
    s.Cercana_Activa = [] { return Captura.Modo_Cercano == -1; };
    s.Cercano_Activo = [] { return Captura.Cercano_Activo == -1; };
    // The coordinate grid of the plan.
    s.Dibuja_Cuadricula = [](Picture& p) { Dibuja_Cuadricula(p); };
    // A full redraw wipes the highlight of the polyline under the cursor.
    s.Polilinea_Resaltada_Olvida = [] { Captura.Pol_Senalada = 0; };
    // The pending command and the window's keys. A zoom window ends the pending command but
    // keeps the selection.
    s.Orden_Actual = [] { return Inter.Orden_Actual; };
    s.Form_KeyDown = [](int tecla, int mayus) { Form_KeyDown(tecla, mayus); };
    s.Orden_Termina = [] { Orden_Termina(-1); };
    // The band of an open pair is drawn again over a new picture.
    s.Banda_Pendiente = [] { return Goma_Pendiente(); };
    s.Banda_Redibuja = [] { Goma_Redibuja(); };
    // The linear work: the panel of the work shows when the axis has what its design needs, and
    // a typical section shows the slopes of its crown.
    s.Clo_Rasante_Hay = [] { return Clo_Rasante_Hay() == -1; };
    s.Replanteo_Eje_Dibuja = [] { Replanteo_Eje_Dibuja(); };
    s.Clo_Pte_Maxima = [] {
        double valor = 0;
        Clo_Pte_Maxima(0, valor);
    };
    s.Peralte_Demo = [](bool solo_aplicado) {
        if (solo_aplicado && Peralte_Ajustes.Peralte_SiNo != 1) return;
        Peralte_Demo();
    };
    // Grade lines: their vertical curves, their marks on the cross sections, and what they bring
    // up to date before a full redraw.
    s.Ajustar_Kv_Pinta = [](Picture& p, int32_t pol, double paso) { Ajustar_Kv_Pinta(p, pol, paso); };
    s.Perfil_Proyecta_Marcas = [](Picture& p, int32_t pol) { Perfil_Proyecta_Marcas(p, pol); };
    s.Rasante_Acuerdos_Actualiza = [] { Rasante_Acuerdos_Actualiza(); };
    s.Perfil_Proyecta_Actualiza = [] { Perfil_Proyecta_Actualiza(); };
}

} // namespace qlm

namespace qlm {

// Before an undo step is applied in place, the terrain's kept picture and the contour and
// breakline engines let go of their copies of the point and triangle arrays (they no longer hold
// for the model; the kept picture waits for the repaint of the areas touched), so that the step
// writes where the arrays are.
[[maybe_unused]] const bool Deshacer_Suelta_Conectado = (Deshacer_Suelta_Copias = [] {
    Curvado_Cache_Suelta();
    Rotura_Olvida();
    Capa_Terreno_Suelta();
    Zona_Cifras_Suelta(true);
    Extremos_MDT_Suelta_Copias();
    Extremos_Suelta_Copias();
    Limpieza_Suelta_Copias();
    Redibujo_Zona_Suelta();
}, true);

[[maybe_unused]] const bool Deshacer_Curvado_Conectado = (Deshacer_Curvado_Repone = [] { Curvado_Repone(); }, true);

} // namespace qlm
