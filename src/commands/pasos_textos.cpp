// Steps of the text, dimension and labelling commands: the clicks that make, pick, edit and
// delete texts, the clicks and previews of the dimensions, the coordinate labels and the clicks
// of the polyline labels and the construction table.
#include "commands/clic_planta.h"
#include "commands/busca_polilinea.h"
#include "model/captura_punto.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "work/seleccion_estado.h"
#include "model/acotar_poli.h"
#include "model/cotas_coordenadas.h"
#include "model/cotas_raton.h"
#include "model/cuadro_construccion.h"
#include "model/rotulos_superficie.h"
#include "model/textos_crear.h"
#include "model/textos_estado.h"
#include "model/textos_ordenes.h"
#include "model/textos_raton.h"
#include "view/marcas.h"
#include "view/redibujo.h"
#include "work/vista.h"

namespace qlm {

namespace {

// A click on a picked text runs `f` with it; with no text under the cursor nothing happens.
Paso_Accion con_texto(void (*f)(int32_t)) {
    return [f](Paso_Clic&) {
        if (Vista.Texto_Elegido > 0) f(Vista.Texto_Elegido);
    };
}

// The click that picks the text whose X (Y) the next texts take.
Paso_Accion alinea_referencia(bool en_x) {
    return [en_x](Paso_Clic&) {
        const int32_t n = Vista.Texto_Elegido;
        if (n < 1 || n > W.NTex) return;
        if (en_x) Inter.Pto0_X = W.Texto_Datos[n].X;
        else Inter.Pto0_Y = W.Texto_Datos[n].Y;
        Inter.Orden_Actual = en_x ? QStringLiteral("texto_alinealo_X") : QStringLiteral("texto_alinealo_Y");
    };
}

// A dimension of a chain was made: the next one starts from a clean copy of the picture.
void siguiente_de_cadena() {
    Texto_Crea_Raton();
    Vista.Texto_Elegido = 0;
    Vista_Copia();
}

// The labelling commands of one polyline: one click, then the command ends.
Paso_Accion rotula_una(const char* modo) {
    return [m = L(modo)](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0 || (m.isEmpty() && Seleccion.NSelPol > 0)) Acotar_Poli_Haz(Inter.Pol_Pulsada, m);
        Orden_Termina(0);
    };
}

} // namespace

