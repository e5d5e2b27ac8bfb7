// The PDF of a folder of drawings: every drawing of one kind on one sheet of a common sheet format
// and scale, in one document.
#include "output/pdf_ordenes.h"

#include "work/constructores.h"
#include "core/dibujo_datos1.h"
#include "model/eliminar_dibujo.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/cajetin.h"
#include "kernels/fechas.h"
#include "model/formatos.h"
#include "output/pdf_motor.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "platform/cede.h"
#include "view/escala_grafica.h"
#include "view/extremos.h"
#include "view/pdf_escala.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// Common width of the folder's drawings, taken on its first sheet.
struct Carpeta_Pdf_Datos {
    double Ancho = 0, Alto = 0;
};
inline Carpeta_Pdf_Datos Carpeta_Pdf;
inline const Reinicio_Registrado Carpeta_Pdf_reinicio{[] { Carpeta_Pdf = Carpeta_Pdf_Datos{}; }};

bool carpeta_del_tipo(const Dibujo& d, const QString& tipo) { return d.Tipo == tipo; }

int32_t carpeta_cuenta(const QString& tipo) {
    int32_t n = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) n += carpeta_del_tipo(Doc.Dibujos[k], tipo);
    return n;
}

// What a drawing of the folder shows, from its record: its points and the room its texts take (a
// level text along its line, a turned one the square its turn can sweep).
QRectF carpeta_caja(const Dibujo& d) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    auto pon = [&](double x, double y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    const auto& p = d.Puntos;
    for (int32_t i = 1; i <= std::min({p.NPuntos, p.PtoX.Limite_Superior(), p.PtoY.Limite_Superior()}); ++i)
        pon(p.PtoX[i], p.PtoY[i]);
    const auto& t = d.Textos;
    for (int32_t i = 1; i <= std::min(t.NTex, t.Texto_Datos.Limite_Superior()); ++i) {
        const Texto_Datos& x = t.Texto_Datos[i];
        const double h = std::fabs(x.Altura), l = 0.6 * h * x.Texto.trimmed().size();
        if (x.Texto.trimmed().isEmpty() || !std::isfinite(h)) continue;
        if (std::fmod(std::fabs(x.Orientacion), 400.0) < 1e-9) {
            pon(x.X, x.Y), pon(x.X + l, x.Y + h);
        } else {
            pon(x.X - l - h, x.Y - l - h), pon(x.X + l + h, x.Y + l + h);
        }
    }
    if (x1 < x0) return {};
    // Room round it for what the painters set at its ends (the slope labels of a section) and
    // over it (its heading).
    const double dx = 0.08 * (x1 - x0);
    return QRectF(QPointF(x0 - dx, y0), QPointF(x1 + dx, y1 + 0.12 * (y1 - y0)));
}

// Removes the drawings appended for the run (indices desde..hasta), from the last.
void carpeta_quita_anadidos(int32_t desde, int32_t hasta) {
    for (int32_t k = std::min(hasta, Doc.NDibujos); k >= desde && k >= 1; --k) Dibujo_Quita(Doc, k);
    Indice_DATOS1_Recalcula();
}

// The drawing active before the run, loaded and shown again.
void carpeta_vuelve(int32_t recordado) {
    Doc.Dibujo_Actual = std::clamp<int32_t>(recordado, 1, std::max<int32_t>(1, Doc.NDibujos));
    int16_t q = 0;
    Quiloma_Lee1(q);
    Dibuja();
    Arbol_de_Trabajo();
}

// The layer of the sheet-format point: the current layer when it is on, else a layer of its own.
int32_t carpeta_capa_formato() {
    const int32_t c = W.CapaActual;
    if (c >= 1 && c <= W.NCapas && W.Capa_Datos[c].Activa == -1) return c;
    Capas_crea(QStringLiteral("Formatos"), -1, RGB(255, 255, 255), 0, 0, 1, 0, 0);
    return W.NCapas;
}

} // namespace

double Carpeta_Papel_Factor(const QString& papel) {
    if (papel == u"A3") return 410.0 / 297;
    if (papel == u"A2") return 597.0 / 297;
    if (papel == u"A1") return 820.0 / 297;
    if (papel == u"A0") return 1188.0 / 297;
    return 1;
}

double Carpeta_Escala(double h) {
    static constexpr double serie[] = {20, 25, 30, 40, 50, 75, 100, 150, 200, 250, 300, 400, 500, 1000, 1500, 2000, 2500, 3000};
    if (h < 2.97) return 10;
    for (double e : serie) {
        const double tope = e == 75 ? 22.27 : e * 0.297;
        // A width on a bound takes that denominator (the product can round just below it).
        if (h <= tope * (1 + 1e-12)) return e;
    }
    return 5000;
}

