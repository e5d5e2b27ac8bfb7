#include "view/redibujo_ligero.h"
#include "view/pintura_servicios.h"
#include "view/obra_vista_servicios.h"
#include "work/arbol_servicios.h"
#include "view/bloques_codigo.h"
#include "view/pinta_mdt.h"
#include "view/pinta_flechas.h"
#include "view/pinta_curvado.h"
#include "view/pinta_bandas.h"
#include "view/escala_color.h"
#include "view/colores_z.h"
#include "view/indices_edicion.h"
#include "work/orden_servicios.h"
#include "view/capa_terreno.h"
#include "view/caras3d.h"
#include "view/pinta_mdt_marco.h"
#include "view/escala_grafica.h"
#include "view/rotulos_aplazados.h"

#include "work/sel_indices.h"
#include "view/poli_tipo_hay.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/foto_estado.h"
#include "view/bloques_cuenta.h"
#include "view/mover_estado.h"
#include "platform/picture.h"
#include "view/obra_lineal_estado.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/extremos.h"
#include "view/gdi.h"
#include "view/marcas.h"
#include "view/marcas_referencia.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/redibujo_zona.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {



QString nombre_activo() {
    const int32_t d = Doc.Dibujo_Actual;
    return d >= 0 && d <= Doc.Dibujos.Limite_Superior() ? Doc.Dibujos[d].Nombre : QString();
}

bool poli_tipo_hay(int32_t tipo) {
    int32_t i = 0;
    return Poli_Tipo_Hay(tipo, i) == -1;
}

bool poli_eje_hay() {
    int32_t i = 0;
    return Poli_Eje_Hay(i) == -1;
}

} // namespace

