#include "view/zoom.h"
#include "work/arbol_servicios.h"
#include "view/interaccion.h"

#include "view/capa_terreno.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/limpieza.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "view/papel.h"
#include "view/obra_lineal_estado.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/extremos_lejanos.h"
#include "work/en3d_estado.h"
#include "view/marcas.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "work/vista.h"

#include <algorithm>
#include <vector>

namespace qlm {

double Escala_Ajuste(double ancho, double alto, double sw, double sh) {
    return alto / sh < ancho / sw ? ancho / sw : alto / sh;
}

namespace {

// One zoom step of the factor: out multiplies it by `paso` (undone above 1500), in divides it
// (undone below 0.0001). Escala follows it from the fit scale `s`, raised to the smallest scale.
// Returns true when zooming in met the smallest scale (the factor is then put back).
bool paso_factor(Vista_Estado& v, double s, double paso, bool fuera) {
    double& f = v.Factor_Zoom;
    if (fuera) {
        f *= paso;
        if (f > 1500) f /= paso;
    } else {
        f /= paso;
        if (f < 0.0001) f *= paso;
    }
    v.Escala = f * s;
    if (v.Escala >= Escala_Minima) return false;
    v.Escala = Escala_Minima;
    if (fuera) return false;
    f *= paso;
    return true;
}

void info_oculta() { Ventana().Control_Visible(QStringLiteral("FraInf"), false); }

QString tipo_en_zoom() {
    const int32_t d = Doc.Dibujo_Actual;
    return d >= 0 && d <= Doc.Dibujos.Limite_Superior() ? Doc.Dibujos[d].Tipo : QString();
}

} // namespace

void Zoom_Total() {
    // Each statement that fails is passed over.
    auto& v = W.Vista_Estado;
    // Only the picture's size: fitting the view paints nothing.
    const double sw = Pic_Dibujo_Ancho(), sh = Pic_Dibujo_Alto();
    Salta_Fallo([&] {
        v.Ancho_Pantalla = sw;
        v.Alto_Pantalla = sh;
    });
    Salta_Fallo([&] { v.Escala = Escala_Ajuste(v.Ancho, v.Alto, v.Ancho_Pantalla, v.Alto_Pantalla); });
    v.Factor_Zoom = 17.0;
    Salta_Fallo([] { MaximosyMinimos(0); });
    Salta_Fallo([&] {
        v.X0 = v.X0 - (sw * v.Escala - v.Ancho) / 2;
        v.Y0 = v.Y0 - (sh * v.Escala - v.Alto) / 2;
    });
    if (!std::isfinite(v.Escala)) v.Escala = 0;
}

void Zoom_dibuja(int modo, int16_t sin_redibujo) {
    QString paso;
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Zoom_dibuja en ") + paso + QStringLiteral("- Error nº "); },
                                 [&] {
        info_oculta();
        auto& v = W.Vista_Estado;
        paso = QStringLiteral("1");
        if (v.Escala == 0) MaximosyMinimos(0);
        paso = QStringLiteral("2");
        if (Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) {
            Limpia_Dibujos();
            return;
        }
        paso = tipo_en_zoom() + QStringLiteral("3-");
        const double sw = Pic_Dibujo_Ancho(), sh = Pic_Dibujo_Alto();
        const double k = v.K == 0 ? 1.0 : v.K;
        // The world point at the picture centre, as the picture shows it now.
        const double cx = v.X0 + sw * v.Escala / 2, cy = v.Y0 + sh * v.Escala / k / 2;
        v.Ancho_Pantalla = sw;
        v.Alto_Pantalla = sh;
        const double s = Escala_Ajuste(v.Ancho, v.Alto, sw, sh);
        v.Escala = s;
        paso = QString::number(modo) + QStringLiteral("4-");
        auto centra = [&] {
            v.X0 = cx - sw * v.Escala / 2;
            v.Y0 = cy - sh * v.Escala / k / 2;
        };
        switch (modo) {
        case 0:
        case 1:
            if (paso_factor(v, s, 1.5, modo == 0)) return;
            centra();
            break;
        case 2: {
            v.Factor_Zoom = 1.0;
            MaximosyMinimos(0);
            if (v.K > 1) v.Escala = std::max(v.Ancho / sw, v.K * v.Alto / sh);
            const double wd = sw * v.Escala;
            v.X0 = v.X0 - (wd - v.Ancho) / 2;
            if (v.K <= 1) {
                v.Y0 = v.Y0 - (sh * v.Escala - v.Alto) / 2;
            } else {
                // Centred from the framed origin, as without exaggeration: the lowest band keeps
                // its margin instead of sitting on (or just past) the picture's last row.
                const double h = sh * v.Escala / v.K;
                v.Y0 = v.Y0 - (h - v.Alto) / 2;
                if (Vista.Contraer == -1) v.Y0 -= h / 3;
            }
            break;
        }
        default: break;
        }
        Vista.Vista_Copia_Pendiente = -1;
        paso = QStringLiteral("8");
        if (v.Escala != 0 && sin_redibujo != -1 && Obra_Lineal.Obra_Lineal_Calculando == 0 &&
            Sesion.Lote_Dibujos == 0) {
            Extremos_Olvida();
            // Only the view moved: the terrain's picture of the last redraw serves where it holds
            // (the same scale and model), shifted when the view moved by whole pixels.
            Capa_Terreno.Solo_Vista = true;
            Dibuja(0, 0);
        }
    });
}

