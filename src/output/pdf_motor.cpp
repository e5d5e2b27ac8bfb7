#include "output/pdf_motor.h"
#include "work/orden_servicios.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "view/bloques_codigo.h"
#include "kernels/fechas.h"
#include "model/cajetin.h"
#include "model/formatos.h"
#include "output/listados.h"
#include "view/pagina_escalas.h"
#include "view/escala_color.h"
#include "view/impresora.h"
#include "kernels/membrete.h"
#include "view/papel.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/fuentes.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/escala_grafica.h"
#include "view/gdi.h"
#include "view/pdf_escala.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <optional>
#include <QRectF>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

constexpr int32_t Blanco_Pagina = RGB(255, 255, 255);

// The page's size in printer pixels at resolution R: an A4 sheet in landscape unless a paper is
// given (millimetres as it stands on the page).
int32_t pagina_px(int r, double a600) { return int32_t(std::lround(r * a600 / 600.0)); }
void pagina_mide(int r, QSizeF papel) {
    auto& p = Pintores;
    if (papel.isEmpty()) {
        p.Pdf_Ancho_Pixeles = pagina_px(r, 7014);
        p.Pdf_Alto_Pixeles = pagina_px(r, 4958);
    } else {
        p.Pdf_Ancho_Pixeles = int32_t(std::lround(papel.width() * r / 25.4));
        p.Pdf_Alto_Pixeles = int32_t(std::lround(papel.height() * r / 25.4));
    }
}

// The paper a sheet format stands for, in millimetres as it stands: the extents of its drawing,
// which is drawn in paper millimetres. Empty (an A4 page) when they are not those of a paper.
QSizeF papel_formato(const QString& nombre) {
    for (int32_t k = 1; k <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++k) {
        const Dibujo& d = Doc.Dibujos[k];
        if (d.Nombre != nombre) continue;
        const auto& v = d.Visualizacion.Vista_Estado;
        const QSizeF mm(std::fabs(v.XMax - v.XMin), std::fabs(v.YMax - v.YMin));
        if (mm.width() >= 50 && mm.height() >= 50 && mm.width() <= 5000 && mm.height() <= 5000) return mm;
        return {};
    }
    return {};
}

QString nombre_activo();

// The margin the printers keep free, where either letterhead stands (page pixels).
int margen_membrete(int resolucion) { return int(std::lround(5 * resolucion / 25.4)); }

// What the sheet format draws within its frame's drawing area `zona` (its north arrow, its grid
// ticks), boxes in millimetres from the paper's top-left corner: the format is drawn in paper
// millimetres from its lower-left corner.
std::vector<QRectF> formato_en_zona(const Dibujo& f, const QRectF& zona) {
    std::vector<QRectF> r;
    const auto& v = f.Visualizacion.Vista_Estado;
    const auto& capas = f.Capas.Capa_Datos;
    const auto activa = [&](int32_t c) { return c >= 1 && c <= std::min(f.Capas.NCapas, capas.Limite_Superior()) && capas[c].Activa != 0; };
    const auto papel = [&](double x, double y) { return QPointF(x - v.XMin, v.YMax - y); };
    const auto pon = [&](const QRectF& c) {
        if (zona.intersects(c) && !c.contains(zona)) r.push_back(c.intersected(zona));
    };
    const auto& p = f.Puntos;
    const int32_t np = std::min({p.NPuntos, p.PtoX.Limite_Superior(), p.PtoY.Limite_Superior()});
    for (int32_t i = 1; i <= std::min(f.Polilineas.NPol, f.Polilineas.Poli_Datos.Limite_Superior()); ++i) {
        const Poli_Datos& pl = f.Polilineas.Poli_Datos[i];
        if (!activa(pl.Capa)) continue;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (int32_t k = 1; k <= std::min(pl.NVertices, pl.Vertices.Limite_Superior()); ++k)
            if (const int32_t j = pl.Vertices[k]; j >= 1 && j <= np) {
                const QPointF q = papel(p.PtoX[j], p.PtoY[j]);
                x0 = std::min(x0, q.x()), y0 = std::min(y0, q.y()), x1 = std::max(x1, q.x()), y1 = std::max(y1, q.y());
            }
        // (A line's box as thick as its pen, about.)
        if (x0 <= x1 && y0 <= y1) pon(QRectF(QPointF(x0, y0), QPointF(x1, y1)).adjusted(-0.2, -0.2, 0.2, 0.2));
    }
    const auto& t = f.Textos.Texto_Datos;
    for (int32_t i = 1; i <= std::min(f.Textos.NTex, t.Limite_Superior()); ++i) {
        if (!activa(t[i].Capa) || t[i].Texto.isEmpty() || !(t[i].Altura > 0)) continue;
        const double a = t[i].Altura;
        pon(QRectF(papel(t[i].X, t[i].Y + 1.28 * a), QSizeF(Texto_Ancho_GDI(t[i].Texto, a, t[i].Fuente), 1.6 * a)));
    }
    return r;
}

