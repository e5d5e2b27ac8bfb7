// Rows of the survey and GIS exchange formats: text points, LandXML, KML, GML, Excel, point
// clouds and the other road program's files.
#include "commands/aplitop.h"
#include "commands/cruz_ventana.h"
#include "commands/excel_orden.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/kml_ordenes.h"
#include "commands/landxml_ordenes.h"
#include "commands/nubes_orden.h"
#include "commands/pasos.h"
#include "commands/puntos_texto_importa.h"
#include "work/guardas.h"
#include "work/seleccion_estado.h"
#include "core/estado.h"
#include "exchange/puntos_exporta_ventana.h"
#include "view/desplazamiento.h"
#include "view/redibujo_ligero.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Formatos(Tabla_Filas& t) {
    t.Codigos({L(Cod::Importar_puntos_ASCII)}, [](const QString&) { Ascii_Importa(0, QString()); });
    Fila_Iniciar(t, {L(Cod::Importar_puntos_ASCII_en_polilinea)}, L("POL"), L("ASCII_Pol"), L("POL"), L("P1"),
                 QString());
    t.Codigos({L(Cod::Exportar_puntos_ASCII)}, [](const QString&) {
        std::vector<int32_t> sel;
        for (int32_t k = 1; k <= Seleccion.NSelPto && k <= Seleccion.SelPto.Limite_Superior(); ++k)
            sel.push_back(Seleccion.SelPto[k]);
        Ascii(sel);
    });
    t.Codigos({L(Cod::Importar_LandXML)}, [](const QString&) {
        Leer_XML();
        Vista_Refresca_Doble();
    });
    t.Codigos({L(Cod::Exportar_LandXML)}, [](const QString&) { Graba_XML(); });
    t.Codigos({L(Cod::Exportar_KML)}, [](const QString&) {
        Google_Kml_graba(0);
        Vista_Refresca();
    });
    t.Codigos({L(Cod::Situar_en_Google_Earth)}, [](const QString&) {
        Vista_Refresca();
        Vista_Refresca();
        Google_Kml_graba(-1);
        Vista_Refresca();
    });
    t.Codigos({L(Cod::Importar_KML)}, [](const QString&) {
        Google_Kml_Leer();
        Vista_Refresca_Doble();
    });
    // A polyline picked to go out at geographic or survey coordinates: a drawing that is not a plan
    // is refused before the pick.
    Fila_Iniciar(t, {L(Cod::Polilinea_a_KML)}, L("POL"), L("KML_Pol"), L("POL"), L("P1"), QString(), {},
                 [] { return Dibujo_En_Coordenadas(L("Guardar KML:")) != 0; });
    Fila_Iniciar(t, {L(Cod::Parcela_catastral_GML)}, L("POL"), L("GML_Pol"), L("POL"), L("P1"), QString(), {},
                 [] { return Dibujo_En_Coordenadas(L("Guardar GML:")) != 0; });
    t.Codigos({L(Cod::Exportar_a_Excel)}, [](const QString&) { Excel(); });
    Fila_Iniciar(t, {L(Cod::Nube_LAS_en_polilinea)}, L("POL"), L("LAZ_Pol"), L("POL"), L("P1"), QString());
    t.Codigos({L(Cod::Importar_nube_LAS)}, [](const QString&) {
        Laz_Pol(QString(), 0);
        Visibles_Activa();
    });
    t.Codigos({L(Cod::Importar_nube_E57)}, [](const QString&) { E57(QString()); });
    t.Codigos({L(Cod::Importar_eje_rasante_y_transversales)}, [](const QString&) { Aplitop_Propiedades(); });
}

void Pasos_Formatos(Pasos_Tablas& p) {
    // A click that picks no polyline leaves the command waiting for one.
    p.Cadena.Pon({L("ASCII_Pol")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol < 1) return;
        Orden_Termina(0);
        Leer_Ascii(pol);
        Dibuja_Simple();
    });
    // The polyline picked for KML or GML, if any; the command ends with the click either way.
    p.Cadena.Pon({L("KML_Pol")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) Google_Kml_graba_POL(pol);
        Orden_Termina(0);
    });
    // The cloud clipped by the picked polyline; the command ends with the click either way.
    p.Cadena.Pon({L("LAZ_Pol")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            Informa_Limpia();
            Laz_Pol(QString(), pol);
        }
        Orden_Termina(0);
    });
    p.Cadena.Pon({L("GML_Pol")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        Orden_Termina(0);
        if (pol > 0) GML_Crea(pol);
    });
}

} // namespace qlm
