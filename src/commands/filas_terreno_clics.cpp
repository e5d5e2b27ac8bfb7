// The hand edits of the terrain model by clicks (a triangle from three points, a point inserted,
// a polyline draped): their rows in the command chain and what their
// clicks and moves do in the mouse engine.
#include "commands/clic_planta.h"
#include "model/captura_punto.h"
#include "commands/cruz_ventana.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "model/vista_servicios.h"
#include "core/estado.h"
#include "terrain/mdt_triangulo.h"
#include "terrain/puntos_fuera.h"
#include "work/en3d_estado.h"
#include "view/transformaciones.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

// The guide lines from the triangle's first points to the cursor (one, then two).
void guias(double x, double y) {
    auto& I = Inter;
    const int32_t pts[2] = {I.Seg_Vertice1, I.Tri3P_Modo == 1 ? I.Seg_Vertice2 : 0};
    for (int k = 0; k < 2; ++k) {
        Marca_Linea& l = I.Lineas_Guia[size_t(3 + k)];
        const int32_t p = pts[k];
        if (p < 1 || p > W.NPuntos) continue;
        // From where the point is drawn (in the 3D view, its projection).
        l = {true, double(Pantalla_X(PtoX_Vista()[p])), double(Pantalla_Y(PtoY_Vista()[p])), double(Pantalla_X(x)), double(Pantalla_Y(y))};
    }
}

} // namespace

void Filas_Terreno(Tabla_Filas& t) {
    const auto fila = [&t](const char* codigo, const char* necesita, const char* clave, const char* recoge,
                           const char* paso1) {
        t.Codigos({QString::fromUtf8(codigo)}, std::function<void(const QString&)>([=](const QString&) {
                      int16_t cancela = 0;
                      Iniciar(QString::fromUtf8(necesita), QString::fromUtf8(clave), QString::fromUtf8(recoge), cancela,
                              0, QString::fromUtf8(paso1), QString());
                  }));
    };
    fila(Cod::Crear_triangulo, "PUN", "CrearTrian", "Pun", "1P");
    fila(Cod::Insertar_punto, "PUM", "Mdt_Inserta_Punto", "Pun", "1");
    fila(Cod::Proyectar_polilinea, "POL", "Proyectar Pol en MDT", "Pol", "P1");
}

void Pasos_Terreno(Pasos_Tablas& p) {
    // Each click on an existing point is the next corner; a click on empty ground does nothing.
    p.Cadena.Pon({QStringLiteral("CrearTrian")}, [](Paso_Clic& c) {
        QString lista;
        const int32_t k = Pto_Cercano(c.X, c.Y, lista, 0);
        if (k > 0) Triangulo_Crea_3P(Vertice_En_Su_Lugar(k));
    });
    // Each click inserts the point under it, or a new point there, into the model.
    p.Cadena.Pon({QStringLiteral("Mdt_Inserta_Punto")}, [](Paso_Clic& c) {
        QString lista;
        int32_t k = Pto_Cercano(c.X, c.Y, lista, 0);
        double x = c.X, y = c.Y;
        if (!Clic_En_Planta(x, y, k)) return;
        MDT_pto_inserta(k, x, y);
        Vista_Dibuja();
    });
    // The polyline under the click takes the model's heights; the command ends either way.
    p.Cadena.Pon({QStringLiteral("Proyectar Pol en MDT")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) {
            MDT_Pol_Proyecta(Inter.Pol_Pulsada);
            Vista_Dibuja();
        }
        Orden_Termina(0);
    });
    p.Previa_B.Pon({QStringLiteral("CrearTrian")}, [](Paso_Clic& c) {
        if (Inter.Pol_Edita > 0) guias(c.X, c.Y);
    });
}

} // namespace qlm