// A sheet's legend and bar go into the paper's drawing area, a little in from its frame and off
// the title block and the format's own marks; the bar, where the drawing leaves that no free room,
// into the margin left of the frame, under the letterhead and inside the printers' margin.
void escala_grafica_coloca(const Dibujo& formato, QSizeF papel, int resolucion) {
    Pagina_Escalas_Termina();
    const QString nombre = Formato_Papel_De(papel);
    if (nombre.isEmpty() || Pintores.Pdf_Ancho_Pixeles <= 0 || Pintores.Pdf_Alto_Pixeles <= 0 || resolucion <= 0) return;
    double w = 0, h = 0, izq = 0, inf = 0;
    Formato_Papel_Tamano(nombre, QStringLiteral("1000"), w, h, izq, inf);
    const double m = 1.5, mm = 25.4 / resolucion, borde = margen_membrete(resolucion) * mm;
    const double bajo_membrete = borde + Membrete_Vertical().height() * mm + 2;
    const QRectF zona(QPointF(izq + m, papel.height() - inf - h + m), QPointF(izq + w - m, papel.height() - inf - m));
    Pagina_Escalas_Empieza(zona, formato_en_zona(formato, zona),
                           QRectF(QPointF(borde, bajo_membrete), QPointF(izq - m, papel.height() - borde)));
}

// What a page of the view writes beside the drawing: its letterhead, upright or horizontal, in
// the margin the printers keep free, and on a titled page its title and date at the top and the
// work's name, the web address and the page number at the foot. Each text with its place in page
// pixels.
struct Escrito_Pagina {
    QString texto;
    QPointF donde;
};
std::vector<Escrito_Pagina> escritos_pagina(bool en3d) {
    const int32_t alto = Pintores.Pdf_Alto_Pixeles;
    std::vector<Escrito_Pagina> e{
        {(en3d ? QStringLiteral("Visión en 3D - ") : QStringLiteral("Plano de situación - ")) + nombre_activo(), {3500, 50}},
        {Fecha_Larga(), {6300, 50}},
        {Pie_Trabajo(), {50, double(alto - 100)}}};
    if (const QString web = Enlace_Web(); !web.isEmpty()) e.push_back({web, {3500, double(alto - 100)}});
    e.push_back({QStringLiteral("Página 1"), {6500, double(alto - 100)}});
    return e;
}

// A page of the view places its bar and legend within the printers' margin and under the band
// the titled page keeps at its top, clear of the page's own writing.
void escalas_pagina(int resolucion, bool titulada, bool en3d) {
    auto& p = Pintores;
    Pagina_Escalas_Termina();
    if (p.Pdf_Ancho_Pixeles <= 0 || p.Pdf_Alto_Pixeles <= 0 || resolucion <= 0) return;
    const double mm = 25.4 / resolucion, m = 6;
    const QSizeF pagina(p.Pdf_Ancho_Pixeles * mm, p.Pdf_Alto_Pixeles * mm);
    std::vector<QRectF> escritos;
    const QImage& membrete = titulada ? Membrete_Horizontal() : Membrete_Vertical();
    const double bm = margen_membrete(resolucion) * mm;
    escritos.push_back(QRectF(bm, bm, membrete.width() * mm, membrete.height() * mm));
    if (titulada) {
        QFont f = Fuente_Qt(QStringLiteral("Arial"));
        f.setPixelSize(60);
        const QFontMetricsF fm(f);
        for (const Escrito_Pagina& e : escritos_pagina(en3d))
            escritos.push_back(QRectF(e.donde * mm, QSizeF(fm.horizontalAdvance(e.texto), fm.ascent() + fm.descent()) * mm));
    }
    Pagina_Escalas_Empieza(QRectF(QPointF(m, 150 * mm + 1), QPointF(pagina.width() - m, pagina.height() - m)), escritos);
}