void Dibuja_1(int16_t conserva) {
    // Painted whole, the picture is the one a full redraw leaves: the next edit may repaint by
    // areas over it. After an edit of a few entities, their areas alone when they can be.
    bool entero = false;
    const bool ok = Guarda_Procedimiento_Literal([] { return QStringLiteral("dibuja 1 - Error nº "); }, [&] {
        if (Sesion.Lote_Dibujos == -1) return;
        if (conserva == 0 && W.Vista_Estado.Escala > 0 && Redibujo_Zona_Pinta(Pic_Dibujo(), false)) return;
        auto& w = W;
        auto& v = w.Vista_Estado;
        auto& f = w.Ver_Flags;
        if (v.K == 0) v.K = 1.0;
        Obra_Vista_Servicios().Panel_Obra_Pon(false);
        Color_control_por_capa();
        Picture& pic = Pic_Dibujo();
        if (conserva == 0) {
            pic.Cls();
            Sel_Marcas_Borradas();
        }
        pic.DrawMode = Picture::Modo_Copia;
        pic.DrawWidth = 1;
        auto& r = Vista.Recuento_Previo;
        r.Polilineas = w.NPol;
        r.Triangulos = w.NTri;
        r.Puntos = w.NPuntos;
        r.Textos = w.NTex;
        if (v.Escala == 0) {
            Zoom_Todo();
            if (v.Escala == 0) return Capa_Terreno_Olvida();
        }
        // A cleared picture gets every layer the full redraw gives it, so nothing on it vanishes
        // after a command: the photo and the reference marks under the rest first.
        const bool plano = En3D_Estado.Activa != -1;
        if (conserva == 0) {
            if (Foto.Foto_Visible == -1 && plano) Pintura_Servicios().Foto_Dibuja();
            // The highlight of the polyline under the cursor went with the picture: the next move
            // must draw it afresh, not toggle it off where it no longer is.
            Captura.Pol_Senalada = 0;
            if (Captura.Panel_Reja) Marcas_Dibuja();
        }
        const auto& t = f.Terreno;
        const bool dibuja_todo = (w.NPuntos > 0 || w.NTex != 0) && v.Extremos_Hechos != 0;
        // The bands of the kept terrain picture, when nothing lies under them and they are what
        // this repaint would paint (only the contour lines over them changed).
        const bool bandas_tomadas = dibuja_todo && conserva == 0 && plano && t.Curvas_Ver == 1 && t.MDT_Coloreado > 0 &&
                                    Hay_Triangulos(w) && Foto.Foto_Visible != -1 && !Captura.Panel_Reja &&
                                    Caras3D.Recoger_Caras3D != -1 && w.MDT_Color_Por_Pol != -1 && !mdt::En_Pagina() &&
                                    Capa_Terreno_Toma_Bandas(pic);
        // Painted over here, the terrain may show what the kept picture does not.
        Capa_Terreno_Olvida();
        if (dibuja_todo) {
            // The layers in the full redraw's order, so that whichever redraw ran last the same
            // thing lies on top: terrain, polylines, points, texts, marks, grid, slope arrows,
            // blocks, colour scale, then the labels of the axis mark and the stake-out.
            if (t.Curvas_Ver == 1) {
                if (t.MDT_Coloreado > 0 && Hay_Triangulos(w) && !bandas_tomadas) Dibuja_Curvado_Color(0);
                if (t.Curvas_Metodo == 1)
                    Curvado_Directo_Dibuja(pic, 0);
                else if (t.Curvas_Metodo == 2)
                    Curvado_Dibuja_Lineas(pic);
            }
            if (t.MDT_Ver == 1 && (t.MDT_Coloreado == 0 || t.Curvas_Ver != 1)) Dibuja_Triangulos(pic, 0);
            if (t.MDT_Ver == 1 && t.MDT_Coloreado_Opcion == 1) Dibuja_Triangulos2(pic, 0);
            // The scale bar over everything at the end, and the axes' labels and the grade lines'
            // vertex boxes over the points and texts, as the full redraw has them.
            const bool barra = conserva == 0 && Vista.Escala_Grafica_Ver == -1 && plano;
            if (barra) Escala_Grafica_Dibuja(true);
            Rotulos_Aplazados aplazados;
            if (f.Polilineas_Ver == 1) Dibuja_Polilinea1(pic, 0, 0);
            if (f.Puntos_Ver() == 1) Dibuja_Puntos1(pic, 0, 0);
            if (f.Textos_Ver() == 1) Dibuja_Textos(pic);
            aplazados.Dibuja(pic);
            if (conserva == 0) {
                Orden_Servicios().Seleccion_Marca();
                if (f.Cuadricula.Cuadricula_Ver() == 1 && plano) Cuadricula_Orden();
                pic.DrawStyle = 0;
            }
            if (t.Mapa_Pendientes == 1) MDT_Flechas_Pendiente(pic, 0);
            if (nombre_activo() != QLatin1String("Plataforma_Aislada") && poli_tipo_hay(-4001) &&
                Obra_Lineal.Obra_Lineal_Ver == -1)
                Codigo_Actual_Pon(QStringLiteral("Plataforma_Aislada"));
            pic.DrawStyle = 0;
            if (w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero >= 1) Dibuja_Bloques(pic, 0);
            if (conserva == 0 && Vista.Escala_Color_Ver == -1) Escala_Color();
            // The axis mark and the stake-out labels over the blocks and the colour scale, where
            // the full redraw leaves them.
            if (En3D_Estado.Activa != -1) Ejes_XY_Dibuja();
            const bool replanteo = Obra_Vista_Servicios().Clo_Pol_Es_Replanteo(Doc.Dibujo_Actual);
            if (!replanteo && poli_eje_hay() && Obra_Lineal.Obra_Lineal_Calculando == 0 &&
                Obra_Lineal.Obra_Lineal_Ver == -1)
                Obra_Vista_Servicios().Replanteo_Eje_Dibuja();
            if (barra) Escala_Grafica_Termina();
            entero = conserva == 0 && plano;
        } else {
            Ventana().Puntero_Pon(0);
            Ejes_XY_Dibuja();
        }
    });
    if (ok && entero) Redibujo_Zona_Pintado(Pic_Dibujo());
    else if (!ok) Redibujo_Zona_Invalida();
    Ventana().Dibujo_Refresca();
}

