/*
 * Fills the tables of callable entries through which lower layers reach routines of higher ones.
 * Each helper below takes one table by reference and stores a small lambda in each entry it sets;
 * the routines themselves run later, when some layer calls the entry. Servicios_Conecta runs the
 * helpers one after another and, in a debug build, then checks that no entry was left out. The
 * program's main calls it before the QApplication exists, so the helpers must go on storing
 * callables only and must not touch the window or a drawing.
 */
#include "app/servicios.h"
#include "core/servicio.h"
#include "view/obra_vista_servicios.h"
#include "view/pintura_servicios.h"
#include "work/arbol_servicios.h"
#include "work/carga_servicios.h"
#include "work/deshacer_servicios.h"
#include "work/redibujo_servicios.h"
#include "view/indices_edicion.h"

#include "commands/busca_polilinea.h"
#include "commands/despachador.h"
#include "commands/etiquetas.h"
#include "commands/foto_ordenes.h"
#include "commands/iniciar.h"
#include "commands/sel_mover.h"
#include "commands/seleccion_ops.h"
#include "commands/teclado.h"
#include "commands/ventana_servicios.h"
#include "model/arbol_trabajo.h"
#include "model/capa_crear_dialogo.h"
#include "model/capas_actualiza.h"
#include "model/capas_lista.h"
#include "model/formatos.h"
#include "road/clo_crear.h"
#include "model/panel_obra.h"
#include "road/clo_pinta.h"
#include "road/peralte_seccion.h"
#include "road/perfil_ventana.h"
#include "shell/ayuda.h"
#include "shell/comandos_ventanas.h"
#include "shell/filas_ventana.h"
#include "shell/dialogos_qt.h"
#include "terrain/curvado.h"
#include "terrain/rotura_mdt.h"
#include "view/capa_terreno.h"
#include "view/extremos_pasadas.h"
#include "view/mdt_extremos.h"
#include "view/redibujo_zona.h"
#include "view/redibujo_zona_consultas.h"
#include "work/limpieza.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/vista_3d.h"
#include "view/zoom.h"
#include "work/orden_servicios.h"
#include "work/rejillas_servicios.h"
#include "commands/bandas.h"
#include "model/capas_crea.h"
#include "model/capas_ordenes.h"
#include "model/replanteo_eje_dibuja.h"
#include "output/cuadricula.h"
#include "road/ajustar_kv.h"
#include "road/bombeo.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_panel.h"
#include "road/cajeo_taludes_seccion.h"
#include "road/perfil_proyecta.h"
#include "road/rasante_obra.h"
#include "shell/panel_textos.h"
#include "work/vista.h"