// The paper of the first page of a run: a key plan's (A4) or the first sheet format's.
QSizeF primer_papel(const QString& modo, int32_t formatos, int32_t pagina_run) {
    if (modo != QLatin1String("Cajetin") || formatos == 0 || (formatos > 1 && pagina_run == 0)) return {};
    for (int32_t j = 1; j <= W.NPuntos; ++j) {
        if (!W.PtoCod[j].startsWith(QLatin1String("***"))) continue;
        QString nombre;
        double giro = 0, escala = 1;
        Bloque_Lee_Codigo(W.PtoCod[j], nombre, giro, escala);
        return papel_formato(nombre);
    }
    return {};
}

// The check that the default printer is a PDF printer: any other asks whether to go on.
bool impresora_pdf_comprueba(const QString& impresora) {
    if (impresora.toUpper().contains(QLatin1String("PDF"))) return true;
    const QString texto =
        QStringLiteral("Debes tener instalada una impresora virtual de PDF y estar seleccionada por defecto (predeterminada).") +
        u'\r' + QStringLiteral(" Si no lo haces la impresion se hará en la impresora.  ") + QStringLiteral("\r\n") +
        QStringLiteral("¿Quieres continuar?");
    return MsgBox(texto, msg::Informacion | msg::OkCancelar, QStringLiteral("Impresora predeterminada:") + impresora) ==
           msg::RespOk;
}

QString nombre_activo() {
    const int32_t a = Doc.Dibujo_Actual;
    return a >= 1 && a <= Doc.NDibujos ? Doc.Dibujos[a].Nombre : QString();
}

// The painters' printing state and the picture's colour for one run, put back on leaving
// whatever happened in between.
class Estado_Impresion_Guarda {
public:
    Estado_Impresion_Guarda() : pintores_(Pintores), fondo_(Pic_Dibujo().BackColor) {
        Pic_Dibujo().BackColor = Blanco_Pagina;
    }
    ~Estado_Impresion_Guarda() {
        auto& p = Pintores;
        p.DC_Dibujo = pintores_.DC_Dibujo;
        p.Pdf_Activo = pintores_.Pdf_Activo;
        p.Pdf_Sin_Bloques = pintores_.Pdf_Sin_Bloques;
        p.Pdf_Modo.clear();
        p.Pdf_Formato_Nombre.clear();
        p.Pdf_Formato_Punto = 0;
        Pagina_Escalas_Termina();
        Pic_Dibujo().BackColor = fondo_;
        Fuentes_Elimina();
    }
    Estado_Impresion_Guarda(const Estado_Impresion_Guarda&) = delete;
    Estado_Impresion_Guarda& operator=(const Estado_Impresion_Guarda&) = delete;

private:
    Pintores_Estado_Datos pintores_;
    int32_t fondo_;
};

// One page: the full redraw with the page's view, the block instances, the decoration.
void pagina_dibuja(Trabajo_Impresion& t, bool titulada, QString& paso, QSizeF papel = {}) {
    auto& p = Pintores;
    Picture& pic = Pic_Dibujo();
    paso = QStringLiteral("18");
    if (Impresion.Paginas > 0) {
        t.Papel(papel);
        t.Nueva_Pagina();
    }
    ++Impresion.Paginas;
    QPainter& dc = t.Pintor();
    p.DC_Dibujo = &dc;
    Pdf_Marco_Relleno(pic.BackColor);
    p.Pdf_Sin_Bloques = -1;
    p.Pdf_Activo = -1;
    Fuente_Crea_Courier();
    Dibuja(0, 0);
    p.Pdf_Sin_Bloques = 0;
    paso = QStringLiteral("19");
    const bool en3d = En3D_Estado.Activa == -1;
    if (!en3d) Dibuja_Bloques(pic, 0);
    Escala_Grafica_Tras_Formato();
    // Either letterhead, upright or horizontal, stands inside the margin the printers keep free,
    // off the sheet's frame line at the paper's edge.
    const int m = margen_membrete(t.Resolucion());
    if (!titulada) {
        dc.drawImage(QPoint(m, m), Membrete_Vertical());
    } else {
        Pdf_Poligonos_Relleno(pic.BackColor);
        paso = QStringLiteral("20");
        dc.drawImage(QPoint(m, m), Membrete_Horizontal());
        paso = QStringLiteral("21");
        Fuente_Crea_Arial();
        paso = QStringLiteral("22");
        for (const Escrito_Pagina& e : escritos_pagina(en3d)) Texto_GDI(e.texto, e.donde.x(), e.donde.y(), 0);
    }
    pic.Cls();
    p.Pdf_Activo = 0;
    Fuentes_Elimina();
}

