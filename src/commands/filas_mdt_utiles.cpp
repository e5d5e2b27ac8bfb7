// Rows and click steps of the terrain model tools: the grid mesh, breaklines by hand, the
// deletion and selection of triangles, colouring, slope arrows, surfaces and the other tools that
// work on an existing model.
#include "commands/cruz_ventana.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/mdt_superficie.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "model/poli_barra.h"
#include "model/polilinea_anade.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "terrain/compara_z_mdt.h"
#include "terrain/inserta_dibujo.h"
#include "terrain/leyendas_mdt.h"
#include "terrain/maxima_pendiente.h"
#include "terrain/mdt_de_polilineas.h"
#include "terrain/malla.h"
#include "work/mdt_estado.h"
#include "terrain/rotura_mdt.h"
#include "terrain/tri_elimina.h"
#include "view/tri_region.h"
#include "terrain/triang_pol.h"
#include "work/ventana.h"
#include "view/desplazamiento.h"
#include "view/en3d_orden.h"
#include "view/pinta_flechas.h"
#include "view/redibujo.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_MDT_Utiles(Tabla_Filas& t) {
    t.Codigos({L(Cod::Malla)}, [](const QString&) {
        int16_t cancela = 0;
        Malla(0, cancela);
        Vista_Refresca();
    });
    // A breakline drawn point by point: each side goes into the model as it is drawn, the points
    // made by clicks taking the model's height.
    Fila_Iniciar(t, {L(Cod::Dibujar_linea_de_rotura)}, L("MDT"), L("CreaPolirotura"), L("Pun"), L("1"), QString(), [] {
        auto& I = Inter;
        I.Modo_Entrada_Puntos = -1;
        I.Punto_Crea_Modo = -1;
        I.Pol_Secuencial = 0;
        I.Cota_Modo = 3;
        I.Polirotura_Modo = L("CreaPolirotura");
        W.Ver_Flags.Polilineas_Ver = 1;
        BPol().CargaBarra();
    });

    // Triangles deleted or selected.
    t.Codigos({L(Cod::Borrar_todos)}, [](const QString&) { Triangulacion_Elimina(); });
    Fila_Iniciar(t, {L(Cod::Por_vertice)}, L("Mdt"), L("Tri_Elimina_por_ver"), L("Pun"), L("1P"), QString());
    Fila_Iniciar(t, {L(Cod::Por_alineacion)}, L("MDT"), L("Elimina_MDT_alineac"), QString(), L("1"), L("2"),
                 [] { Inter.Modo_Entrada_Puntos = -1; });
    Fila_Iniciar(t, {L(Cod::Seleccionar_por_alineacion)}, L("MDT"), L("Selecciona_MDT_alineac"), QString(), L("1"),
                 L("2"), [] { Inter.Modo_Entrada_Puntos = -1; });
    Fila_Iniciar(t, {L(Cod::Fuera_de_polilinea)}, L("PPM"), L("Tri_Eli_Ext_Pol"), L("Pol"), L("P1"), QString(),
                 [] { MDT_Estado.Tri_Borra_Interior = 0; });
    Fila_Iniciar(t, {L(Cod::Dentro_de_polilinea)}, L("PPM"), L("Tri_Eli_Ext_Pol"), L("Pol"), L("P1"), QString(),
                 [] { MDT_Estado.Tri_Borra_Interior = -1; });
    Fila_Iniciar(t, {L(Cod::Perimetro_desde_polilinea)}, L("POL"), L("Pol_Perimetro"), L("Pol"), L("P1"), QString());

    // Colours of the model.
    t.Codigos({L(Cod::Leyenda_de_pendientes)}, [](const QString&) { MDT_Color_Pendiente(); });
    t.Codigos({L(Cod::Leyenda_de_cotas_centrada), L(Cod::Color_rojo_MDT)}, [](const QString&) { Color_Rojo_MDT(); });
    t.Codigos({L(Cod::Leyenda_de_cotas), L(Cod::Coloree_MDT)}, [](const QString&) { Coloree_MDT(); });
    t.Codigos({L(Cod::Color_por_polilineas)}, [](const QString&) { Colores_por_polilineas(); });
    t.Codigos({L(Cod::Mapa_de_pendientes)}, [](const QString&) { MDT_Mapa_por_Pte(); });

    // Measures.
    t.Codigos({L(Cod::Superficie_3D)}, [](const QString&) { MDT_Superficie_3D(); });
    t.Codigos({L(Cod::Cotas_contra_otro_MDT)}, [](const QString&) { Ptos_compara_Z_2MDT_por_capa(); });

    // Models made or set in from others.
    t.Codigos({L(Cod::MDT_desde_polilineas), L(Cod::MDT_saca_de_polilinea)}, [](const QString&) { MDT_saca_de_Pol(); });
    t.Codigos({L(Cod::Insertar_un_MDT)}, [](const QString&) { Inserta_Dibujo(0, 0); });
    Fila_Iniciar(t, {L(Cod::Linea_de_maxima_pendiente)}, L("MDT"), L("MaximaPte"), L("PUN"), L("MT1"), L("MT2"),
                 [] { Inter.Modo_Entrada_Puntos = -1; });

    // The painting order of the triangles: by mean X, mean Y or height (the model keeps its own).
    t.Codigos({L(Cod::Ordenar_triangulos_por_X)}, [](const QString&) {
        MDT_Ordena_Pintado(W.PtoX, 0);
        Dibuja_Simple();
    });
    t.Codigos({L(Cod::Ordenar_triangulos_por_Y)}, [](const QString&) {
        MDT_Ordena_Pintado(W.PtoY, 0);
        Dibuja_Simple();
    });
    t.Codigos({L(Cod::Ordenar_triangulos_por_cota)}, [](const QString&) {
        MDT_Ordena_Pintado(W.PtoZ, -1);
        Dibuja_Simple();
    });

    // The menu groups of the model's tools open their bar.
    t.Codigos({L(Cod::Herramientas_del_MDT), L(Cod::Borrar_triangulos)},
              [](const QString& c) { Ventana().Sub_menu(c.toInt()); });
}