void Pasos_Textos(Pasos_Tablas& p) {
    // Texts made with the mouse.
    p.Cadena.Pon({L("texto_crea")}, En_Planta([](Paso_Clic& c) { Rotular_Crea(c.X, c.Y); }));
    p.Cadena.Pon({L("texto_crea_MDT")}, En_Planta([](Paso_Clic& c) { Rotular_Crea_Z(c.X, c.Y); }));
    p.Previa_A.Pon({L("Crear_texto_d")}, [](Paso_Clic&) { Texto_Estilo_Muestra(); });
    p.Par.Pon({L("Crear_texto_d")}, [](Paso_Clic&) {
        Texto_Estilo_Aplica();
        Orden_Termina(0);
    });

    // Picked texts.
    p.Cadena.Pon({L("texto_modifica")}, con_texto(Rotular_Datos));
    p.Cadena.Pon({L("texto_elimina")}, con_texto(Texto_elimina_seleccionado));
    p.Cadena.Pon({L("texto_elimina_porcapa")}, con_texto(Texto_elimina_por_capa));
    p.Cadena.Pon({L("texto_escala_porcapa")}, con_texto(Texto_escala_por_capa));
    p.Cadena.Pon({L("texto_alinear_X")}, alinea_referencia(true));
    p.Cadena.Pon({L("texto_alinear_Y")}, alinea_referencia(false));
    p.Cadena.Pon({L("texto_alinealo_X")}, con_texto(Texto_Alinea_X));
    p.Cadena.Pon({L("texto_alinealo_Y")}, con_texto(Texto_Alinea_Y));
    p.Cadena.Pon({L("texto_simetria_X")}, con_texto(Texto_Voltea_X));
    p.Cadena.Pon({L("texto_simetria_Y")}, con_texto(Texto_Voltea_Y));

    // Move, turn and refit: a click takes the picked text, the moves carry it, the next click
    // leaves it and picks again.
    p.Cadena.Pon({L("texto_mover")}, [](Paso_Clic& c) {
        if (Vista.Texto_Elegido > 0) Texto_Copia_Estado(Vista.Texto_Elegido, c.X, c.Y);
    });
    p.Cadena.Pon({L("texto_girar")}, con_texto(Texto_Girar_Inicia));
    p.Cadena.Pon({L("texto_modificar")}, con_texto(Texto_Modificar_Inicia));
    p.Cadena.Pon({L("texto_muevelo")}, [](Paso_Clic&) { Texto_Suelta(QStringLiteral("texto_mover")); });
    p.Cadena.Pon({L("texto_giralo")}, [](Paso_Clic&) { Texto_Suelta(QStringLiteral("texto_girar")); });
    p.Cadena.Pon({L("texto_modificalo")}, [](Paso_Clic&) { Texto_Suelta(QStringLiteral("texto_modificar")); });
    const auto sigue = [](void (*f)(int32_t, double, double)) {
        return [f](Paso_Clic& c) {
            Inter.Busca_Textos = 0;
            f(Vista.Texto_Elegido, c.X, c.Y);
        };
    };
    p.Previa_B.Pon({L("texto_muevelo")}, Previa_En_Planta(sigue(Texto_mover_seleccionado)));
    p.Previa_B.Pon({L("texto_giralo")}, Previa_En_Planta(sigue(Texto_girar_seleccionado)));
    p.Previa_B.Pon({L("texto_modificalo")}, Previa_En_Planta(sigue(Texto_modificar_seleccionado)));

    // Dimensions: the pair of measured points, then the line, then (chains) the next ones.
    p.Previa_A.Pon({L("Crear_Acotar"), L("Crear_AcotarC"), L("Crear_Acotar_Continua")},
                   [](Paso_Clic&) { Texto_Mueve_Muestra(); });
    const auto segundo = [](const char* siguiente) {
        return [s = L(siguiente)](Paso_Clic&) {
            Cota_Muestra_Llena();
            Inter.Orden_Actual = s;
            Inter.Modo_Entrada_Puntos = 0;
        };
    };
    p.Par.Pon({L("Crear_Acotar")}, segundo("Crear_Acotar_3"));
    p.Par.Pon({L("Crear_Acotar_Continua")}, segundo("Crear_Acotar_3_Continua"));
    p.Par.Pon({L("Crear_AcotarC")}, [](Paso_Clic&) {
        Cota_Muestra_Llena();
        Texto_Crea_Raton();
        Orden_Termina(0);
        Dibuja();
    });
    p.Previa_B.Pon({L("Crear_Acotar_3"), L("Crear_Acotar_3_Continua")},
                   Previa_En_Planta([](Paso_Clic& c) { Texto_modificar_seleccionado_3(c.X, c.Y); }));
    p.Cadena.Pon({L("Crear_Acotar_3")}, En_Planta([](Paso_Clic& c) {
        Texto_modificar_seleccionado_3(c.X, c.Y);
        Texto_Crea_Raton();
        Orden_Termina(0);
    }));
    p.Cadena.Pon({L("Crear_Acotar_3_Continua")}, En_Planta([](Paso_Clic& c) {
        Texto_modificar_seleccionado_3(c.X, c.Y);
        siguiente_de_cadena();
        Inter.Orden_Actual = QStringLiteral("Acotar H");
    }));
    p.Previa_B.Pon({L("Acotar H")}, Previa_En_Planta([](Paso_Clic& c) { Texto_H_continua(c.X, c.Y); }));
    // A click between the measured points of the last dimension would repeat it: it is passed over.
    p.Cadena.Pon({L("Acotar H")}, En_Planta([](Paso_Clic& c) {
        if (Texto_H_continua(c.X, c.Y)) siguiente_de_cadena();
    }));

    // Angular dimension: two sides, then the radius.
    p.Cadena.Pon({L("Crear_Acotar_Ang")}, [](Paso_Clic& c) {
        int32_t pol = 0, seg = 0;
        Polilinea_cercana(c.X, c.Y, pol, seg);
        if (pol < 1) return;
        Inter.Pol1_Indice = pol;
        Inter.Pto1_Indice = seg;
        Inter.Orden_Actual = QStringLiteral("Crear_Acotar_Ang1");
    });
    p.Cadena.Pon({L("Crear_Acotar_Ang1")}, [](Paso_Clic& c) {
        int32_t pol = 0, seg = 0;
        Polilinea_cercana(c.X, c.Y, pol, seg);
        Vista_Copia();
        if (pol < 1) return;
        Inter.Pol2_Indice = pol;
        Inter.Pto2_Indice = seg;
        Inter.Orden_Actual = QStringLiteral("Crear_Acotar_AngP");
        Pto_Marca_Cercana();
    });
    p.Previa_B.Pon({L("Crear_Acotar_AngP")}, Previa_En_Planta([](Paso_Clic& c) { Etiqueta_Crea(c.X, c.Y, 0); }));
    p.Cadena.Pon({L("Crear_Acotar_AngP")}, En_Planta([](Paso_Clic& c) {
        Etiqueta_Crea(c.X, c.Y, -1);
        Orden_Termina(0);
        Dibuja();
    }));

    // Coordinate labels: one per click.
    for (const char* tipo : {"X=", "Y=", "Z=", "XY=", "X", "Y", "Z", "XY"})
        p.Cadena.Pon({L("acota_") + L(tipo)}, En_Planta([t = L(tipo)](Paso_Clic& c) { Acota_Coordenadas(c.X, c.Y, t); }));

    // Polyline labels.
    p.Cadena.Pon({L("Acotar_poli")}, rotula_una(""));
    p.Cadena.Pon({L("Acotar_poli_Sup")}, rotula_una("S"));
    p.Cadena.Pon({L("Acotar_poli_Per")}, rotula_una("P"));
    p.Cadena.Pon({L("Acotar_poli_S_P")}, rotula_una("SP"));
    p.Cadena.Pon({L("Area"), L("Area 3D")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Acotar_Poli_Haz(Inter.Pol_Pulsada, QStringLiteral("3D"));
    });

    // Construction table: the polyline and its dialog, then the table's corner.
    p.Cadena.Pon({L("Textos_Pol")}, [](Paso_Clic& c) {
        auto& e = Textos_Estado;
        if (e.Cuadro_Pol > 0) {
            double x = c.X, y = c.Y;
            if (!Clic_En_Planta(x, y)) return;
            Cuadro_Construccion_Crea(e.Cuadro_Pol, x, y, e.Altura_Cuadro);
            Orden_Termina(0);
            return;
        }
        if (Inter.Pol_Pulsada < 1) return;
        e.Cuadro_Pol = Inter.Pol_Pulsada;
        Acota_pol(e.Altura_Cuadro, QStringLiteral("Cuadro"));
        Pto_Marca_Cercana();
        Inter.Informa_Texto = QStringLiteral("Indica un punto...");
        Inter.Informa_Visible = true;
    });
}

} // namespace qlm
