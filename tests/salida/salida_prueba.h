// Works and judges for the printing tests: a small plan, folders of sections and profiles, the
// PDF files the tests ask for, and poppler's readings of them (empty when poppler-utils is not
// installed, and the test then skips its check).
#pragma once

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "prueba_util.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace qlm::prueba {

// A fresh work and settings store; the drawing picture 1000 × 700.
inline void Salida_Obra_Nueva() {
    Estado_Reiniciar();
    Ajustes_Reabre();
    QFile::remove(Ajustes_Fichero());
    Dialogos_Guion_Instala();
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Planta");
    Doc.Dibujo_Actual = 1;
    Puntos_Redim_Preserve(0);
    W.Texto_Datos.Redim(0);
    Capa_Anade(QStringLiteral("Topografia"), -1, RGB(255, 255, 255), 0);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Vista_Estado.K = 1;
    Pic_Dibujo().Redimensiona(1000, 700);
}

// A polyline through new points.
inline void Salida_Poli(std::initializer_list<std::pair<double, double>> xy) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(xy.size()));
    int32_t k = 0;
    for (auto [x, y] : xy) {
        Punto_crea(QString::number(W.NPuntos + 1), x, y, 100, QString(), 0);
        v[++k] = W.NPuntos;
    }
    Crea_Pol_Capa(int32_t(xy.size()), v);
}

// The plan of a small survey: a parcel, a road edge and a label, fitted to the view.
inline void Salida_Planta() {
    Salida_Obra_Nueva();
    Salida_Poli({{0, 0}, {80, 0}, {80, 50}, {0, 50}, {0, 0}});
    Salida_Poli({{-10, 60}, {40, 70}, {90, 62}});
    Crea_Texto(QStringLiteral("Parcela 7"), 30, 25, 0, 4, QString(), 0, 0);
    Quiloma_Haz();
    Vista_Refresca();
}

// Appends a drawing of a kind made of a closed outline w × h from (x0, y0), with a label inside
// its lower-left corner when one is given; the work's active drawing stays as it was.
inline int32_t Salida_Dibujo(const QString& tipo, const QString& nombre, double x0, double y0, double w, double h,
                             int32_t eje = 1, const QString& rotulo = QString()) {
    Quiloma_Haz();
    const Trabajo guardado = W;
    W = Trabajo{};
    Puntos_Redim_Preserve(0);
    W.Texto_Datos.Redim(0);
    Capa_Anade(QStringLiteral("Terreno"), -1, RGB(0, 200, 0), 0);
    Salida_Poli({{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}, {x0, y0}});
    if (!rotulo.isEmpty()) Crea_Texto(rotulo, x0 + 0.05 * w, y0 + 0.1 * h, 0, 0.2 * h, QString(), 0, 0);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Vista_Estado.K = 1;
    Dibujo d = Mete();
    d.Tipo = tipo;
    d.Nombre = nombre;
    d.Perfil_Bloque.Eje = eje;
    d.Visualizacion.Vista_Estado.XMin = x0;
    d.Visualizacion.Vista_Estado.XMax = x0 + w;
    d.Visualizacion.Vista_Estado.YMin = y0;
    d.Visualizacion.Vista_Estado.YMax = y0 + h;
    d.Visualizacion.Vista_Estado.Extremos_Hechos = -1;
    W = guardado;
    Doc.NDibujos += 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujos[Doc.NDibujos] = d;
    return Doc.NDibujos;
}

// The drawings of the work the user sees (the hidden data drawing left out).
inline int32_t Salida_Dibujos_Propios() {
    int32_t n = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) n += Doc.Dibujos[k].Tipo != tipos::Datos1;
    return n;
}

// A PDF file the next file chooser answers with.
inline QString Salida_Pdf_Responde(const QTemporaryDir& dir, const QString& nombre) {
    const QString ruta = dir.filePath(nombre);
    Guion().ficheros.push_back(ruta);
    return ruta;
}

// What a poppler tool prints for the file; empty when the tool is not installed.
inline QString Poppler(const QString& herramienta, const QStringList& argumentos) {
    const QString programa = QStandardPaths::findExecutable(herramienta);
    if (programa.isEmpty()) return QString();
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline bool Poppler_Hay() { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }
inline QString Pdf_Info(const QString& ruta) { return Poppler(QStringLiteral("pdfinfo"), {ruta}); }
inline QString Pdf_Texto(const QString& ruta) { return Poppler(QStringLiteral("pdftotext"), {ruta, QStringLiteral("-")}); }
// The page count pdfinfo reports (-1 when it cannot tell).
inline int Pdf_Paginas(const QString& ruta) {
    for (const QString& l : Pdf_Info(ruta).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}
// A word of a PDF page and its box, as `pdftotext -bbox` finds them (points, y downwards).
struct Palabra {
    QString texto;
    QRectF caja;
    int bloque = 0;
};
struct Pagina_Pdf {
    QSizeF tamano;
    std::vector<Palabra> palabras;
};
// The pages of a PDF with their words (none without poppler).
inline std::vector<Pagina_Pdf> Pdf_Palabras(const QString& ruta) {
    std::vector<Pagina_Pdf> r;
    const QString xml = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    static const QRegularExpression re(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" "
                       "xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            r.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!r.empty()) {
            const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble()), b(m.captured(5).toDouble(), m.captured(6).toDouble());
            r.back().palabras.push_back({m.captured(7), QRectF(a, b)});
        }
    }
    return r;
}
// Page n rendered at `dpi` (a null image without poppler).
// The columns of a page that hold pixels of a colour (first and last; -1, -1 for none).
inline std::pair<int, int> Pdf_Columnas_De(const QImage& img, const std::function<bool(QRgb)>& es) {
    int a = -1, b = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (es(img.pixel(x, y))) {
                if (a < 0) a = x;
                b = x;
                break;
            }
    return {a, b};
}
inline QImage Pdf_Pagina(const QString& ruta, int n, int dpi = 30) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("p"));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
                                         QStringLiteral("-singlefile"), ruta, base});
    return QImage(base + QStringLiteral(".png"));
}

// Accepts the next property dialog with these fields changed.
inline void Salida_Responde(std::map<int, QString> valores = {}) { Guion().propiedades.push_back({false, std::move(valores)}); }
inline void Salida_Cancela() { Guion().propiedades.push_back({true, {}}); }

} // namespace qlm::prueba