QString Pdf_Formato_Papel(int32_t hoja, const QString& tipo, const QString& papel) {
    auto& v = W.Vista_Estado;
    Pdf_Escala.Vista_Respaldo = v;
    // The sheet's own entities place it (the block extents the painters kept are those of the
    // page before).
    const QRectF caja = carpeta_caja(Mete());
    if (hoja == 1) {
        double izq = 1e300, der = -1e300, alto = 0;
        for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
            if (!carpeta_del_tipo(Doc.Dibujos[k], tipo)) continue;
            const QRectF c = carpeta_caja(Doc.Dibujos[k]);
            if (c.isNull()) continue;
            izq = std::min(izq, c.left()), der = std::max(der, c.right()), alto = std::max(alto, c.height());
        }
        Carpeta_Pdf.Ancho = der >= izq ? der - izq : 0;
        Carpeta_Pdf.Alto = alto;
    }
    // The paper's drawing area (above its title block), less a strip at its foot for the scale
    // bar: the common scale is the first of the series at which the widest and the tallest
    // drawing of the folder fit it.
    double ancho = 0, alto = 0, izq = 0, inf = 0;
    Formato_Papel_Tamano(papel, QStringLiteral("1000"), ancho, alto, izq, inf);
    if (ancho <= 0 || alto <= 0) ancho = 267, alto = 166, izq = 20, inf = 34;
    const double banda = std::min(0.3 * alto, Escala_Grafica_Franja_mm());
    alto -= banda;
    const double E = std::max(Carpeta_Escala(Carpeta_Pdf.Ancho / (ancho / 297)), Carpeta_Escala(Carpeta_Pdf.Alto / (alto / 297)));
    // The drawing in the middle of that area; the view's origin is the paper's lower-left corner.
    const double f = E / 1000;
    const QPointF centro = caja.isNull() ? QPointF(v.XMin + (v.XMax - v.XMin) / 2, v.YMin + (v.YMax - v.YMin) / 2)
                                         : caja.center();
    v.X0 = centro.x() - (izq + ancho / 2) * f;
    v.Y0 = centro.y() - (inf + banda + alto / 2) * f;
    return Formato_Num(f, 3);
}

QString Propiedades_Carpeta_Pdf(const QString& tipo) {
    QString papel;
    Guarda_Procedimiento(QStringLiteral("Propiedades_Carpeta_Pdf"), [&] {
        int32_t perfiles = 0, longitudinales = 0, secciones = 0, bloques = 0, plantas = 0;
        for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
            const Dibujo& d = Doc.Dibujos[k];
            if (d.Tipo == tipos::Perfil && d.Perfil_Bloque.Eje == Sesion.Eje_Actual) ++perfiles;
            else if (d.Tipo == tipos::Longitudinal) ++longitudinales;
            else if (d.Tipo == tipos::Seccion) ++secciones;
            else if (d.Tipo == tipos::Bloque) ++bloques;
            else if (d.Tipo == tipos::Planta) ++plantas;
        }
        if (perfiles + longitudinales + secciones + bloques + plantas == 0) {
            MsgBox(QStringLiteral("No hay dibujos para imprimir en PDF"), msg::Informacion,
                   QStringLiteral("Iprimir dibujos en  PDF"));
            return;
        }
        const bool tipicas = tipo == tipos::Seccion;
        if (tipo == tipos::Perfil && perfiles == 0) {
            MsgBox(QStringLiteral("No hay perfiles"), msg::Informacion, QStringLiteral("Imprimir PDF"));
            return;
        }
        if (tipicas && secciones == 0) {
            MsgBox(QStringLiteral("No hay Secciones Tipo"), msg::Informacion, QStringLiteral("Imprimir PDF"));
            return;
        }
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Imprimir Dibujos en PDF:"));
        f.Anade_Campo(campo::Texto, tipicas ? QStringLiteral("Secciones Tipo:") : QStringLiteral("Perfiles Transversales:"),
                      QString::number(tipicas ? secciones : perfiles));
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Formato:"));
        const int c = f.Anade_Campo(campo::Lista, QStringLiteral("Tamaño papel"));
        for (const char* e : {"A4 - 297x210", "A3 - 410x297", "A2 - 596x410", "A1 - 820x596", "A0 - 1192x820"})
            f.Anade_Elemento(c, QString::fromLatin1(e));
        f.Selecciona(c, 2);
        f.Mostrar();
        if (!f.Aceptado()) return;
        const int i = int(Val_Punto(f.Lee(c)));
        if (i >= 1 && i <= 5) papel = QStringLiteral("A") + QString::number(5 - i);
    });
    return papel;
}