void Dibuja_Temp_Punto(double x, double y) {
    auto& m = Mover;
    Picture& pic = Pic_Dibujo();
    // The step before goes by the block it was drawn into; when the picture was written otherwise
    // since (a redraw during the drag), the drag goes on over a copy of the picture as it is.
    if (m.Por_Bloques && m.Vista_Puesta && !Redibujo_Zona_Devuelve(pic)) {
        m.Por_Bloques = false;
        Vista.Vista_Copia_Pendiente = -1;
    }
    m.Vista_Puesta = false;
    if (!m.Por_Bloques) Salta_Fallo([] { Vista_Restaura(); });
    const int32_t i = Vista.Pto_Moviendo;
    Salta_Fallo([&] { Punto_Coloca(i, x, y); });
    if (i > 0 && m.Por_Bloques) {
        const QRect r = Redibujo_Zona_Arrastre(pic);
        if (!r.isEmpty() && Redibujo_Zona_Aparta(pic, r)) {
            {
                const Picture::Zona_Escritura solo(pic, r);
                Salta_Fallo([] { Dibuja_Superpuestos(-3); });
            }
            Redibujo_Zona_Apartado(pic);
            m.Vista_Puesta = true;
            return;
        }
        m.Por_Bloques = false;
        Salta_Fallo([] { Vista_Copia(); });
        Vista.Vista_Copia_Pendiente = 0;
    }
    if (i > 0) Salta_Fallo([] { Dibuja_Superpuestos(-3); });
    Ventana().Dibujo_Refresca();
}

void Dibuja_Temp_Entidades(double x1, double y1, double x2, double y2) {
    Salta_Fallo([] { Vista_Restaura(); });
    Pintores.Desplaza_X = x2 - x1;
    Pintores.Desplaza_Y = y2 - y1;
    Picture& pic = Pic_Dibujo();
    Salta_Fallo([&] { Dibuja_Puntos1(pic, 3, 0); });
    Salta_Fallo([&] { Dibuja_Polilinea1(pic, 3, 0); });
    Salta_Fallo([&] { Dibuja_Textos_Sel(pic, 0, 0); });
    // The shift is the preview's alone: whatever is painted next (the redraw after the copy or
    // the move, a highlight) stands where it is.
    Pintores.Desplaza_X = 0;
    Pintores.Desplaza_Y = 0;
    Ventana().Dibujo_Refresca();
}

void Dibuja_Superpuestos(int modo) {
    auto& f = W.Ver_Flags;
    auto& t = f.Terreno;
    Picture& pic = Pic_Dibujo();
    if (!Mover.Mover_Triangulos.empty()) {
        if (t.Curvas_Ver == 1) {
            if (t.Curvas_Metodo == 2) t.Curvas_Metodo = 1;
            if (t.MDT_Coloreado > 0) Dibujo_Curvado_Color1(pic, modo);
            if (t.Curvas_Metodo > 0) Curvado_Directo_Dibuja(pic, modo);
        }
        if (t.MDT_Coloreado_Opcion == 1) Dibuja_Triangulos2(pic, modo);
        if (t.MDT_Ver == 1 && t.MDT_Coloreado == 0) Dibuja_Triangulos(pic, modo);
        if (t.Mapa_Pendientes == 1) MDT_Flechas_Pendiente(pic, modo);
    }
    if (!Mover.Mover_Polilineas.empty() || !Mover.Mover_Tramos.empty()) Dibuja_Polilinea1(pic, modo, 0);
    if (f.Puntos_Ver() == 1) Dibuja_Puntos1(pic, modo, 0);
}

void Dibuja_Curvado_Color(int modo) {
    Guarda_Procedimiento(QStringLiteral("Dibuja_Curvado_Color"),
                         [&] { Dibujo_Curvado_Color1(Pic_Dibujo(), modo); });
}

void Curvado_Directo_Orden() { Curvado_Directo_Dibuja(Pic_Dibujo(), 0); }
void Textos_Dibuja_Orden() { Dibuja_Textos(Pic_Dibujo()); }
void Triangulos_Dibuja_Orden() { Dibuja_Triangulos2(Pic_Dibujo(), 0); }

void Triangulos_Lineas_Dibuja(int modo) {
    for (int i = 0; i < 3; ++i) Ventana().Control_Visible(QStringLiteral("lineTri%1").arg(i), false);
    Dibuja_Triangulos(Pic_Dibujo(), modo);
}

void Dibuja_Polilinea() { Dibuja_Polilinea1(Pic_Dibujo(), 0, 0); }

void Dibuja_Puntos(int modo) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Dibuja_Puntos( - Error nº "); }, [&] {
        Picture& pic = Pic_Dibujo();
        int32_t c = W.Ver_Flags.Puntos_Color_Fijo();
        Color_Fondo_Mira(c, pic);
        W.Ver_Flags.Puntos_Color_Fijo() = c;
        Dibuja_Puntos1(pic, 0, modo);
    });
}