namespace qlm {

namespace {

// Asking for the view again.
void redibujo_conecta() {
    // The table is taken by reference, here and in the other helpers: filling a copy would leave
    // the callers with empty entries.
    Servicios_Redibujo& r = Redibujo_Servicios();
    r.Dibuja = [](int16_t primero, int16_t conserva) { Dibuja(primero, conserva); };
    r.Dibuja_1 = [](int16_t conserva) { Dibuja_1(conserva); };
    r.Dibuja_Si_Se_Ve = [] { Dibuja_Si_Se_Ve(); };
    r.Vista_Refresca = [] { Vista_Refresca(); };
    r.Zoom_Todo = [] { Zoom_Todo(); };
    r.Zoom_dibuja = [](int modo, int16_t sin_redibujo) { Zoom_dibuja(modo, sin_redibujo); };
    r.MaximosyMinimos = [](int16_t bruto) { MaximosyMinimos(bruto); };
    r.Vision_3D = [](int16_t modo) { Vision_3D(modo); };
    r.En3D_Dibujo_Desempaquetado = [](const Vista_Estado& previa) { En3D_Dibujo_Desempaquetado(previa); };
}

// Filling the work's panels again.
void arbol_conecta() {
    Servicios_Arbol& a = Arbol_Servicios();
    a.Arbol_de_Trabajo = [] { Arbol_de_Trabajo(); };
    a.Arbol_Dibujos_En_Orden = [] { return Arbol_Dibujos_En_Orden(); };
    a.LISTA_DE_CAPAS = [] { LISTA_DE_CAPAS(); };
    a.CAPAS_ACTUALIZA = [](int16_t bandera) { return CAPAS_ACTUALIZA(bandera); };
    a.Capa_Crear_Dialogo = [] { Capa_Crear_Dialogo(); };
    a.Capas_crea = [](const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                      int16_t grosor, int16_t buscar, int16_t reemplazar) {
        Capas_crea(nombre, activa, color, tipo, actual, grosor, buscar, reemplazar);
    };
    a.Vertices_Total_Muestra = [] { Vertices_Total_Muestra(); };
    a.Lateral_Titulo = [](const char* codigo) { return Lateral_Titulo(codigo); };
}

// What a drawing or a work just loaded hands on.
void carga_conecta() {
    Servicios_Carga& c = Carga_Servicios();
    c.Curvado_Al_Cargar = [](int32_t ncurvas) { Curvado_Al_Cargar(ncurvas); };
    c.Eje_Trabajo_Abierto = [] { Eje_Trabajo_Abierto(); };
    c.Perfil_Barra_Oculta = [] { Perfil_Barra_Oculta(); };
    c.Formatos_Extension_Todos = [] { Formatos_Extension_Todos(); };
    // The drawing goes through by reference, so Peralte_Suma works on the caller's own drawing and
    // not on a copy.
    c.Peralte_Suma = [](Dibujo& d, double pk) { Peralte_Suma(d, pk); };
    c.Foto_Desempaqueta = [] { Foto_Desempaqueta(); };
}

// An undo step applied in place.
void deshacer_conecta() {
    Servicios_Deshacer& d = Deshacer_Servicios();
    // Before it, the terrain's kept picture and the contour and breakline engines let go of their
    // copies of the point and triangle arrays (they no longer hold for the model; the kept picture
    // waits for the repaint of the areas touched), so that the step writes where the arrays are.
    d.Copias_Suelta = [] {
        Curvado_Cache_Suelta();
        Rotura_Olvida();
        Capa_Terreno_Suelta();
        Zona_Cifras_Suelta(true);
        Extremos_MDT_Suelta_Copias();
        Extremos_Suelta_Copias();
        Limpieza_Suelta_Copias();
        Redibujo_Zona_Suelta();
    };
    d.Curvado_Repone = [] { Curvado_Repone(); };
}

// What the redraws paint of the linear work.
void obra_vista_conecta() {
    Servicios_Obra_Vista& o = Obra_Vista_Servicios();
    // With entero the panel's mode is emptied first, so FRA_Pdef starts with no mode; otherwise it
    // finds the mode that was there before. Clearing it after the call would come too late for
    // this filling.
    o.Panel_Obra_Pon = [](bool entero) {
        if (entero) Panel_Obra.Panel_Obra_Modo.clear();
        FRA_Pdef();
    };
    // The road is regenerated once the redraw has ended.
    o.Clo_CREAR = [] { Clo_CREAR_Despues(); };
    // The routine answers with a number, and only -1 counts as yes; the comparison turns it into
    // the bool of the entry.
    o.Clo_Rasante_Hay = [] { return Clo_Rasante_Hay() == -1; };
    // A work with no drawing yet shows no stake-out.
    o.Clo_Pol_Es_Replanteo = [](int32_t dibujo) {
        // The range is tested first, so a drawing number outside the array never reaches
        // Clo_Dib_Es_Replanteo. With an upper bound of 3, drawing 4 answers false at once, while 0
        // to 3 are asked.
        return dibujo >= 0 && dibujo <= Doc.Dibujos.Limite_Superior() && Clo_Dib_Es_Replanteo(dibujo) == -1;
    };
    o.Replanteo_Eje_Dibuja = [] { Replanteo_Eje_Dibuja(); };
    o.Seccion_Tipo_Prepara = [] {
        // A redraw adds no drawing: the work's slopes are read only when it keeps them.
        bool datos1 = false;
        // The scan stops at the first Datos1 drawing and stays within both the count and the
        // array: with NDibujos at 5 and an upper bound of 3 it looks at 1 to 3. std::as_const
        // selects the reading access, as nothing is changed here.
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) && !datos1; ++i)
            datos1 = std::as_const(Doc.Dibujos)[i].Tipo == tipos::Datos1;
        int16_t carga = -1, nada = 0;
        if (datos1) Taludes_Propiedades(carga, nada);
        // The ends are placed whether or not slopes were read, and after the reading, so that they
        // fall on the slopes just loaded. The axis mark follows.
        Taludes_Extremos_Pon();
        Secc_Tipo_eje(Pic_Dibujo());
        // Clo_Pte_Maxima needs a variable for its second argument; what it may leave there is not
        // used.
        double valor = 0;
        Clo_Pte_Maxima(0, valor);
    };
    // Secc_Tipo_eje is called in two forms: with the drawing's number here, and with the picture
    // alone in Seccion_Tipo_Prepara.
    o.Secc_Tipo_eje_Bloque = [](Picture& p, int32_t d) { Secc_Tipo_eje(p, d); };
    o.Taludes_Dibuja = [](Picture& p, int32_t pol) { Taludes_Dibuja(p, pol); };
    o.Ajustar_Kv_Pinta = [](Picture& p, int32_t pol, double paso) { Ajustar_Kv_Pinta(p, pol, paso); };
    o.Perfil_Proyecta_Marcas = [](Picture& p, int32_t pol) { Perfil_Proyecta_Marcas(p, pol); };
    // One entry covers both updates, so a caller cannot ask for the vertical curves and forget the
    // projected marks.
    o.Rasantes_Al_Dia = [] {
        Rasante_Acuerdos_Actualiza();
        Perfil_Proyecta_Actualiza();
    };
}

