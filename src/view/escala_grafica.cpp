#include "view/escala_grafica.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "output/papel.h"
#include "platform/ajustes.h"
#include "platform/picture.h"
#include "shell/ventana.h"
#include "view/gdi.h"
#include "view/marcas.h"
#include "view/pintores_estado.h"
#include "view/redibujo.h"
#include "view/redibujo_servicios.h"
#include "view/vista.h"

#include <cmath>

namespace qlm {

namespace {


bool imprimiendo_escala() { return Pintores.Pdf_Activo == -1; }

QString numero(double v) { return QString::number(v, 'g', 15); }

void guarda(const QString& clave, int16_t valor) {
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), clave, QVariant(valor == -1));
}

} // namespace

Escala_Grafica_Plan Escala_Grafica_Calcula(double cuarto) {
    Escala_Grafica_Plan p;
    p.Paso = Paso_Escala(cuarto);
    const bool km = p.Paso > 1000;
    p.Divisor = km ? 1000 : 1;
    p.Unidad = km ? QStringLiteral("Km") : QStringLiteral("m");
    for (int i = 1; i < 6; ++i) p.Etiquetas << numero(i * p.Paso / p.Divisor) + p.Unidad;
    return p;
}

Escala_Grafica_Plan plan_actual() {
    const Picture& pic = Pic_Dibujo();
    const double cuarto = imprimiendo_escala() ? Papel_a_Dibujo_Dist(pic.Ancho() / 4.0) : Papel_Factor(pic.Ancho() / 4.0);
    return Escala_Grafica_Calcula(cuarto);
}

QRectF Escala_Grafica_Caja() {
    const Escala_Grafica_Plan p = plan_actual();
    const double largo = std::nearbyint(Dibujo_a_Papel_Dist(5 * p.Paso));
    // Labels stand over the bar line (ten pixels high), ticks reach 28 under it.
    return QRectF(QPointF(-2, -14), QPointF(largo + 2, 30));
}

void Escala_Grafica_Dibuja() {
    Salta_Fallo([] {
        const Picture& pic = Pic_Dibujo();
        double x0 = imprimiendo_escala() ? 50 : 10;
        double yb = std::nearbyint(pic.Alto() - 50.0);
        if (imprimiendo_escala() && Pintores.Escala_Grafica_Fija) {
            x0 = Pintores.Escala_Grafica_Origen.x();
            yb = Pintores.Escala_Grafica_Origen.y();
        }
        const Escala_Grafica_Plan p = plan_actual();
        const bool km = p.Divisor == 1000;
        for (int i = 6; i >= 0; --i) {
            int32_t c = Color_QB(9);
            Salta_Fallo([&] { c = Color_QB(i % 2 == 1 ? 1 : 9); });
            double xi = 0;
            Salta_Fallo([&] { xi = std::nearbyint(Dibujo_a_Papel_Dist(i * p.Paso)); });
            if (i < 6) {
                Salta_Fallo([&] {
                    Rectangulo_Relleno_Dibuja(Papel_a_Dibujo_X(x0), Papel_a_Dibujo_Y(yb + 18), Papel_a_Dibujo_X(x0 + xi),
                                              Papel_a_Dibujo_Y(yb), c, Color_QB(15));
                });
                Salta_Fallo([&] {
                    Eje_Dibuja_GDI(Papel_a_Dibujo_X(x0 + xi), Papel_a_Dibujo_Y(yb - 8), Papel_a_Dibujo_X(x0 + xi),
                                   Papel_a_Dibujo_Y(yb + 28), Color_QB(15), 1);
                });
            }
            const double valor = i * p.Paso;
            const double w = km ? std::nearbyint((numero(valor / 1000).size() + 2 + 2) * 10.2 - 1)
                                : std::nearbyint((numero(valor).size() + 1) * 10.2);
            if (i > 0 && i < 6) {
                Salta_Fallo([&] {
                    const int32_t color = imprimiendo_escala() ? Color_QB(8) + 1 : Color_QB(15);
                    // Ten picture pixels high, carried over to the page like the boxes, so the
                    // labels keep their size against the bar on paper.
                    Texto_Temporal_Dibuja(numero(valor / p.Divisor) + p.Unidad, Papel_a_Dibujo_X(x0 + xi - w),
                                          Papel_a_Dibujo_Y(yb), Papel_a_Dibujo_Dist(10), 0, QStringLiteral("Arial"), 16,
                                          color);
                });
            }
        }
        Ventana().Icono_Pulsado(76, true);
    });
}

void Escal_grafica_Conmuta() {
    Salta_Fallo([] {
        if (Vista.Escala_Grafica_Ver == -1) {
            Vista.Escala_Grafica_Ver = 0;
            Ventana().Icono_Pulsado(76, false);
            Dibuja(0, 0);
        } else {
            Vista.Escala_Grafica_Ver = -1;
            Escala_Grafica_Dibuja();
            Ventana().Icono_Pulsado(76, true);
            Ventana().Dibujo_Refresca();
        }
    });
    Salta_Fallo([] { guarda(QStringLiteral("Escal_grafica"), Vista.Escala_Grafica_Ver); });
}

void Escal_Color_Conmuta() {
    Salta_Fallo([] {
        if (Vista.Escala_Color_Ver == -1) {
            Vista.Escala_Color_Ver = 0;
            Ventana().Icono_Pulsado(94, false);
            Dibuja(0, 0);
        } else {
            Vista.Escala_Color_Ver = -1;
            Servicio(Servicios_Redibujo.Escala_Color);
            Ventana().Icono_Pulsado(94, true);
            Ventana().Dibujo_Refresca();
        }
    });
    Salta_Fallo([] { guarda(QStringLiteral("Escal_Color"), Vista.Escala_Color_Ver); });
}

void Escalas_Inicia() {
    auto lee = [](const QString& clave) {
        const QString t = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), clave, QVariant(true));
        return t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ? int16_t(0) : int16_t(-1);
    };
    Vista.Escala_Color_Ver = lee(QStringLiteral("Escal_Color"));
    Vista.Escala_Grafica_Ver = lee(QStringLiteral("Escal_grafica")) == -1 ? 0 : -1;
    Escal_grafica_Conmuta();
}

} // namespace qlm