void Pdf_Carpeta(const QString& tipo) {
    // The document stays open from sheet to sheet: what the user asks for meanwhile waits for it.
    const Pedidos_Aplazados aplazados;
    const int32_t recordado = Doc.Dibujo_Actual;
    int32_t primero = 0, formato = 0;
    const bool ok = Guarda_Procedimiento(QStringLiteral("Pdf_Carpeta"), [&] {
        const int32_t total = carpeta_cuenta(tipo);
        if (total == 0) {
            MsgBox(QStringLiteral("No hay dibujos de ") + tipo, msg::Informacion, QStringLiteral("PDF de +") + tipo);
            return;
        }
        const QString papel = Propiedades_Carpeta_Pdf(tipo);
        if (papel.isEmpty()) {
            return;
        }
        Dibujo f;
        if (!Formato_Biblioteca_Lee(papel, f)) {
            return;
        }
        // The format joins the work for the run only; the drawing active now keeps its edits.
        Quiloma_Haz();
        if (!f.Nombre.startsWith(u'*')) f.Nombre.prepend(u'*');
        primero = Doc.NDibujos + 1;
        Doc.NDibujos = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) + 1;
        Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
        Doc.Dibujos[Doc.NDibujos] = f;
        formato = Doc.NDibujos;
        Doc.Dibujo_Actual = formato;
        int16_t q = 0;
        Quiloma_Lee1(q);
        for (const QString& nombre : {QStringLiteral("NORTE"), QStringLiteral("Cuadricula")}) {
            const int32_t c = Capa_Numero(nombre);
            if (c >= 1) W.Capa_Datos[c].Activa = 0;
        }
        // The title block is filled from the format as it came, before and after the dialog.
        const Conjunto_Textos textos{W.NTex, W.Texto_Datos};
        const Conjunto_Capas capas{W.NCapas, W.CapaActual, W.Capa_Datos};
        Formato_Atributos(QString());
        Vista_Refresca();
        QString escala = QStringLiteral("Escala");
        Propiedades_Cajetin_Carpeta(escala);
        if (escala.isEmpty()) return;
        W.NTex = textos.NTex;
        W.Texto_Datos = textos.Texto_Datos;
        W.NCapas = capas.NCapas;
        W.Capa_Datos = capas.Capa_Datos;
        Formato_Atributos(QString());
        Formato_Extension();
        Quiloma_Haz1();
        // Each sheet writes its texts into the title block as filled here.
        const Conjunto_Textos textos_hoja = Doc.Dibujos[formato].Textos;
        const Conjunto_Capas capas_hoja = Doc.Dibujos[formato].Capas;
        const QString documento = (tipo == tipos::Perfil ? QStringLiteral("Transversales en ")
                                                         : QStringLiteral("Secciones Tipo en ")) + papel;
        const QString nombre_formato = Doc.Dibujos[formato].Nombre;
        const QString rotulo = tipo == tipos::Perfil ? QStringLiteral("PERFILES TRANSVERSALES") : QStringLiteral("SECCIONES TIPO");
        Impresion.Carpeta_Pdf_Activa = 1;
        int32_t hoja = 0;
        for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
            if (!carpeta_del_tipo(Doc.Dibujos[k], tipo)) continue;
            ++hoja;
            Doc.Dibujo_Actual = k;
            Quiloma_Lee1(q);
            // The sheet-format point lives for this sheet only.
            const Dibujo registro = Doc.Dibujos[k];
            const QString F = Pdf_Formato_Papel(hoja, tipo, papel);
            const int32_t capa = carpeta_capa_formato();
            Punto_crea(QString(), W.Vista_Estado.X0, W.Vista_Estado.Y0, 0,
                       QStringLiteral("**") + nombre_formato + u'/' + F, capa);
            Doc.Dibujos[formato].Textos = textos_hoja;
            Doc.Dibujos[formato].Capas = capas_hoja;
            Cajetin_Formato_Escribe(formato, {{30, rotulo},
                                              {13, QStringLiteral("1/") + QString::number(std::lround(Val_Punto(F) * 1000))},
                                              {31, registro.Nombre},
                                              {32, tipo + QStringLiteral(" Nº ") + QString::number(hoja)},
                                              {34, Fecha_Corta()},
                                              {26, QString::number(hoja)},
                                              {28, QString::number(total)}});
            const bool impresa = Pdf_Cajetines(hoja, documento);
            Doc.Dibujos[k] = registro;
            // Without a first sheet there is no document: the run ends there.
            if (hoja == 1 && !impresa) break;
        }
    });
    Impresion.Carpeta_Pdf_Activa = 0;
    // A run stopped by an error leaves no half document behind.
    if (ok) Pdf_Documento_Termina();
    else Pdf_Documento_Abandona();
    if (formato > 0) carpeta_quita_anadidos(primero, formato);
    if (formato > 0 || !ok) carpeta_vuelve(recordado);
}

} // namespace qlm