void Visibles_Activa() {
    auto& w = W;
    auto& f = w.Ver_Flags;
    if (w.NPuntos > 0) f.Puntos_Ver() = 1;
    if (Hay_Triangulos(w)) f.Terreno.MDT_Ver = 1;
    if (w.NPol > 0) f.Polilineas_Ver = 1;
    if (w.NTex > 0) f.Textos_Ver() = 1;
}

int16_t Texto_Valido(int32_t i) {
    const Texto_Datos& t = W.Texto_Datos[i];
    if (t.Texto.isEmpty() || t.Altura == 0 || t.Capa < 1 || t.Capa > W.NCapas) Limpieza_Marca(limpieza::Textos);
    return 0;
}

int32_t Tri_Valido(int32_t i) {
    auto& w = W;
    if (i < 0 || i > w.NTri) {
        Limpieza_Marca(limpieza::Triangulos);
        return -1;
    }
    for (int32_t k : {w.Tri1[i], w.Tri2[i], w.Tri3[i]})
        if (k < 1 || k > w.NPuntos) {
            Limpieza_Marca(limpieza::Triangulos);
            break;
        }
    return 0;
}

void Color_control_por_capa() {
    Guarda_Procedimiento(QStringLiteral("Color_control_por_capa"), [] {
        const Picture& pic = Pic_Dibujo();
        bool cambio = false;
        for (int32_t i = 1; i <= W.NCapas; ++i) {
            int32_t c = W.Capa_Datos[i].Color;
            if (c != pic.BackColor) continue;
            Color_Fondo_Mira(c, pic);
            if (c != W.Capa_Datos[i].Color) {
                W.Capa_Datos[i].Color = c;
                cambio = true;
            }
        }
        if (cambio) Arbol_Servicios().LISTA_DE_CAPAS();
    });
}

static int32_t color_de_indice(int32_t k) { return Color_de_Indice(k); }

static int32_t colores_n() { return Colores_Z.Colores_Z_Pasos; }

int32_t Tri_Color_Altura(int32_t i) {
    int32_t r = RGB(0, 50, 0);
    Salta_Fallo([&] {
        const auto& v = W.Vista_Estado;
        const int32_t n = colores_n();
        double s = n != 0 ? std::fabs((v.ZMax - v.ZMin) / n) : 0;
        if (!(s != 0) || !std::isfinite(s)) s = 1.0;
        const Trabajo& t = W;
        const double za = t.PtoZ[t.Tri1[i]], zb = t.PtoZ[t.Tri2[i]], zc = t.PtoZ[t.Tri3[i]];
        const double z = (std::max({za, zb, zc}) + std::min({za, zb, zc})) / 2;
        const double k = std::nearbyint(std::fabs(z - v.ZMin) / s);
        if (!std::isfinite(k) || std::fabs(k) > 2e9) return;
        r = color_de_indice(int32_t(k));
    });
    return r;
}

int32_t Indice_Por_Cota(double z, double r, double zmin, double zmax, int32_t n) {
    double k;
    if (r != 0) {
        const double h = n / 2.0;
        const double a = std::fabs(zmax - r), b = std::fabs(zmin - r);
        const double s = (a > b ? a : b) / h;
        const double q = s != 0 ? (z - r) / s : 0;   // a division by 0 counts as 0
        k = h + (std::isfinite(q) ? q : 0);
    } else {
        const double s = n != 0 ? std::fabs(zmax - zmin) / n : 0;
        const double q = s != 0 ? std::fabs(z - zmin) / s : 0;
        k = std::isfinite(q) ? q : 0;
    }
    k = std::nearbyint(k);
    return std::fabs(k) < 2e9 ? int32_t(k) : 0;
}

int32_t Color_Por_Cota(double z) {
    int32_t r = RGB(0, 50, 0);
    Salta_Fallo([&] {
        double ref = 0;
        Salta_Fallo([&] { ref = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Valores[1]; });
        const auto& v = W.Vista_Estado;
        r = color_de_indice(Indice_Por_Cota(z, ref, v.ZMin, v.ZMax, colores_n()));
    });
    return r;
}

} // namespace qlm
