#include "view/redibujo.h"
#include "view/pagina_escalas.h"
#include "view/pintura_servicios.h"
#include "view/obra_vista_servicios.h"
#include "work/arbol_servicios.h"
#include "view/bloques_codigo.h"
#include "view/seleccion_muestra.h"
#include "view/pinta_rayo.h"
#include "view/poli_edicion_estado.h"
#include "view/pinta_flechas.h"
#include "view/pinta_curvado.h"
#include "view/escala_color.h"
#include "view/en3d_orden.h"
#include "view/en3d_decora.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "view/poli_tipo_hay.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "view/foto_estado.h"
#include "view/bloques_cuenta.h"
#include "view/capa_terreno.h"
#include "view/caras3d.h"
#include "view/pinta_mdt_marco.h"
#include "view/capas_estado.h"
#include "platform/cede.h"
#include "platform/picture.h"
#include "view/obra_lineal_estado.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/proyeccion_3d.h"
#include "view/escala_grafica.h"
#include "view/rotulos_aplazados.h"
#include "view/extremos.h"
#include "view/marcas.h"
#include "view/marcas_referencia.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/redibujo_ligero.h"
#include "view/redibujo_zona.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <algorithm>
#include <utility>

namespace qlm {

namespace {


// The entities panel's count of points drawn: empty unless some of the points were left out.
void puntos_dibujados_etiqueta() {
    const int32_t visibles = Pintores.Ptos_Visibles;
    Ventana().Control_Texto(QStringLiteral("labN1"),
                            visibles > 0 && visibles < W.NPuntos ? Texto_Millares(visibles) : QString());
}

bool hay_eje() {
    int32_t i = 0;
    return Poli_Eje_Hay(i) == -1;
}

bool hay_tipo(int32_t tipo) {
    int32_t i = 0;
    return Poli_Tipo_Hay(tipo, i) == -1;
}

// Step 34: the linear work of a plan drawing.
void obra_lineal() {
    auto& w = W;
    if (w.NPol < 1 || !Hay_Triangulos(w)) {
        Ventana().Control_Visible(QStringLiteral("FraPDF"), false);
        return;
    }
    if (hay_tipo(-71)) En3d_Sort_Solido();
    if (hay_tipo(-4001) && Obra_Lineal.Obra_Lineal_Ver == -1) {
        Ventana().Control_Visible(QStringLiteral("FraPDF"), true);
        Codigo_Actual_Pon(QStringLiteral("Plataforma_Aislada"));
    }
    if (hay_eje()) {
        Vista.Redibujo_Paso = QStringLiteral("35");
        if (Obra_Lineal.Obra_Lineal_Cambiada == -1) {
            Obra_Vista_Servicios().Clo_CREAR();
            Obra_Lineal.Obra_Lineal_Cambiada = 0;
        }
        if (Obra_Vista_Servicios().Clo_Rasante_Hay()) {
            Ventana().Control_Visible(QStringLiteral("FraPDF"), true);
            Ventana().Control_Texto(QStringLiteral("FraPDF"),
                                    QStringLiteral("OBRA LINEAL - Eje ") + QString::number(Sesion.Eje_Actual));
            if (Obra_Lineal.Obra_Lineal_Ver == -1 && Hay_Triangulos(w) && Obra_Lineal.Obra_Lineal_Calculando == 0)
                Obra_Vista_Servicios().Replanteo_Eje_Dibuja();
        }
    }
}

// Set for the one redraw that may leave its painting for later (Dibuja_Si_Se_Ve).
bool aplazable = false;

// Whether what a redraw does after taking the picture is painting alone, so that with nothing
// showing the picture it may wait: not a 3D view, a section or a block (their steps update the
// work), nor a plan whose linear work the redraw builds.
bool solo_pintura(const QString& k) {
    if (En3D_Estado.Activa == -1 || k == tipos::Seccion || k == tipos::Bloque) return false;
    const auto& w = W;
    if (k != tipos::Planta || w.NPol < 1 || !Hay_Triangulos(w)) return true;
    return !hay_tipo(-71) && !hay_tipo(-4001) && !hay_eje();
}

} // namespace

void Documento_Cuentas() {
    // No painter runs for a text: the counts they write (blocks, polyline vertices, contours) are
    // taken here from the document's own entities.
    Numero_Bloques();
    Ventana().Icono_Visible(74, Bloques_Cuenta.Bloques_Numero >= 1);
    Arbol_Servicios().Vertices_Total_Muestra();
    Curvado_Numero_Vertices();
    Ventana().Lateral_Actualiza(QString());
}

void Dibuja_Si_Se_Ve() {
    aplazable = true;
    Dibuja(0, 0);
}

void Comprueba_Ali() {
    if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
    const QString eje = QString::number(Sesion.Eje_Actual);
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    bool cambio = false;
    auto renombra = [&](Dibujo& d, const QString& nombre) {
        d.Nombre = nombre;
        cambio = true;
    };
    if (hay_eje()) {
        for (int32_t i = 1; i <= n; ++i) {
            Dibujo& d = Doc.Dibujos[i];
            if (d.Tipo == tipos::Planta && d.Nombre == QLatin1String("Replanteo")) {
                renombra(d, QStringLiteral("Replanteo Eje ") + eje);
                break;
            }
        }
        for (int32_t i = 1; i <= n; ++i) {
            Dibujo& d = Doc.Dibujos[i];
            if (d.Tipo != tipos::Otros) continue;
            if (d.Nombre == QLatin1String("Volumen Eje 1")) renombra(d, QStringLiteral("Volúmenes Eje 1"));
            else if (d.Nombre == QLatin1String("Volumen Eje 2")) renombra(d, QStringLiteral("Volúmenes Eje 2"));
        }
    }
    for (int32_t i = 1; i <= n; ++i) {
        Dibujo& d = Doc.Dibujos[i];
        if (d.Tipo == tipos::Longitudinal && d.Nombre == QLatin1String("Rasante Obra Lineal")) {
            renombra(d, QStringLiteral("Rasante Eje ") + eje);
            break;
        }
    }
    if (cambio) Arbol_Servicios().Arbol_de_Trabajo();
}

namespace {

void dibuja_una(int16_t conserva) {
    const bool solo_vista = std::exchange(Capa_Terreno.Solo_Vista, false);
    const bool puede_esperar = std::exchange(aplazable, false);
    QString& paso = Vista.Redibujo_Paso;
    paso.clear();
    bool fin_comun = true;
    // Whether the picture was painted whole, or an area of it alone (Redibujo_Zona_Pinta).
    bool pintado = false, zona = false;
    auto& w = W;
    auto& v = w.Vista_Estado;
    auto& f = w.Ver_Flags;
    auto& t = f.Terreno;
    IVentana& ven = Ventana();
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Dibuja en ") + paso; }, [&] {
        paso = QStringLiteral("0 -%1 -%2").arg(Doc.Dibujo_Actual).arg(Doc.NDibujos);
        if (Doc.Dibujo_Actual > Doc.NDibujos) {
            Doc.Dibujo_Actual = 1;
            int16_t q = 0;
            Quiloma_Lee1(q);
            Arbol_Servicios().Arbol_de_Trabajo();
        }
        auto tipo = [] {
            const int32_t d = Doc.Dibujo_Actual;
            return d >= 0 && d <= Doc.Dibujos.Limite_Superior() ? Doc.Dibujos[d].Tipo : QString();
        };
        paso = QStringLiteral("1");
        Comprueba_Ali();
        // Grade lines take the Kv they are drawn with into their codes, and the sections of a
        // longitudinal drawing's axis take its grade line as it is now.
        Obra_Vista_Servicios().Rasantes_Al_Dia();
        paso = QStringLiteral("1 k");
        if (tipo() != tipos::Otros) ven.Control_Visible(QStringLiteral("fraaPDF"), false);
        paso = QStringLiteral("1a");
        ven.Icono_Visible(72, w.NTri >= 0);
        paso = QStringLiteral("1d");
        if (Seleccion.NSelPol == 0 && Seleccion.NSelPto == 0 && Seleccion.NSelTex == 0) ven.Propiedades_Limpia();
        Sesion.Redibujo_Cancelar = Sesion.Redibujando == -1 ? -1 : 0;
        paso = QStringLiteral("2");
        Dibujos_Corrige_Error();
        paso = QStringLiteral("3");
        // A view to be fitted is fitted as Vista_Refresca fits it, without the redraw of its
        // own: this one paints it.
        if (v.Escala == -1.0) {
            Extremos_Una_Vez una_vez;
            Zoom_dibuja(2, -1);
            Zoom_dibuja(2, -1);
        }
        paso = QStringLiteral("4");
        Obra_Vista_Servicios().Panel_Obra_Pon(true);
        paso = QStringLiteral("5");
        MOSTRAR_PROPIEDADES();
        if (Sesion.Lote_Dibujos == -1) {
            fin_comun = false;
            return;
        }

        paso = QStringLiteral("6");
        Sesion.Redibujando = -1;
        const int32_t este = ++Vista.Redibujo_Contador;
        // A redraw begun during a yield of this one (a newer zoom) painted the whole picture: this
        // one leaves it as it is.
        auto relevado = [&] {
            if (Vista.Redibujo_Contador == este) return false;
            fin_comun = false;
            return true;
        };
        const QString k = tipo();
        // A document without a text that holds entities (a listing document of an older work
        // can) is drawn like any drawing, so that what the panel counts is seen.
        const bool documento = (k == QLatin1String("OT") || k == tipos::Otros) &&
                               (!Fichero_Estado.Texto_Documento.trimmed().isEmpty() ||
                                (w.NPuntos < 1 && w.NPol < 1 && w.NTex < 1));
        if (documento) {
            // A document: the text box covers the drawing frame and takes the keys; the panel
            // counts its entities (none), not those of the drawing shown before.
            ven.Control_Visible(QStringLiteral("Text1"), true);
            Sesion.Redibujando = 0;
            Documento_Cuentas();
            return;
        }
        ven.Control_Visible(QStringLiteral("Text1"), false);

        paso = QStringLiteral("7");
        // What the window draws over the picture and goes now: an area repainted alone is then
        // shown with the rest.
        const bool encima = Captura.Marcador.Visible ||
                            std::any_of(Inter.Lineas_Guia.begin(), Inter.Lineas_Guia.end(), [](const auto& l) { return l.Visible; });
        // The guide lines and the snap marker lie in pixels of the view they were drawn for: they
        // go, and the next pointer move puts them back where they belong.
        for (auto& l : Inter.Lineas_Guia) l.Visible = false;
        ven.Control_Visible(QStringLiteral("ShpPun"), false);
        const int64_t t0 = Reloj_Ms();
        if (v.K == 0 || k == tipos::Planta) v.K = 1.0;
        if (!((Captura.Modo_Cercano == -1))) Captura.Marcador.Visible = false;

        paso = QStringLiteral("8");
        if (w.Ver_Bloques == 0) {
            Pintores.Desplaza_X = 0;
            Pintores.Desplaza_Y = 0;
        }
        Numero_Bloques();
        ven.Icono_Visible(74, Bloques_Cuenta.Bloques_Numero >= 1);
        paso = QStringLiteral("9");
        Arbol_Servicios().Vertices_Total_Muestra();
        paso = QStringLiteral("10");
        Curvado_Numero_Vertices();
        paso = QStringLiteral("11");
        puntos_dibujados_etiqueta();
        Ventana().Lateral_Actualiza(QString());

        paso = QStringLiteral("12");
        if (w.CapaActual == 0) w.CapaActual = 1;
        ven.Icono_Pulsado(57, (Captura.Cercano_Activo == -1));
        auto& r = Vista.Recuento_Previo;
        if (r.Polilineas != w.NPol || r.Triangulos != w.NTri || r.Puntos != w.NPuntos || r.Textos != w.NTex)
            Vista.Capas_Recontar = -1;
        r.Polilineas = w.NPol;
        r.Triangulos = w.NTri;
        r.Curvas = w.Curvado_Datos.NCurvas;
        r.Puntos = w.NPuntos;
        r.Textos = w.NTex;
        if (Vista.Capas_Recontar == -1 || Capas_Estado.Capas_Cambiadas == -1) {
            Arbol_Servicios().CAPAS_ACTUALIZA(int16_t(0));
            Vista.Capas_Recontar = 0;
        }
        Limpieza_Atiende();
        // With nothing showing the picture, what is left is painting: it waits until the picture
        // is next asked for. A picture left so is painted whole, never over.
        if (puede_esperar && v.Escala != 0 && !Pic_Dibujo_Se_Ve() && solo_pintura(k)) {
            Vista.Pintura_Pendiente = -1;
            Sesion.Redibujando = 0;
            return;
        }
        if (std::exchange(Vista.Pintura_Pendiente, int16_t(0)) == -1) conserva = 0;
        Picture& pic = Pic_Dibujo();
        pic.DrawMode = Picture::Modo_Copia;
        pic.DrawWidth = 1;

        paso = QStringLiteral("14");
        if (w.NPuntos < 1 && conserva == 0) {
            pic.Cls();
            Sel_Marcas_Borradas();
        }
        paso = QStringLiteral("15");
        for (int i = 0; i < 3 && v.Escala == 0; ++i) Zoom_Total();
        if (v.Escala == 0) {
            Sesion.Redibujando = 0;
            return;
        }
        paso = QStringLiteral("16");
        // After an edit of a small area of the work, that area alone when it can be.
        if (conserva != -1 && Redibujo_Zona_Pinta(pic, encima)) {
            zona = true;
            puntos_dibujados_etiqueta();
            Pintura_Servicios().Banda_Redibuja();
            const double seg = double(Reloj_Ms() - t0) / 1000.0;
            Vista.Redibujo_Duracion = seg;
            ven.Control_Texto(QStringLiteral("LabXYZ3"), QStringLiteral("T= ") + Formato_Num(seg, 1) + QStringLiteral(" s"));
            return;
        }
        if (conserva != -1) {
            pic.Cls();
            Sel_Marcas_Borradas();
        }

        paso = QStringLiteral("17");
        if (k == tipos::Seccion) {
            Obra_Vista_Servicios().Seccion_Tipo_Prepara();
        } else if (k == tipos::Bloque) {
            Dibuja_InsertaBloq();
        }
        const bool en3d = En3D_Estado.Activa == -1;
        paso = QStringLiteral("18");
        if (Foto.Foto_Visible == -1 && !en3d) Pintura_Servicios().Foto_Dibuja();
        Captura.Pol_Senalada = 0;
        if (Captura.Panel_Reja) Marcas_Dibuja();

        paso = QStringLiteral("19");
        if ((w.NPuntos < 1 && w.NTex == 0) || v.Extremos_Hechos == 0) {
            ven.Puntero_Pon(0);
            if (Vista.Escala_Grafica_Ver == -1) Escala_Grafica_Dibuja();
            ven.Control_Visible(QStringLiteral("fraColor"), false);
            Sesion.Redibujando = 0;
            Ejes_XY_Dibuja();
            return;
        }
        paso = QStringLiteral("20");
        if (Vista.Escala_Color_Ver == -1) Escala_Color_Pon();
        Escala_Pon_iconos();

        auto& e3 = En3D_Estado;
        if (en3d) {
            paso = QStringLiteral("21 ");
            // Projected when asked, and whenever the view arrays no longer match the points (a
            // drawing unpacked, points removed or moved while the view is on).
            if (e3.Proyeccion_Pendiente == -1 || e3.Vista_X.Limite_Superior() != w.NPuntos ||
                e3.Vista_Y.Limite_Superior() != w.NPuntos || !En3D_Proyeccion_Al_Dia())
                En3d_Pon();
            if (e3.En3D_Reordenar == -1 && e3.Arrastrando != -1) {
                En3d_Sort();
                e3.En3D_Reordenar = 0;
            }
            Vista3D_Caja_Dibuja(int16_t(int(e3.Caja)));
            Vista3D_Base_Dibuja();
            Ejes_3D();
            En3D_Coloca_Controles();
        } else {
            paso = QStringLiteral("22");
            if (e3.Rotar_Raton == -1) En3D_Coloca_Controles();
            if (e3.Ejes == -1) {
                e3.Ejes = 0;
                Ver_Ejes(int16_t(0));
            }
        }
        const bool arrastre = e3.Arrastrando == -1;
        // The terrain layer, taken from the last redraw's where only the view moved. Not when
        // something lies under it (the photo, the marks), is collected or goes to a page.
        const bool capa = conserva != -1 && !en3d && !arrastre && Foto.Foto_Visible != -1 && !Captura.Panel_Reja &&
                          Caras3D.Recoger_Caras3D != -1 && w.MDT_Color_Por_Pol != -1 && !mdt::En_Pagina();
        Capa_Terreno_Pinta(pic, capa, solo_vista, [&] {
            if (t.Curvas_Ver == 1 && t.MDT_Coloreado > 0 && w.NTri >= 0) {
                if (!arrastre) {
                    paso = QStringLiteral("23");
                    Dibuja_Curvado_Color(0);
                } else {
                    paso = QStringLiteral("24");
                    if (t.MDT_Ver == 0 && f.Puntos_Ver() == 0 && f.Polilineas_Ver == 0) {
                        const int32_t coloreado = t.MDT_Coloreado;
                        t.MDT_Ver = 1;
                        t.MDT_Coloreado = 1;
                        Triangulos_Dibuja_Orden();
                        t.MDT_Ver = 0;
                        t.MDT_Coloreado = coloreado;
                    }
                }
            }
            paso = QStringLiteral("25");
            if (t.Curvas_Ver == 1) {
                // Stored contours lie in the plan: the 3D view traces them from the model it shows,
                // and the stored set stays as it is.
                if (t.Curvas_Metodo == 1 || (en3d && t.Curvas_Metodo == 2)) Curvado_Directo_Orden();
                else if (t.Curvas_Metodo == 2) Curvado_Dibuja_Lineas(pic);
            }
            paso = QStringLiteral("26");
            if (t.MDT_Ver == 1 && t.MDT_Coloreado == 0) {
                if (!arrastre) {
                    Triangulos_Lineas_Dibuja(0);
                } else if (t.MDT_Coloreado_Opcion == 0 && f.Puntos_Ver() == 0 && f.Polilineas_Ver == 0) {
                    Triangulos_Dibuja_Orden();
                    e3.Arrastrando = 0;
                }
            }
            paso = QStringLiteral("27");
            if (t.MDT_Ver == 1 && t.MDT_Coloreado_Opcion == 1) Triangulos_Dibuja_Orden();
        });
        if (relevado()) return;
        // The scale bar is drawn as the redraw ends, over everything (its corner chosen by what is
        // drawn from here on), so no point or label hides its numbers.
        const bool barra = Vista.Escala_Grafica_Ver == -1 && !en3d;
        if (barra) Escala_Grafica_Dibuja(true);
        paso = QStringLiteral("28");
        // The axes' labels and the grade lines' vertex boxes wait for the points and texts, so that
        // their plates lie over them.
        Rotulos_Aplazados aplazados;
        if (f.Polilineas_Ver == 1) Dibuja_Polilinea();
        if (relevado()) return;
        if (f.Puntos_Ver() == 1) Dibuja_Puntos(0);
        else Pintores.Ptos_Visibles = 0;
        if (relevado()) return;
        // The count shown so far came from the previous painting (possibly another drawing's).
        puntos_dibujados_etiqueta();
        paso = QStringLiteral("29        ");
        if (f.Textos_Ver() == 1) Textos_Dibuja_Orden();
        if (relevado()) return;
        aplazados.Dibuja(pic);
        Orden_Servicios().Seleccion_Marca();
        if (f.Cuadricula.Cuadricula_Ver() == 1 && !en3d) Cuadricula_Orden();
        pic.DrawStyle = 0;
        paso = QStringLiteral("30");
        if (t.Mapa_Pendientes == 1) MDT_Flechas_Pendiente(pic, 0);
        paso = QStringLiteral("31");
        if ((w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero > 0) || Captura.Solo_Bloques == -1) {
            Dibuja_Bloques(pic, 0);
            if (Captura.Solo_Bloques == -1) Ptos_Marcados_Dibuja();
        }
        paso = QStringLiteral("32");
        if (w.NPuntos > 0 && w.PtoNum.Limite_Superior() >= 0 && std::as_const(w).PtoNum[0] == QLatin1String("Bloque")) Dibuja_Insertar();
        paso = QStringLiteral("33");
        if (w.Ver_Bloques == 1) Codigo_Actual_Pon(QString());
        Pintura_Servicios().Banda_Redibuja();
        // A page that places its legend draws it once the road's overlays are drawn too, so that
        // it finds the paper they leave free, and lies over them where it has none.
        const bool leyenda_al_final = Pintores.Pdf_Activo == -1 && Pagina_Escalas_Activa();
        if (Vista.Escala_Color_Ver == -1 && !leyenda_al_final) Escala_Color();
        if (!en3d) Ejes_XY_Dibuja();
        const double seg = double(Reloj_Ms() - t0) / 1000.0;
        Vista.Redibujo_Duracion = seg;
        ven.Control_Texto(QStringLiteral("LabXYZ3"), QStringLiteral("T= ") + Formato_Num(seg, 1) + QStringLiteral(" s"));
        if (Poli_Edicion.Rayo_Visible == -1) Dibuja_Rayo(0, 0);
        if (k == tipos::Planta) {
            paso = QStringLiteral("34");
            obra_lineal();
        }
        if (Vista.Escala_Color_Ver == -1 && leyenda_al_final) Escala_Color();
        if (barra) Escala_Grafica_Termina();
        // A pass stopped on request (a newer redraw follows) left part of the picture.
        pintado = Sesion.Redibujo_Cancelar != -1 && Vista.Redibujo_Relevo != -1;
    });
    if (zona) Redibujo_Zona_Olvida();
    else if (ok && pintado && fin_comun) Redibujo_Zona_Pintado(Pic_Dibujo());
    else Redibujo_Zona_Invalida();
    if (!ok) {
        Sesion.Redibujando = 0;
        Sesion.Redibujo_Cancelar = 0;
        ven.Control_Texto(QStringLiteral("LabXYZ3"), QStringLiteral("T= x"));
    } else if (fin_comun) {
        Sesion.Redibujando = 0;
        ven.Control_Visible(QStringLiteral("labTxt"), false);
        for (int i = 0; i < 3; ++i) ven.Control_Visible(QStringLiteral("LinC%1").arg(i), false);
        for (int i = 0; i < 2; ++i) ven.Control_Visible(QStringLiteral("ShpC%1").arg(i), false);
        ven.Dibujo_Foco();
    }
    if (!zona) ven.Dibujo_Refresca();
}

} // namespace

