#include "work/empaquetado.h"
#include "work/redibujo_servicios.h"
#include "work/carga_servicios.h"
#include "work/arbol_servicios.h"
#include "work/orden_servicios.h"

#include "work/deshacer.h"

#include "core/estado.h"
#include "core/puntos_arreglos.h"
#include "core/utilidades.h"
#include "work/fichero_estado.h"
#include "work/limpieza.h"
#include "work/ventana.h"
#include "work/en3d_claves.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"

#include <algorithm>

namespace qlm {

void Metodo_Decodifica(int16_t& metodo, int16_t& color_por_pol) {
    if (metodo >= 0 && metodo <= 4) {
        color_por_pol = 0;
    } else if (metodo >= 5 && metodo <= 45 && metodo % 10 == 5) {
        metodo = int16_t((metodo - 5) / 10);
        color_por_pol = -1;
    } else {
        metodo = 0;
        color_por_pol = 0;
    }
}

int16_t Metodo_Codifica(int16_t metodo, int16_t color_por_pol) {
    return color_por_pol == -1 ? int16_t(metodo * 10 + 5) : metodo;
}

namespace {

bool es_otros(const Dibujo& d) { return d.Tipo == tipos::Otros; }

// Members 4 to 8 and 10 of the record from the working arrays (the contour set is the caller's).
void trabajo_a_registro(Dibujo& d) {
    Puntos_Arreglos_Copia(W, d.Puntos);
    d.Triangulos.NTri = W.NTri;
    d.Triangulos.Tri1 = W.Tri1; d.Triangulos.Tri2 = W.Tri2; d.Triangulos.Tri3 = W.Tri3;
    d.Triangulos.Extra = W.Tri_Extra;
    d.Polilineas.NPol = W.NPol;
    d.Polilineas.Poli_Datos = W.Poli_Datos;
    d.Capas.NCapas = W.NCapas;
    d.Capas.CapaActual = W.CapaActual;
    d.Capas.Capa_Datos = W.Capa_Datos;
    // The 3D view turns the picture, not the drawing: the record keeps the plan view the drawing
    // opens with again, never the turned one.
    d.Visualizacion.Vista_Estado = En3D_Estado.Activa == -1 ? En3D_Estado.Vista_Guardada : W.Vista_Estado;
    d.Visualizacion.Ver_Flags = W.Ver_Flags;
    // Nor the texts switch the view turned off while it is open.
    if (En3D_Estado.Activa == -1) d.Visualizacion.Ver_Flags.Textos_Ver() = En3D_Estado.Textos_Recordados;
    // The colouring-by-polylines switch rides inside the stored method.
    d.Visualizacion.Ver_Flags.Terreno.MDT_Metodo =
        Metodo_Codifica(W.Ver_Flags.Terreno.MDT_Metodo, W.MDT_Color_Por_Pol);
    d.Textos.NTex = W.NTex;
    d.Textos.Texto_Datos = W.Texto_Datos;
}

// The option text: 30 blanks when empty, first character the Ver_Bloques digit. A document's
// text is its body, so it is left whole.
void opciones_pon(Dibujo& d) {
    if (es_otros(d)) return;
    if (d.Dibujo_Opciones.isEmpty()) d.Dibujo_Opciones = QString(30, QLatin1Char(' '));
    d.Dibujo_Opciones[0] = QString::number(W.Ver_Bloques).at(0);
}

// Two arrays hold the same entities: equal, or both without any (never sized, or holding only
// blank elements, as the repairs before a command leave an empty array).
template <class T>
bool mismo(const Arreglo<T>& a, const Arreglo<T>& b) {
    if (a == b) return true;
    auto en_blanco = [](const Arreglo<T>& x) {
        const auto v = x.Datos();
        return std::all_of(v.begin(), v.end(), [](const T& e) { return e == T{}; });
    };
    return en_blanco(a) && en_blanco(b);
}

// Texts 1..n: slot 0 is the commands' scratch text, not an entity of the work.
bool textos_difieren(const Arreglo<Texto_Datos>& a, const Arreglo<Texto_Datos>& b, int32_t n) {
    if (a == b || n <= 0) return false;
    if (a.Limite_Superior() < n || b.Limite_Superior() < n) return true;
    for (int32_t i = 1; i <= n; ++i)
        if (!(a[i] == b[i])) return true;
    return false;
}

// True when the entities of the working arrays differ from those of the record (the view and
// display switches are not a change of the work). Shared arrays compare in constant time.
bool puntos_difieren(const Dibujo& d) {
    const Conjunto_Puntos& p = d.Puntos;
    return W.NPuntos != p.NPuntos || !mismo(W.PtoX, p.PtoX) || !mismo(W.PtoY, p.PtoY) || !mismo(W.PtoZ, p.PtoZ) ||
           !mismo(W.PtoNum, p.PtoNum) || !mismo(W.PtoCod, p.PtoCod) || !mismo(W.PtoTxt, p.PtoTxt) ||
           !mismo(W.PtoCapa, p.PtoCapa) || W.NTri != d.Triangulos.NTri || !mismo(W.Tri1, d.Triangulos.Tri1) ||
           !mismo(W.Tri2, d.Triangulos.Tri2) || !mismo(W.Tri3, d.Triangulos.Tri3) || W.NPol != d.Polilineas.NPol ||
           !mismo(W.Poli_Datos, d.Polilineas.Poli_Datos);
}

bool difiere_del_registro(const Dibujo& d) {
    return puntos_difieren(d) || W.NTex != d.Textos.NTex ||
           textos_difieren(W.Texto_Datos, d.Textos.Texto_Datos, W.NTex) || W.NCapas != d.Capas.NCapas ||
           !mismo(W.Capa_Datos, d.Capas.Capa_Datos) ||
           (es_otros(d) && Fichero_Estado.Texto_Documento != d.Dibujo_Opciones);
}

int32_t val_primer_caracter(const QString& s) {
    if (s.isEmpty() || !s[0].isDigit()) return 0;
    return s[0].digitValue();
}

// Triangles, polylines and the layer count and records (not the current layer).
void tri_pol_capas_de(const Dibujo& d) {
    W.NTri = d.Triangulos.NTri;
    W.Tri1 = d.Triangulos.Tri1; W.Tri2 = d.Triangulos.Tri2; W.Tri3 = d.Triangulos.Tri3;
    W.Tri_Extra = d.Triangulos.Extra;
    W.NPol = d.Polilineas.NPol;
    W.Poli_Datos = d.Polilineas.Poli_Datos;
    W.NCapas = d.Capas.NCapas;
    W.Capa_Datos = d.Capas.Capa_Datos;
}

// The terrain block takes the contour colours and intervals of the settings.
void terreno_de_ajustes(const Curvado_Ajustes& a) {
    Bloque_Terreno& t = W.Ver_Flags.Terreno;
    t.Color_Finas = a.Color_Finas;
    t.Color_Maestras = a.Color_Maestras;
    t.Equidistancia_Finas = a.Equidistancia_Finas;
    t.Equidistancia_Maestras = a.Equidistancia_Maestras;
}

void bloques_de(const Dibujo& d, bool con_vista) {
    W.Ver_Flags = d.Visualizacion.Ver_Flags;
    if (con_vista) W.Vista_Estado = d.Visualizacion.Vista_Estado;
    if (W.Vista_Estado.K == 0.0) W.Vista_Estado.K = 1.0;
}

} // namespace

int16_t Quiloma_Haz() {
    int16_t r = 0;
    Guarda_Procedimiento(QStringLiteral("Quiloma Haz  "), [&] {
        if (Doc.Dibujo_Actual > Doc.NDibujos || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior() ||
            Doc.Dibujo_Actual < 0) {
            Doc.Dibujo_Actual = 1;
            return;
        }
        Dibujo& d = Doc.Dibujos[Doc.Dibujo_Actual];
        if (es_otros(d)) Ventana().Text1_Lee(Fichero_Estado.Texto_Documento);
        if (difiere_del_registro(d)) Trabajo_Cambiado_Dibujo();
        if (es_otros(d)) d.Dibujo_Opciones = Fichero_Estado.Texto_Documento;
        trabajo_a_registro(d);
        d.Curvado_Datos = W.Curvado_Datos;
        opciones_pon(d);
        Sesion.Dibujo_Copia = d;
        r = -1;
    });
    return r;
}

void Quiloma_Haz1() { Quiloma_Haz(); }

bool Trabajo_Difiere_De(const Dibujo& d) { return difiere_del_registro(d); }
bool Puntos_Difieren_De(const Dibujo& d) { return puntos_difieren(d); }

int16_t Quiloma_Haz_rapido() {
    int16_t r = 0;
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Quiloma_Haz_rapido ") + paso; }, [&] {
        if (Doc.Dibujo_Actual < 0) Doc.Dibujo_Actual = 1;
        paso = QStringLiteral("1a");
        if (Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return;
        paso = QStringLiteral("2");
        Dibujo& d = Doc.Dibujos[Doc.Dibujo_Actual];
        paso = QStringLiteral("3");
        if (difiere_del_registro(d)) Trabajo_Cambiado_Dibujo();
        trabajo_a_registro(d);
        paso = QStringLiteral("4");
        Curvado_Datos c;
        c.Ajustes = W.Curvado_Datos.Ajustes;
        c.Ajustes.Color_Finas = W.Ver_Flags.Terreno.Color_Finas;
        c.Ajustes.Color_Maestras = W.Ver_Flags.Terreno.Color_Maestras;
        c.Ajustes.Equidistancia_Finas = W.Ver_Flags.Terreno.Equidistancia_Finas;
        c.Ajustes.Equidistancia_Maestras = W.Ver_Flags.Terreno.Equidistancia_Maestras;
        c.Curvas.Redim(0);
        d.Curvado_Datos = c;
        paso = QStringLiteral("5");
        opciones_pon(d);
        paso = QStringLiteral("6");
        Sesion.Dibujo_Copia = d;
        r = -1;
    });
    return r;
}