// The pages of the sheet formats inserted in the drawing; the number of format pages drawn.
int32_t formatos_pagina(int32_t formatos, int32_t pagina_run, QString& paso) {
    auto& p = Pintores;
    Trabajo_Impresion& t = *Impresion.Trabajo;
    const QString titulo = QStringLiteral("Dibujo de Formatos DIN insertados");
    if (formatos == 0) {
        MsgBox(QStringLiteral("No hay formatos *DIN insertados en el dibujo actual"), msg::Informacion, titulo);
        return 0;
    }
    double S = 0;
    if (formatos > 1) {
        pagina_mide(t.Resolucion(), {});
        p.Pdf_Modo = QStringLiteral("P");
        Vista_Refresca();
        Vista_Refresca();
        PDF_Pantalla_Escala(0, S, QString(), QStringLiteral("P"));
        const bool titulada = pagina_run == 0 || En3D_Estado.Activa == -1;
        escalas_pagina(t.Resolucion(), titulada, En3D_Estado.Activa == -1);
        pagina_dibuja(t, titulada, paso);
    }
    p.Pdf_Modo = QStringLiteral("C");
    const int32_t a = Doc.Dibujo_Actual;
    int32_t contados = 0, f = 0;
    for (int32_t j = 1; j <= W.NPuntos; ++j) {
        if (!W.PtoCod[j].startsWith(QLatin1String("***"))) continue;
        QString nombre;
        double giro = 0, escala = 1;
        Bloque_Lee_Codigo(W.PtoCod[j], nombre, giro, escala);
        p.Pdf_Formato_Nombre = nombre;
        p.Pdf_Formato_Punto = j;
        Pdf_Escala.Bloque_Escala_Actual = escala;
        const double px = W.PtoX[j], py = W.PtoY[j];
        for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
            if (Doc.Dibujos[k].Nombre != nombre) continue;
            paso = QStringLiteral("6");
            bool girado = false;
            if (giro != 0) {
                // Turned back by the instance's turn about its point, the format stands upright.
                Impresion.Dibujo_Respaldo = Doc.Dibujos[a];
                Orden_Servicios().Girar_Todo(px, py, giro);
                girado = true;
            }
            ++contados;
            W.Vista_Estado = Doc.Dibujos[k].Visualizacion.Vista_Estado;
            W.Vista_Estado.X0 = px;
            W.Vista_Estado.Y0 = py;
            // The page is the paper the format stands for, so the sheet prints at its true size.
            const QSizeF papel = papel_formato(nombre);
            pagina_mide(t.Resolucion(), papel);
            PDF_Pantalla_Escala(0, S, QString(), QStringLiteral("C"));
            escala_grafica_coloca(Doc.Dibujos[k], papel, t.Resolucion());
            f = pagina_run > 0 ? pagina_run : f + 1;
            Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Imprimiendo el Formato Nº ") + QString::number(f) +
                                              QStringLiteral("..."));
            pagina_dibuja(t, false, paso, papel);
            Cede_Ya();
            if (girado) {
                Doc.Dibujos[a] = Impresion.Dibujo_Respaldo;
                int16_t q = -1;
                Quiloma_Lee1(q);
            }
        }
    }
    p.Pdf_Formato_Nombre.clear();
    if (contados == 0)
        MsgBox(QStringLiteral("No se han encontrado Formatos DIN insertados en el dibujo actual"), msg::Informacion, titulo);
    return contados;
}

} // namespace

void Pdf_Documento_Termina() {
    if (Impresion.Trabajo) Impresion.Trabajo->Cierra();
    Impresion.Trabajo.reset();
    Impresion.Paginas = 0;
}

void Pdf_Documento_Abandona() {
    if (Impresion.Trabajo) Impresion.Trabajo->Abandona();
    Impresion.Trabajo.reset();
    Impresion.Paginas = 0;
}