// The painters above the view.
void pintura_conecta() {
    Servicios_Pintura& p = Pintura_Servicios();
    p.Foto_Dibuja = [] { Foto_Dibuja(); };
    p.Dibuja_Cuadricula = [](Picture& pic) { Dibuja_Cuadricula(pic); };
    // The test for a pending band is made here, so the painter can call this after any redraw,
    // with or without an open pair.
    p.Banda_Redibuja = [] {
        if (Goma_Pendiente()) Goma_Redibuja();
    };
}

// Running a command.
void orden_conecta() {
    Servicios_Orden& o = Orden_Servicios();
    // cancela stays a reference through the lambda: taken by value, an answer written by Iniciar
    // would stop here. The same holds for the texts of Etiqueta_Ico and for the polyline and side
    // numbers of Polilinea_cercana.
    o.Iniciar = [](const QString& necesita, const QString& clave, const QString& recoge, int16_t& cancela,
                   int16_t usar_seleccion, const QString& paso1, const QString& paso2) {
        Iniciar(necesita, clave, recoge, cancela, usar_seleccion, paso1, paso2);
    };
    o.Orden_Termina = [](int16_t limpia) { Orden_Termina(limpia); };
    o.Ejecuta_Orden = [](const QString& codigo) { Ejecuta_Orden(codigo); };
    o.mn_Raton1_Cancelar_Click = [] { mn_Raton1_Cancelar_Click(); };
    o.Etiqueta_Ico = [](int32_t numero, QString& paso1, QString& paso2) { Etiqueta_Ico(numero, paso1, paso2); };
    o.Girar_Todo = [](double cx, double cy, double angulo) { Girar_Todo(cx, cy, angulo); };
    o.Seleccion_Marca = [] { Seleccion_Marca(); };
    o.Polilinea_cercana = [](double x, double y, int32_t& pol, int32_t& seg) { Polilinea_cercana(x, y, pol, seg); };
    o.Form_KeyDown = [](int tecla, int mayusculas) { Form_KeyDown(tecla, mayusculas); };
}

// What the commands ask of the main window: with no window they find no bar and show nothing.
void ventana_ordenes_conecta() {
    Servicios_Ventana_Ordenes& v = Ventana_Ordenes_Servicios();
    v.Filas_Ventana = [](Tabla_Filas& t) { Filas_Ventana(t); };
    v.Filas_Iconos = [](Tabla_Filas& t) { Filas_Iconos(t); };
    v.Filas_Menus = [](Tabla_Filas& t) { Filas_Menus(t); };
    // Only Ayuda::Dwg opens the PDF help; every other value opens the Excel one, so a value added
    // to Ayuda lands there until it gets a case of its own.
    v.Ayuda_Abre = [](Ayuda a) { a == Ayuda::Dwg ? PDF_Muestra() : Excel_Ayuda(); };
    v.Arranque_Primer_Movimiento = [] { Arranque_Primer_Movimiento(); };
}

// Points and triangles edited and restored in place.
void rejillas_conecta() {
    Servicios_Rejillas& r = Rejillas_Servicios();
    // The object returned here carries the edit: the same one must go to Edicion_Puntos_Anadidos
    // or Edicion_Puntos_Paso, which may change it, and at the end to Edicion_Puntos_Termina, which
    // only reads it.
    r.Edicion_Puntos_Empieza = [](bool triangulos) { return Edicion_Puntos_Empieza(triangulos); };
    r.Edicion_Puntos_Anadidos = [](Edicion_Puntos& e, int32_t desde) { Edicion_Puntos_Anadidos(e, desde); };
    r.Edicion_Puntos_Paso = [](Edicion_Puntos& e, const std::shared_ptr<const Paso_Puntos>& p, bool adelante) {
        Edicion_Puntos_Paso(e, p, adelante);
    };
    r.Edicion_Puntos_Termina = [](const Edicion_Puntos& e) { Edicion_Puntos_Termina(e); };
    // A restore works as a pair too: what the start returns has to be handed to the end.
    r.Edicion_Restaura_Empieza = [] { return Edicion_Restaura_Empieza(); };
    r.Edicion_Restaura_Termina = [](const Edicion_Restauro& e) { Edicion_Restaura_Termina(e); };
}

} // namespace

void Servicios_Conecta() {
    Servicios_Ventana_Conecta();
    redibujo_conecta();
    arbol_conecta();
    carga_conecta();
    deshacer_conecta();
    obra_vista_conecta();
    pintura_conecta();
    orden_conecta();
    ventana_ordenes_conecta();
    rejillas_conecta();
#ifndef NDEBUG
    // This check has to stay last, because an entry connected after it would be reported as
    // missing. qFatal ends the program with the names joined by commas; with NDEBUG defined the
    // check is not compiled.
    if (const QStringList sin = Servicios_Sin_Conectar(); !sin.isEmpty())
        qFatal("Servicios sin conectar: %s", qPrintable(sin.join(QStringLiteral(", "))));
#endif
}

} // namespace qlm