bool Redibujo_Espera_Pagina() {
    const auto& p = Pintores;
    if (Vista.Redibujo_Cede < 0 || p.Pdf_Activo != -1 || p.DC_Dibujo == nullptr) return false;
    Vista.Redibujo_Tras_Pagina = -1;
    return true;
}

void Dibuja(int16_t, int16_t conserva) {
    auto& vs = Vista;
    // The page is finished whole first; the screen is drawn after it.
    if (vs.Redibujo_Cede >= 0 && Cede_Profundidad() > vs.Redibujo_Cede && Redibujo_Espera_Pagina()) return;
    // Asked for during a yield of a running redraw (wheel steps, a pan, an edit): that one stops at
    // its next check and paints once more for the work as it is by then, however many asks came
    // meanwhile. The screen settles on that picture, never on the one it stopped.
    if (vs.Redibujo_Cede >= 0 && Cede_Profundidad() > vs.Redibujo_Cede) {
        vs.Redibujo_Relevo = -1;
        Sesion.Redibujo_Cancelar = -1;
        return;
    }
    struct Vuelta {
        int32_t previa;
        ~Vuelta() { Vista.Redibujo_Cede = previa; }
    } vuelta{std::exchange(vs.Redibujo_Cede, Cede_Profundidad())};
    // The screen's redraw kept while a page was drawn: this one, for the picture as it is now sized.
    if (!(Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo) && std::exchange(vs.Redibujo_Tras_Pagina, int16_t(0)) == -1) {
        auto& v = W.Vista_Estado;
        v.Ancho_Pantalla = Pic_Dibujo().Ancho();
        v.Alto_Pantalla = Pic_Dibujo().Alto();
    }
    dibuja_una(conserva);
    int vueltas = 0;
    while (std::exchange(vs.Redibujo_Relevo, int16_t(0)) == -1) {
        Sesion.Redibujo_Cancelar = 0;
        // Asks that keep coming (a timer quicker than the redraw) get one redraw without yields.
        std::optional<Cede_Suspendida> sin_ceder;
        if (++vueltas >= 16) sin_ceder.emplace();
        dibuja_una(0);
    }
    // The copy a step may have taken in between is of a picture that was stopped.
    if (vueltas > 0) vs.Vista_Copia_Pendiente = -1;
}

} // namespace qlm