bool Pdf_crear1(const QString& modo, int32_t formatos, int16_t consulta, int32_t pagina_run, QString& documento) {
    auto& imp = Impresion;
    QString paso = QStringLiteral("1");
    const int32_t a = Doc.Dibujo_Actual;
    if (a < 1 || a > Doc.NDibujos) return false;
    bool impreso = false, empezado = false, copiado = false;
    Dibujo copia;
    // A single run's document, its pages done, still being written aside while the screen is
    // drawn again.
    std::unique_ptr<Trabajo_Impresion> escribiendo;
    // Until the pages are made and the drawing put back, what the user asks for meanwhile (the
    // PDF again, another work, closing the program) waits: it would free the document or the
    // work the page is drawn from.
    std::optional<Pedidos_Aplazados> aplazados(std::in_place);
    imp.Formatos_Impresos = 0;
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Pdf_crear1 en ") + paso; }, [&] {
        if (pagina_run == 0) documento = nombre_activo();
        // The record takes every edit made so far before it is kept as the start copy.
        Quiloma_Haz();
        copia = Doc.Dibujos[a];
        copiado = true;
        paso = QStringLiteral("2");
        const QString impresora = Impresora_Predeterminada();
        if (pagina_run <= 1) {
            paso = QStringLiteral("2c");
            if (consulta == 0 && !impresora_pdf_comprueba(impresora)) return;
        } else {
            paso = QStringLiteral("3");
            if (!impresora_pdf_comprueba(impresora)) return;
        }
        paso = QStringLiteral("4");
        if (pagina_run <= 1) {
            Pdf_Documento_Abandona();
            imp.Trabajo = std::make_unique<Trabajo_Impresion>();
            imp.Trabajo->Papel(primer_papel(modo, formatos, pagina_run));
            imp.Trabajo->Aparte(true);
            // Sheets carry the project's title in their title blocks, there cut to their cells:
            // the document's information keeps it whole.
            if (modo == QLatin1String("Cajetin"))
                if (const QString titulo = Cajetin_Titulo(); !titulo.isEmpty()) imp.Trabajo->Titulo(titulo + QStringLiteral(" - ") + documento);
            if (!imp.Trabajo->Abre(documento, Trabajo_Impresion::Orientacion::Apaisada, impresora)) {
                imp.Trabajo.reset();
                return;
            }
            imp.Paginas = 0;
        }
        if (!imp.Trabajo || !imp.Trabajo->Abierto()) return;
        Trabajo_Impresion& t = *imp.Trabajo;
        empezado = true;
        auto& p = Pintores;
        p.Pdf_Modo.clear();
        p.Pdf_Formato_Nombre.clear();
        p.Pdf_Formato_Punto = 0;
        pagina_mide(t.Resolucion(), {});
        Estado_Impresion_Guarda guarda;
        Pic_Dibujo().Cls();
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Imprimiendo en PDF ..."));
        Cede_Ya();
        const Vista_Estado vista_guardada = W.Vista_Estado;
        paso = QStringLiteral("5-") + modo;
        const bool en3d = En3D_Estado.Activa == -1;
        double S = 0;
        if (modo == QLatin1String("Pantalla") || modo == QLatin1String("Todo")) {
            PDF_Pantalla_Escala(0, S, QString(), QStringLiteral("P"));
            const bool titulada = en3d || (pagina_run == 0 && modo == QLatin1String("Pantalla"));
            escalas_pagina(t.Resolucion(), titulada, en3d);
            pagina_dibuja(t, titulada, paso);
        } else if (modo == QLatin1String("Cajetin")) {
            imp.Formatos_Impresos = formatos_pagina(formatos, pagina_run, paso);
        }
        paso = QStringLiteral("10");
        W.Vista_Estado = vista_guardada;
        paso = QStringLiteral("11-") + modo;
        if (pagina_run == 0) {
            escribiendo = std::move(imp.Trabajo);
            imp.Paginas = 0;
            if (escribiendo) escribiendo->Termina_Paginas();
        }
        impreso = true;
    });
    if (!ok) {
        Pdf_Documento_Abandona();
        if (escribiendo) escribiendo->Abandona();
        escribiendo.reset();
    }
    if (copiado && (empezado || !ok)) {
        // Whatever the run changed in the drawing (a turn, a sheet-format point) goes with it.
        Doc.Dibujo_Actual = a;
        Doc.Dibujos[a] = copia;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Dibuja();
    }
    aplazados.reset();
    if (escribiendo) escribiendo->Cierra();
    Ventana().Etiqueta_XYZ_Pon(0, QString());
    return impreso;
}

} // namespace qlm
