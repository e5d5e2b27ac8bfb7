// Rows of codes that no subsystem's group took: frame-only codes, the pan steps, the fixed view
// window, display switches, the selection start, point creation by clicks, random points,
// radiation and the least-squares traverse.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/poligonal.h"
#include "commands/ptos_alea.h"
#include "commands/radiacion.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "work/ventana_fija.h"
#include "platform/dialogos.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/escala_grafica.h"
#include "view/mdt_ordena.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

// Points made by clicks with a height rule (0 height 0, 1 the fixed height, 2 asked for each
// point, 3 the terrain model's).
void puntos_por_clics(const QString& necesita, int32_t cota_modo) {
    int16_t cancela = 0;
    Iniciar(necesita, L("Crear puntos"), QString(), cancela, 0, L("1S"), QString());
    if (cancela != 0) return;
    Inter.Punto_Crea_Modo = -1;
    Inter.Cota_Modo = cota_modo;
}

} // namespace

void Filas_Barrido(Tabla_Filas& t) {
    // Codes that run the dispatcher's frame only (the coordinate prefixes have nothing to set).
    t.Codigos({L(Cod::Prefijo_coordenadas_1), L(Cod::Prefijo_coordenadas_2), L(Cod::Prefijo_coordenadas_3)},
              sin_accion);
    t.Codigos({L(Cod::Ventana_a_CAD)}, [](const QString&) { Ext_Ventana_hDC(); });

    // Pan by one eighth of the picture (or turn the 3D view), and the zoom steps.
    const std::pair<const char*, int> pasos[] = {{Cod::Desplazar_1, 1},   {Cod::Desplazar_2, 2},  {Cod::Desplazar_3, 3},
                                                 {Cod::Desplazar_4, 4},   {Cod::Desplazar_5, 5},  {Cod::Desplazar_6, 6},
                                                 {Cod::Desplazar_7, 7},   {Cod::Desplazar_8, 8},  {Cod::Desplazar_9, 9},
                                                 {Cod::Desplazar_10, 10}, {Cod::Desplazar_11, 11}};
    for (const auto& [codigo, direccion] : pasos)
        t.Codigos({L(codigo)}, [d = direccion](const QString&) { Dibujar(d); });
    t.Codigos({L(Cod::Zoom_perfiles)}, [](const QString&) { Zoom_Perfiles(-1, 0); });

    // The fixed view window: refused in 3D, switched off when on, else drawn as a rectangle.
    t.Codigos({L(Cod::Ventana_fija)}, Fila_Accion([](const QString&) {
        if (En3D_Estado.Activa == -1 && Ventana_Fija.Activa == 0) {
            MsgBox(L("No disponible en 3D"), msg::Exclamacion, L("Zoom Ventana Fija:"));
            Sesion.Orden_Ocupado = 0;
            return Fila_Fin::Sale;
        }
        if (Ventana_Fija.Activa == -1) {
            Ventana_Fija.Activa = 0;
            Dibuja(0, 0);
            return Fila_Fin::Sale;
        }
        int16_t cancela = 0;
        Iniciar(QString(), L("RectanguloV"), QString(), cancela, 0, L("1"), L("2"));
        if (cancela == 0) {
            Inter.Modo_Entrada_Puntos = -1;
            Inter.Forma_Modo = L("RectanV");
        }
        return Fila_Fin::Cierra;
    }));

    // Display switches and the rendering check.
    t.Codigos({L(Cod::Escala_grafica)}, [](const QString&) { Escal_grafica_Conmuta(); });
    t.Codigos({L(Cod::Renderizado_color)}, [](const QString&) {
        Renderizado_comprueba(0, 0);
        Dibuja(0, 0);
    });
    t.Codigos({L(Cod::Renderizado_relieve)}, [](const QString&) {
        Renderizado_comprueba(-1, 0);
        Dibuja(0, 0);
    });

    // With nothing selected, selection mode.
    Fila_Iniciar(t, {L(Cod::Modo_seleccion)}, L("SEL"), QString(), L("Sel"), L("Sel"), QString());

    // Points by clicks: the fixed height is asked first (a cancel starts nothing).
    t.Codigos({L(Cod::Puntos_con_clics)}, [](const QString&) { puntos_por_clics(QString(), 0); });
    t.Codigos({L(Cod::Puntos_con_clics_a_una_cota)}, [](const QString&) {
        const double z = Ext_Pide_Numero2(Inter.Cota_Puntos_Crear, L("Cota de los puntos a crear:"), 3);
        if (z == Numero_Cancelado) return;
        Inter.Cota_Puntos_Crear = z;
        puntos_por_clics(QString(), 1);
    });
    t.Codigos({L(Cod::Puntos_con_clics_pidiendo_la_cota)}, [](const QString&) { puntos_por_clics(QString(), 2); });
    t.Codigos({L(Cod::Puntos_con_clics_con_cota_del_MDT)}, [](const QString&) { puntos_por_clics(L("MDT"), 3); });

    // Random points in place of the drawing's content.
    t.Codigos({L(Cod::Puntos_aleatorios)}, [](const QString&) { PtosAlea_Inicia(); });
    // Points observed from a station.
    t.Codigos({L(Cod::Radiacion)}, [](const QString&) { Radiacion(); });
    // The least-squares traverse.
    t.Codigos({L(Cod::Poligonal_por_minimos_cuadrados)}, [](const QString&) { Minimos_cuadrados(); });
}

} // namespace qlm