int16_t Quiloma_Lee1(int16_t& q) {
    int16_t r = 0;
    QString paso = QStringLiteral("1");
    const int16_t carga_previa = Sesion.Carga_En_Curso;
    const Vista_Estado vista_previa = W.Vista_Estado;
    const bool ok = Guarda_Procedimiento(
        [&] { return QStringLiteral("Quiloma Lee1 en ") + paso; },
        [&] {
            if (Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior() || Doc.Dibujo_Actual < 0) return;
            // A copy: the record stays as it is while the working arrays are rebuilt from it.
            const Dibujo d = Doc.Dibujos[Doc.Dibujo_Actual];
            paso = QStringLiteral("112");
            if (q == 0) Borra_Todo();
            paso = QStringLiteral("101");
            if (es_otros(d)) {
                Fichero_Estado.Texto_Documento = d.Dibujo_Opciones;
                Ventana().Text1_Pon(d.Dibujo_Opciones);
            }
            paso = QStringLiteral("102");
            Puntos_Arreglos_Copia(d.Puntos, W);
            paso = QStringLiteral("2");
            tri_pol_capas_de(d);
            Carga_Servicios().Foto_Desempaqueta();
            // The drawing's own 3D view settings.
            En3D_Saca_val();
            // A current layer outside the layers (or outside 16 bits) is brought into 0..NCapas.
            W.CapaActual = int16_t(std::clamp<int32_t>(d.Capas.CapaActual, 0,
                                                       std::clamp<int32_t>(W.NCapas, 0, 32767)));
            bloques_de(d, true);
            W.NTex = d.Textos.NTex;
            W.Texto_Datos = d.Textos.Texto_Datos;
            paso = QStringLiteral("3");
            const Curvado_Ajustes& a = d.Curvado_Datos.Ajustes;
            W.Curvado_Datos.Ajustes = a;
            terreno_de_ajustes(a);
            Bloque_Terreno& t = W.Ver_Flags.Terreno;
            if (t.Color_Maestras == 0) t.Color_Maestras = 12631232;
            if (t.Color_Finas == 0) t.Color_Finas = 48383;
            paso = QStringLiteral("4");
            if (!es_otros(d) && !d.Dibujo_Opciones.isEmpty())
                W.Ver_Bloques = val_primer_caracter(d.Dibujo_Opciones);
            // A drawing that held contours gets them again, computed from its model (the engine keeps
            // what it computed last, so an unchanged model costs nothing).
            Carga_Servicios().Curvado_Al_Cargar(d.Curvado_Datos.NCurvas);
            // Contours left by a quiet walk are recomputed for the new drawing by the contour
            // engine, which comes with the terrain display.
            if (a.Usar_Ajustes == -1 && Hay_Triangulos(W)) {
                terreno_de_ajustes(a);
                Sesion.Carga_En_Curso = -1;
                t.Curvas_Metodo = 1;
            }
            paso = QStringLiteral("5");
            Arbol_Servicios().LISTA_DE_CAPAS();
            Metodo_Decodifica(t.MDT_Metodo, W.MDT_Color_Por_Pol);
            if (q == 0 && !Sesion.Lote_Dibujos) Ventana().Exageracion_Pon(W.Vista_Estado.K);
            r = -1;
            paso = QStringLiteral("6");
            Limpia_Polis();
            paso = QStringLiteral("8");
            Dibujos_Tipo_Mira();
            paso = QStringLiteral("9");
            if (d.Perfil_Bloque.Marca == QLatin1String("Redibuja") && q == 0) {
                Redibujo_Servicios().Zoom_Todo();
                Redibujo_Servicios().Zoom_Todo();
                Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Marca.clear();
            }
        });
    // The flag of step 4 only guards the unpack itself: the loader's own flag is kept.
    Sesion.Carga_En_Curso = carga_previa;
    if (!ok) return 0;
    Redibujo_Servicios().En3D_Dibujo_Desempaquetado(vista_previa);
    return r;
}

