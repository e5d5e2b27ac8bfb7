#include "app/servicios.h"
#include "view/indices_edicion.h"

#include "commands/busca_polilinea.h"
#include "commands/despachador.h"
#include "commands/etiquetas.h"
#include "commands/foto_ordenes.h"
#include "commands/iniciar.h"
#include "commands/sel_mover.h"
#include "commands/seleccion_ops.h"
#include "commands/teclado.h"
#include "exchange/intercambio_servicios.h"
#include "road/eje_ordenes.h"
#include "shell/ayuda.h"
#include "shell/dialogos_qt.h"
#include "terrain/curvado.h"
#include "terrain/mdt_pol.h"
#include "work/orden_servicios.h"
#include "work/rejillas_servicios.h"

namespace qlm {

void Servicios_Conecta() {
    Servicios_Ventana_Conecta();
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