void Pasos_MDT_Utiles(Pasos_Tablas& p) {
    p.Par.Pon({L("CreaPolirotura")}, [](Paso_Clic&) {
        auto& I = Inter;
        Polilinea_Clic_Sigue();
        const int32_t n = I.Pol_Vertice_Nuevo;
        if (I.Polirotura_Modo != L("CreaPolirotura") || !Hay_Triangulos(W) || n < 1 || n > W.NPol) return;
        const Poli_Datos& pol = std::as_const(W.Poli_Datos)[n];
        if (pol.NVertices < 2) return;
        MDT_Rotura_Calcula(pol.Vertices[pol.NVertices - 1], pol.Vertices[pol.NVertices]);
        Dibuja_Orden(0);
    });
    // The triangles around the point nearest to each click; the command stays.
    p.Cadena.Pon({L("Tri_Elimina_por_ver")}, [](Paso_Clic& c) { Tri_Elimina_por_ver(c.X, c.Y); });
    p.Par.Pon({L("Elimina_MDT_alineac")}, [](Paso_Clic& c) {
        Tri_Elimina_por_Alineacion_Orden(Inter.Pto1_X, Inter.Pto1_Y, c.X, c.Y);
    });
    p.Par.Pon({L("Selecciona_MDT_alineac")}, [](Paso_Clic& c) {
        const double x1 = Inter.Pto1_X, y1 = Inter.Pto1_Y;
        Informa_Limpia();
        Tri_Cambia_por_Alineacion_Haz(x1, y1, c.X, c.Y);
    });
    // The triangles outside (2625) or inside (2626) the picked polyline; the deletion ends the
    // command when it acts.
    p.Cadena.Pon({L("Tri_Eli_Ext_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Triang_Elim_Ext_pol(Inter.Pol_Pulsada, 0, 0);
    });
    // A line of maximum slope between the two clicks; the rubber line goes with the redraw.
    p.Par.Pon({L("MaximaPte")}, [](Paso_Clic&) {
        auto& I = Inter;
        Crea_MaximaPte(I.Pto1_Indice, I.Pto2_Indice, I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y);
        Dibuja(0, 0);
        Deshacer(0);
    });
    // The picked polyline, closed in X, Y and Z, becomes the model's perimeter.
    p.Cadena.Pon({L("Pol_Perimetro")}, [](Paso_Clic&) {
        const int32_t n = Inter.Pol_Pulsada;
        if (n <= 0) return;
        if (Pol_Cerrada_XYZ(n) == -1) {
            W.Poli_Datos[n].Vertices[0] = -200;
            Dibuja(0, 0);
            Orden_Termina(0);
        } else {
            MsgBox(QStringLiteral("La polilínea seleccionada, nº ") + QString::number(n) + QStringLiteral(", no está cerrada"),
                   msg::Informacion, QStringLiteral("Perímetro del MDT"));
        }
    });
}

} // namespace qlm