void Zoom_por(double px, double py, int boton) {
    Guarda_Procedimiento(QStringLiteral("Zoom_por "), [&] {
        info_oculta();
        auto& v = W.Vista_Estado;
        const double wx = Papel_a_Dibujo_X(px), wy = Papel_a_Dibujo_Y(py);
        if (v.K == 0) v.K = 1.0;
        const double k = v.K;
        const Picture& pic = Pic_Dibujo();
        v.Ancho_Pantalla = pic.Ancho();
        v.Alto_Pantalla = pic.Alto() / k;
        const double s = Escala_Ajuste(v.Ancho, v.Alto, v.Ancho_Pantalla, v.Alto_Pantalla);
        paso_factor(v, s, 1.3, boton == 2);
        const double sh = pic.Alto();
        v.X0 = wx - px * v.Escala;
        v.Y0 = wy - (sh / k - py) * v.Escala / k;
        if (v.Escala != 0) {
            if (QString::compare(Inter.Orden_Actual, QStringLiteral("InsertaBloque"), Qt::CaseSensitive) >= 0) {
                Pintores.Desplaza_X = 0;
                Pintores.Desplaza_Y = 0;
            }
            Capa_Terreno.Solo_Vista = true;
            Dibuja(0, 0);
            Vista_Copia();
            Vista.Vista_Copia_Pendiente = -1;
        }
    });
}

void Vista_Refresca() {
    Extremos_Una_Vez una_vez;
    Zoom_dibuja(2, -1);
    Zoom_dibuja(2, 0);
}

void Ver_Todo() {
    Puntos_Lejanos l;
    if (En3D_Estado.Activa != -1) l = Lejanos_Busca(W);
    if (l.hay) {
        const bool uno = l.cuantos == 1;
        QString nombres = Lejanos_Nombres(l);
        nombres[0] = nombres[0].toUpper();
        const QString pregunta = nombres + (uno ? QStringLiteral(" está a ") : QStringLiteral(" están hasta a ")) +
                                 Lejanos_Distancia(l) + QStringLiteral(" del resto del dibujo.\n") +
                                 (uno ? QStringLiteral("¿Dejarlo fuera de la vista?") : QStringLiteral("¿Dejarlos fuera de la vista?"));
        const bool fuera = MsgBox(pregunta, msg::SiNo | msg::Pregunta, QStringLiteral("Ver todo")) == msg::RespSi;
        Lejanos_Estado = {fuera, l.primeros, l.cuantos};
    }
    Vista_Refresca();
    // The status label then shows what the fit left out (Lejanos_Estado.Aviso), or nothing.
    Ventana().Estado_Texto_Pon(QString());
}

void Vista_Refresca_Doble() {
    Vista_Refresca();
    Vista_Refresca();
}

} // namespace qlm

namespace qlm {

void Zoom_Perfiles(int16_t selecciona, int16_t solo_perfiles) {
    Quiloma_Haz();
    int16_t q = 0;
    const int32_t previo = Doc.Dibujo_Actual;
    const int32_t bloques = W.Ver_Bloques;
    W.Ver_Bloques = 0;
    IVentana& ven = Ventana();
    ven.Estado_Texto_Pon(QStringLiteral("Zoom todo Perfiles "));
    // The drawings in the order of the work tree's nodes (group nodes hold none).
    const std::vector<int32_t> nodos = Arbol_Servicios().Arbol_Dibujos_En_Orden();
    const int32_t total = int32_t(nodos.size());
    int16_t partes = 0;
    const int32_t paso = std::max<int32_t>(1, Progreso_Paso(total, partes, -1));
    static const QStringList tipos_ajuste = {tipos::Perfil, tipos::Seccion, tipos::Bloque,
                                             tipos::Planta, tipos::Longitudinal, tipos::Planos};
    int32_t hechos = 0;
    // The block switch and the active drawing come back whatever happens; a fault then goes on
    // to the caller.
    auto restaura = [&] {
        Doc.Dibujo_Actual = previo;
        W.Ver_Bloques = bloques;
    };
    try {
        for (int32_t k = 0; k < total; ++k) {
            if ((k + 1) % paso == 0) {
                Barra_Progreso_Valor((k + 1) / paso);
                ven.Estado_Texto_Pon(QStringLiteral("%1 de %2").arg(k + 1).arg(Doc.NDibujos));
                Cede_si_Entrada();
            }
            const int32_t d = nodos[size_t(k)];
            if (d < 1 || d > Doc.NDibujos || d > Doc.Dibujos.Limite_Superior()) continue;
            Doc.Dibujo_Actual = d;
            const QString tipo = Doc.Dibujos[d].Tipo;
            if (!tipos_ajuste.contains(tipo)) continue;
            if (tipo != tipos::Perfil && solo_perfiles == -1) continue;
            Quiloma_Lee1(q);
            if (selecciona == -1) {
                ven.Arbol_Selecciona(d);
                Vista_Refresca();
            } else {
                Zoom_dibuja(2, -1);
                Zoom_dibuja(2, -1);
            }
            Quiloma_Haz();
            ++hechos;
            Cede_si_Entrada();
        }
    } catch (...) {
        restaura();
        Quiloma_Lee1(q);
        throw;
    }
    restaura();
    if (hechos > 0 || selecciona != -1) {
        ven.Arbol_Selecciona(previo);
        Quiloma_Lee1(q);
        W.Ver_Bloques = bloques;
        Dibuja(0, 0);
    } else {
        MsgBox(QStringLiteral("No hay Dibujos"));
    }
}

} // namespace qlm
