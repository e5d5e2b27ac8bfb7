// The world file beside a drawing's photo, as a hand edit, another program or a damaged disk left
// it: read when the drawing's photo is loaded, then the photo placed, framed, painted, stepped and
// its placement written back. What the program writes it must read back as written.
#include "objetivo.h"
#include "semillas_obras.h"

#include "commands/foto_ordenes.h"
#include "core/claves.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "view/foto_estado.h"
#include "exchange/foto_mundo.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cmath>

using namespace qlm;

namespace {

// A small photo of the run (left half red, right half blue), written once.
const QString& foto_mundo_imagen() {
    static const QString ruta = [] {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QPainter(&img).fillRect(0, 0, 20, 30, Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        return fuzz::Fichero_Temporal(QStringLiteral("orto.png"), png);
    }();
    return ruta;
}

Mundo_Foto foto_mundo_escrito(const QString& foto) {
    QFile f(Mundo_Nombre(foto, Mundo_Extensiones_De(foto).propia));
    Mundo_Foto m;
    QLM_EXIGE(f.open(QIODevice::ReadOnly));
    QLM_EXIGE(Mundo_Lee_Texto(f.readAll(), m));
    return m;
}

bool foto_mundo_igual(double a, double b) { return a == b || std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b)); }

} // namespace

QLM_OBJETIVO(foto_mundo, 64) {
    // The reader alone, as any caller gets it.
    Mundo_Foto solo;
    if (Mundo_Lee_Texto(datos, solo)) {
        for (double v : {solo.PixelX, solo.Giro, solo.PixelY, solo.X1, solo.Y1}) QLM_EXIGE(std::isfinite(v));
        QLM_EXIGE(solo.PixelY >= 0);
    }

    // A plan drawing of a few points whose photo is loaded at the next painting.
    const QString foto = foto_mundo_imagen();
    fuzz::Fichero_Temporal(QStringLiteral("orto.pgw"), datos);
    fuzz::Obra_Un_Plano();
    Doc.Dibujos[1].Nombre = QStringLiteral("Foto");
    int16_t q = 0;
    Quiloma_Lee1(q);
    Sesion.Carpeta_Trabajo = QFileInfo(foto).path();
    for (int i = 1; i <= 3; ++i) Punto_crea(QString::number(i), 10.0 * i, 5.0 * i, i, QString(), 0);
    Clave_Guarda(QStringLiteral("Foto"), foto);
    Foto_Desempaqueta();
    QLM_EXIGE(Foto.Pendiente);

    Dibuja(0, 0);
    QLM_EXIGE(!Foto.Pendiente);
    Vista_Refresca();
    Dibuja(0, 0);

    // A step of each kind writes the placement, which reads back as it stands.
    for (const char* paso : {"DX+", "EX+", "G++"}) {
        Foto_Escala(QString::fromLatin1(paso));
        if (!std::isfinite(Foto.PixelX) || !std::isfinite(Foto.PixelY) || !std::isfinite(Foto.X1) ||
            !std::isfinite(Foto.Y1) || !std::isfinite(Foto.Giro))
            continue;
        const Mundo_Foto m = foto_mundo_escrito(foto);
        QLM_EXIGE(foto_mundo_igual(m.PixelX, Foto.PixelX) && foto_mundo_igual(m.PixelY, Foto.PixelY));
        QLM_EXIGE(foto_mundo_igual(m.X1, Foto.X1) && foto_mundo_igual(m.Y1, Foto.Y1));
        QLM_EXIGE(foto_mundo_igual(m.Giro, Foto.Giro));
    }
    Dibuja(0, 0);
}

QLM_SEMILLAS(foto_mundo) {
    return {QByteArray(" .5\r\n 0\r\n 0\r\n-.5\r\n 1000\r\n 2000\r\n"),
            QByteArray("0,25\n12,5\n12,5\n0,25\n443210,75\n4471234,5\n"),
            QByteArray("1E-05\r\n-33.3333333333333\r\n-33.3333333333333\r\n-1E-05\r\n-3.7\r\n40.4\r\n\r\n"),
            QByteArray("2\r1\r1\r-2\r&H10\r-5\r"),
            QByteArray("1\r\n0\r\n0\r\n-1\r\n0\r\n")};
}