bool Trabajo_Sin_Guardar() {
    if (Doc.NDibujos != Fichero_Estado.NDibujos_Guardados) return true;
    // Changes counted that a command or an undo took back again (a polyline of one click
    // cancelled): the work is its saved snapshot again and holds nothing to save.
    if (Fichero_Estado.Cambios != 0)
        return Fichero_Estado.Cambios != Fichero_Estado.Cambios_Del_Guardado || !Deshacer_Como_Guardado();
    if (Doc.Dibujo_Actual < 1 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return false;
    const Dibujo& d = Doc.Dibujos.Datos()[size_t(Doc.Dibujo_Actual)];
    if (es_otros(d)) Ventana().Text1_Lee(Fichero_Estado.Texto_Documento);
    return difiere_del_registro(d);
}

void Sin_Contar_Reparaciones(const std::function<bool()>& reparar) {
    const bool al_dia = !Trabajo_Sin_Guardar();
    if (!reparar() || !al_dia || !Trabajo_Sin_Guardar()) return;
    Quiloma_Haz();
    Trabajo_Sin_Cambios();
}

int16_t Dibujo_Recarga(int32_t n) {
    Doc.Dibujo_Actual = n;
    int16_t q = 0;
    return Quiloma_Lee1(q);
}

void M_Dibujo_Pon(int32_t n, int16_t q) {
    Guarda_Procedimiento(QStringLiteral("M_Dibujo_Pon"), [&] {
        Quiloma_Haz1();
        // Opening a drawing of a work just loaded or saved is no change of it.
        Sin_Contar_Reparaciones([&] {
            Doc.Dibujo_Actual = n;
            return Quiloma_Lee1(q) == -1;
        });
        // The tree is rebuilt once the switch is made, so it and the labels above it name the
        // drawing now active, not the one just left.
        if (q == 0) {
            Arbol_Servicios().Arbol_de_Trabajo();
            Redibujo_Servicios().Dibuja_1(0);
        }
    });
}

void Dibujo_Actual_Redibuja() {
    if (Doc.Dibujo_Actual < 0 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return;
    Doc.Dibujos[Doc.Dibujo_Actual] = Sesion.Dibujo_Copia;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

Dibujo Mete() {
    Dibujo d;
    Guarda_Procedimiento(QStringLiteral("Mete"), [&] {
        trabajo_a_registro(d);
        d.Capas.CapaActual = 0;
        d.Curvado_Datos = W.Curvado_Datos;
    });
    return d;
}

void Dibujo_Carga_Datos(const Dibujo& d, int16_t mantiene_vista) {
    Puntos_Arreglos_Copia(d.Puntos, W);
    tri_pol_capas_de(d);
    bloques_de(d, mantiene_vista == 0);
    W.NTex = d.Textos.NTex;
    W.Texto_Datos = d.Textos.Texto_Datos;
    // Settings and colours from the record's contour settings (no defaults), then the terrain
    // block again as stored, method included (not decoded), and the whole contour set.
    W.Curvado_Datos.Ajustes = d.Curvado_Datos.Ajustes;
    terreno_de_ajustes(d.Curvado_Datos.Ajustes);
    W.Curvado_Datos.Ajustes.Usar_Ajustes = 0;
    W.Ver_Flags.Terreno = d.Visualizacion.Ver_Flags.Terreno;
    W.Curvado_Datos = d.Curvado_Datos;
}

void Dibujo_Carga_Aux(const Dibujo& d, int16_t, int16_t con_triangulos) {
    Conjunto_Aux& x = Sesion.Dibujo_Aux;
    x.Tipo = d.Tipo;
    x.Puntos = d.Puntos;
    const int32_t n = x.Puntos.NPuntos;
    if (En3D_Estado.Activa == -1) {
        for (int32_t i = 1; i <= n && i <= x.Puntos.PtoX.Limite_Superior() &&
                            i <= x.Puntos.PtoY.Limite_Superior() && i <= x.Puntos.PtoZ.Limite_Superior();
             ++i) {
            const Punto_Vista v = En3D_Proyecta(x.Puntos.PtoX[i], x.Puntos.PtoY[i], x.Puntos.PtoZ[i]);
            x.Puntos.PtoX[i] = v.x;
            x.Puntos.PtoY[i] = v.y;
        }
    }
    if (n == 0) {
        x.Puntos.PtoX.Redim(0);
        x.Puntos.PtoY.Redim(0);
        x.Puntos.PtoZ.Redim(0);
    }
    if (con_triangulos == -1) {
        x.Triangulos = d.Triangulos;
    } else {
        x.Triangulos = Conjunto_Triangulos{};
    }
    x.Polilineas = d.Polilineas;
    x.Capas.NCapas = d.Capas.NCapas;
    x.Capas.Capa_Datos = d.Capas.Capa_Datos;
    x.Textos = d.Textos;
}

void Capas_Nombres_Lista(Arreglo<QString>& nombres) {
    nombres.Redim(W.NCapas);
    for (int32_t i = 0; i <= W.NCapas && i <= W.Capa_Datos.Limite_Superior(); ++i)
        nombres[i] = W.Capa_Datos[i].Nombre;
}

void Dibujo_Copia_Capas(int32_t n, Arreglo<QString>& nombres, Arreglo<int32_t>& colores,
                        Arreglo<int16_t>& tipos_linea, Arreglo<bool>& activas) {
    nombres.Redim(n);
    colores.Redim(n);
    tipos_linea.Redim(n);
    activas.Redim(n);
    for (int32_t i = 0; i <= n && i <= W.Capa_Datos.Limite_Superior(); ++i) {
        const Capa_Datos& c = W.Capa_Datos[i];
        nombres[i] = c.Nombre;
        colores[i] = c.Color;
        tipos_linea[i] = c.Tipo;
        activas[i] = c.Activa != 0;
    }
}

void Dibujos_Tipo_Mira() {
    bool ver = false;
    if (Doc.Dibujo_Actual >= 0 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior()) {
        const QString& t = Doc.Dibujos.Datos()[size_t(Doc.Dibujo_Actual)].Tipo;
        ver = t == tipos::Longitudinal || t == tipos::Perfil;
    }
    Ventana().Exageracion_Ver(ver);
}

// Declared with the foundation utilities (core/utilidades.h); it decodes with the packing.
void Estado_Paso() { Metodo_Decodifica(W.Ver_Flags.Terreno.MDT_Metodo, W.MDT_Color_Por_Pol); }

} // namespace qlm
