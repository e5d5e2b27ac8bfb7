#include "app/servicios.h"
#include "view/indices_edicion.h"

#include "app/redibujo_servicios.h"
#include "commands/busca_polilinea.h"
#include "commands/despachador.h"
#include "commands/etiquetas.h"
#include "commands/foto_ordenes.h"
#include "commands/iniciar.h"
#include "commands/sel_mover.h"
#include "commands/seleccion_ops.h"
#include "commands/teclado.h"
#include "commands/ventana_servicios.h"
#include "exchange/intercambio_servicios.h"
#include "model/arbol_trabajo.h"
#include "model/capa_crear_dialogo.h"
#include "model/capas_actualiza.h"
#include "model/capas_lista.h"
#include "model/formatos.h"
#include "road/clo_crear.h"
#include "road/eje_ordenes.h"
#include "road/peralte_seccion.h"
#include "road/perfil_ventana.h"
#include "shell/ayuda.h"
#include "shell/comandos_ventanas.h"
#include "shell/filas_ventana.h"
#include "shell/dialogos_qt.h"
#include "terrain/curvado.h"
#include "terrain/mdt_pol.h"
#include "view/desplazamiento.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/vista_3d.h"
#include "view/zoom.h"
#include "work/orden_servicios.h"
#include "work/rejillas_servicios.h"
#include "work/trabajo_servicios.h"

namespace qlm {

void Servicios_Trabajo_Conecta() {
    Servicios_Trabajo& s = Trabajo_Servicios();
    s.Dibuja = [](int16_t primero, int16_t conserva) { Dibuja(primero, conserva); };
    s.Dibuja_1 = [](int16_t conserva) { Dibuja_1(conserva); };
    s.Dibuja_Si_Se_Ve = [] { Dibuja_Si_Se_Ve(); };
    s.Dibuja_Orden = [](int16_t bandera) { Dibuja_Orden(bandera); };
    s.Dibujo_Picture_Limpia = [] { Dibujo_Picture_Limpia(); };
    s.Vista_Refresca = [] { Vista_Refresca(); };
    s.Zoom_Todo = [] { Zoom_Todo(); };
    s.Zoom_dibuja = [](int modo, int16_t sin_redibujo) { Zoom_dibuja(modo, sin_redibujo); };
    s.MaximosyMinimos = [](int16_t bruto) { MaximosyMinimos(bruto); };
    s.Vision_3D = [](int16_t modo) { Vision_3D(modo); };
    s.En3D_Dibujo_Desempaquetado = [](const Vista_Estado& previa) { En3D_Dibujo_Desempaquetado(previa); };
    s.Arbol_de_Trabajo = [] { Arbol_de_Trabajo(); };
    s.LISTA_DE_CAPAS = [] { LISTA_DE_CAPAS(); };
    s.CAPAS_ACTUALIZA = [](int16_t bandera) { return CAPAS_ACTUALIZA(bandera); };
    s.Capa_Crear_Dialogo = [] { Capa_Crear_Dialogo(); };
    s.Curvado_Al_Cargar = [](int32_t ncurvas) { Curvado_Al_Cargar(ncurvas); };
    s.Eje_Trabajo_Abierto = [] { Eje_Trabajo_Abierto(); };
    s.Perfil_Barra_Oculta = [] { Perfil_Barra_Oculta(); };
    s.Formatos_Extension_Todos = [] { Formatos_Extension_Todos(); };
    s.Peralte_Suma = [](Dibujo& d, double pk) { Peralte_Suma(d, pk); };
}

void Servicios_Conecta() {
    Servicios_Redibujo_Conecta();
    Servicios_Ventana_Conecta();
    Servicios_Trabajo_Conecta();
    Servicios_Intercambio& s = Intercambio_Servicios();
    s.Ejes_A_Dibujo = [] { Clo_Dib_Genera(); };
    s.Curvado_Calcula = [](int16_t bandera) { Calcula_Curvado(bandera); };
    s.MDT_Polilinea = [](int32_t pol, int16_t anadir, int32_t desde, int32_t hasta) { MDT_Pol(pol, anadir, desde, hasta); };
    s.Ayuda_Dwg = [] { PDF_Muestra(); };
    Servicios_Ordenes_Conecta();
}

void Servicios_Ordenes_Conecta() {
    Servicios_Orden& o = Orden_Servicios();
    o.Iniciar = [](const QString& necesita, const QString& clave, const QString& recoge, int16_t& cancela,
                   int16_t usar_seleccion, const QString& paso1, const QString& paso2) {
        Iniciar(necesita, clave, recoge, cancela, usar_seleccion, paso1, paso2);
    };
    o.Orden_Termina = [](int16_t limpia) { Orden_Termina(limpia); };
    o.Ejecuta_Orden = [](const QString& codigo) { Ejecuta_Orden(codigo); };
    o.mn_Raton1_Cancelar_Click = [] { mn_Raton1_Cancelar_Click(); };
    o.Etiqueta_Ico = [](int32_t numero, QString& paso1, QString& paso2) { Etiqueta_Ico(numero, paso1, paso2); };
    o.Foto_Desempaqueta = [] { Foto_Desempaqueta(); };
    o.Girar_Todo = [](double cx, double cy, double angulo) { Girar_Todo(cx, cy, angulo); };
    o.Seleccion_Marca = [] { Seleccion_Marca(); };
    o.Polilinea_cercana = [](double x, double y, int32_t& pol, int32_t& seg) { Polilinea_cercana(x, y, pol, seg); };
    // The window's own rows and keys: with no window they find no bar and show nothing.
    Servicios_Ventana_Ordenes& v = Ventana_Ordenes_Servicios();
    v.Filas_Ventana = [](Tabla_Filas& t) { Filas_Ventana(t); };
    v.Filas_Iconos = [](Tabla_Filas& t) { Filas_Iconos(t); };
    v.Filas_Menus = [](Tabla_Filas& t) { Filas_Menus(t); };
    v.Excel_Ayuda = [] { Excel_Ayuda(); };
    v.Arranque_Primer_Movimiento = [] { Arranque_Primer_Movimiento(); };
    Servicios_Rejillas& r = Rejillas_Servicios();
    r.Edicion_Puntos_Empieza = [](bool triangulos) { return Edicion_Puntos_Empieza(triangulos); };
    r.Edicion_Puntos_Anadidos = [](Edicion_Puntos& e, int32_t desde) { Edicion_Puntos_Anadidos(e, desde); };
    r.Edicion_Puntos_Paso = [](Edicion_Puntos& e, const std::shared_ptr<const Paso_Puntos>& p, bool adelante) {
        Edicion_Puntos_Paso(e, p, adelante);
    };
    r.Edicion_Puntos_Termina = [](const Edicion_Puntos& e) { Edicion_Puntos_Termina(e); };
    r.Edicion_Restaura_Empieza = [] { return Edicion_Restaura_Empieza(); };
    r.Edicion_Restaura_Termina = [](const Edicion_Restauro& e) { Edicion_Restaura_Termina(e); };
}

} // namespace qlm
