// Steps of the lines and shapes drawn by clicks: what the click that completes a pair does.
#include "commands/filas.h"  // L
#include "commands/dos_puntos.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/sel_estado.h"
#include "commands/sel_ventana.h"
#include "commands/seleccion_ops.h"
#include "model/figuras.h"
#include "view/pinta_rectangulos.h"
#include "work/ventana.h"

namespace qlm {

namespace {

// The second click of a three-point shape opens a second pair at that click.
Paso_Accion segundo_de_tres(const char* siguiente, const char* forma, int16_t entidades) {
    return [s = L(siguiente), f = L(forma), entidades](Paso_Clic&) {
        auto& I = Inter;
        I.Pto3P_X = I.Pto1_X;
        I.Pto3P_Y = I.Pto1_Y;
        double x = I.Pto2_X, y = I.Pto2_Y;
        int16_t hecho = 0;
        Dos_puntos_inicia(x, y, hecho);
        I.Goma_Limpia = -1;
        I.Forma_Modo = f;
        if (entidades != 1) {
            I.Ventana_Entidades = entidades;
            // The rotated selection window is a filled band, the rotated rectangles outlines.
            Rectangulos_Estado.Rectangulo_3P.Relleno = entidades;
        }
        I.Orden_Actual = s;
    };
}

// The band of the three clicks as the third click leaves it: the first click B, the second F
// and the third P. The figure is taken at the click itself, so a typed third point counts.
bool banda_final(bool area) {
    const auto& I = Inter;
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    Rectangulo_3P_Datos f;
    const bool ok = area ? Rectangulo_Area_Figura(I.Pto2_X, I.Pto2_Y, I.Pto1_X, I.Pto1_Y, I.Pto3P_X, I.Pto3P_Y, f)
                         : Rectangulo_Traza_Figura(I.Pto2_X, I.Pto2_Y, I.Pto1_X, I.Pto1_Y, I.Pto3P_X, I.Pto3P_Y, f);
    if (!ok) return false;
    if (area) {
        r.Esquinas = f.Esquinas;
    } else {
        f.Relleno = r.Relleno;
        r = f;
    }
    return true;
}

void rectangulo_girado(bool area) {
    Dos_puntos_haz(-1);
    if (banda_final(area)) {
        const auto& e = Rectangulos_Estado.Rectangulo_3P.Esquinas;
        Crea_RectanguloGirado({e[0].x(), e[0].y(), e[1].x(), e[1].y(), e[2].x(), e[2].y(), e[3].x(), e[3].y()});
    }
    Orden_Termina(0);
}

} // namespace

void Pasos_Figuras(Pasos_Tablas& p) {
    p.Par.Pon({L("Rectangulo")}, [](Paso_Clic&) {
        crea_Pol_rectangulo();
        Orden_Termina(0);
    });
    p.Par.Pon({L("RectanguloV")}, [](Paso_Clic&) {
        Pol_Rectangulo_Cmd();
        Orden_Termina(0);
    });
    p.Par.Pon({L("Poligono")}, [](Paso_Clic&) {
        crea_Pol_Poligono(Inter.Poligono_Lados);
        Orden_Termina(0);
    });
    p.Par.Pon({L("Circulo CR")}, [](Paso_Clic&) {
        crea_Pol_circulo_CR(2);
        Orden_Termina(0);
    });
    p.Par.Pon({L("Circulo 2P")}, [](Paso_Clic&) {
        crea_Pol_circulo_CR(4);
        Orden_Termina(0);
    });
    // The line command stays armed: the next pair gives the next line.
    p.Par.Pon({L("Linea 2P")}, [](Paso_Clic&) {
        Crea_Pol_2P();
        Inter.Linea_2P.Visible = false;
        Inter.Informa_Texto = L("Señala el primer punto...");
    });
    p.Par.Pon({L("Circulo 3P")}, segundo_de_tres("Circulo 3Ps", "Circ3P", 1));
    p.Par.Pon({L("EjeAnhc 3P")}, segundo_de_tres("EjeAnhc 3PS", "EjeAnhc3P", 1));
    p.Par.Pon({L("Rectang 3P")}, segundo_de_tres("Rectang 3PS", "Rectang3P", 0));
    p.Par.Pon({L("RectG 3P")}, segundo_de_tres("RectG 3PS", "RectGi3P", 0));
    p.Par.Pon({L("VenEnt 3P")}, segundo_de_tres("VenEnt 3PS", "VenEnt3P", -1));
    p.Par.Pon({L("Arco 3P")}, segundo_de_tres("Arco 3Ps", "Arco3P", 1));
    p.Par.Pon({L("Rectang 3PS")}, [](Paso_Clic&) { rectangulo_girado(false); });
    p.Par.Pon({L("RectG 3PS")}, [](Paso_Clic&) { rectangulo_girado(true); });
    // The rotated window selects; the selection it made stays for the commands that follow.
    p.Par.Pon({L("VenEnt 3PS")}, [](Paso_Clic&) {
        Dos_puntos_haz(-1);
        if (banda_final(true)) {
            const auto& e = Rectangulos_Estado.Rectangulo_3P.Esquinas;
            for (size_t k = 0; k < 4; ++k) Ventanas.Esquinas_Girado[k] = {e[k].x(), e[k].y()};
            Sel_Ventana_Girada(QString());
            Seleccion_Marca();
        }
        Orden_Termina(-1);
    });
    p.Par.Pon({L("Circulo 3Ps")}, [](Paso_Clic&) {
        Dos_puntos_haz(-1);
        crea_Pol_circulo_3P(5);
        Orden_Termina(0);
    });
    p.Par.Pon({L("Arco 3Ps")}, [](Paso_Clic&) {
        Dos_puntos_haz(-1);
        crea_Pol_circulo_3P(3);
        Orden_Termina(0);
    });
}

} // namespace qlm
