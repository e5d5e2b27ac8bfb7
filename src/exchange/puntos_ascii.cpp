#include "exchange/puntos_ascii.h"

#include "core/constructores.h"
#include "core/deshacer.h"
#include "core/dibujos_obra.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/limpieza.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_actualiza.h"
#include "platform/cp1252.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qlm {

namespace {

bool numero_de(QString t, double& v) {
    t.replace(u',', u'.');
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

} // namespace

std::vector<Punto_Texto> Puntos_Texto_Lee(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) texto = Cp1252_Decodifica(bytes);
    std::vector<Punto_Texto> r;
    static const QRegularExpression separa(QStringLiteral("[\\s;]+"));
    for (const QString& linea : texto.split(u'\n')) {
        const QStringList f = linea.trimmed().split(separa, Qt::SkipEmptyParts);
        if (f.size() < 3) continue;
        Punto_Texto p;
        double a = 0, b = 0, c = 0, d = 0;
        if (f.size() >= 4 && numero_de(f[1], a) && numero_de(f[2], b) && numero_de(f[3], c)) {
            p.Nombre = f[0];
            p.X = a, p.Y = b, p.Z = c;
            p.Codigo = f.mid(4).join(u' ');
        } else if (numero_de(f[0], a) && numero_de(f[1], b) && numero_de(f[2], c)) {
            p.X = a, p.Y = b, p.Z = c;
            p.Codigo = f.mid(3).join(u' ');
            if (f.size() >= 4 && numero_de(f[3], d)) p.Codigo.clear();
        } else {
            continue;
        }
        r.push_back(p);
    }
    return r;
}

void Haz_dibujo(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Haz_dibujo"), [&] {
        if (n <= 0) return;
        Trabajo& w = W;
        w.NPuntos = n;
        w.PtoCapa.Redim(n);
        for (int32_t i = 1; i <= n; ++i) w.PtoCapa[i] = 1;
        w.NCapas = 0;
        w.Capa_Datos.Redim(0);
        Capa_Anade(QStringLiteral("Puntos"), -1, RGB(255, 255, 0), 0);
        w.CapaActual = 1;
        Borra_Curvado();
        Borra_MDT();
        w.NPol = 0;
        w.NTri = 0;
        Deshacer(-1);
        w.Ver_Flags.Puntos_Ver() = 1;
        MaximosyMinimos(0);
        CAPAS_ACTUALIZA(0);
        Zoom_dibuja(2, 0);
        Dibuja(0, 0);
    });
}

void Ascii_Importa(int16_t, const QString& ruta) {
    Guarda_Procedimiento(QStringLiteral("Leer_Ascii en "), [&] {
        QFile f(ruta);
        std::vector<Punto_Texto> p;
        if (f.open(QIODevice::ReadOnly)) p = Puntos_Texto_Lee(f.readAll());
        if (p.empty()) {
            MsgBox(QStringLiteral("El fichero ") + ruta + QStringLiteral(" no tiene puntos que leer."), msg::Exclamacion,
                   QStringLiteral("Leer puntos:"));
            return;
        }
        const QString nombre = QFileInfo(ruta).fileName();
        if (W.NPuntos != 0) M_Anade_planta(nombre, 0);
        else Doc.Dibujos[Doc.Dibujo_Actual].Nombre = nombre;
        Trabajo& w = W;
        w.NPuntos = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const QString n = p[i].Nombre.isEmpty() ? QString::number(i + 1) : p[i].Nombre;
            Punto_crea(n, p[i].X, p[i].Y, p[i].Z, p[i].Codigo, 1);
        }
        Haz_dibujo(w.NPuntos);
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
