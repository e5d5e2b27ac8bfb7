#include "shell/iconos_dibujados.h"

#include "commands/comandos_tabla.h"
#include "shell/iconos_ficheros.h"
#include "shell/iconos_panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace qlm {

namespace {

constexpr int Lado = 32;

// One hue per main menu, distinct at a glance and dark enough for white letters.
QColor color_menu(int menu) {
    static const QRgb tonos[] = {0x2F6DB5, 0x2E8B57, 0xB5482F, 0x7A4FB0, 0xB58A1E, 0x1E8C8C,
                                 0xA8326E, 0x5A6B2E, 0x4A5A8C, 0x8C5A2E};
    return QColor(tonos[size_t(std::max(menu, 0)) % std::size(tonos)]);
}

QImage lienzo() {
    QImage i(Lado, Lado, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    return i;
}

} // namespace

QString Icono_Iniciales(const QString& titulo) {
    static const QStringList cortas = {QStringLiteral("de"),  QStringLiteral("del"), QStringLiteral("la"),
                                       QStringLiteral("las"), QStringLiteral("el"),  QStringLiteral("los"),
                                       QStringLiteral("y"),   QStringLiteral("a"),   QStringLiteral("en"),
                                       QStringLiteral("con"), QStringLiteral("por"), QStringLiteral("al"),
                                       QStringLiteral("un"),  QStringLiteral("una")};
    QString t = titulo;
    const qsizetype guion = t.lastIndexOf(QStringLiteral(" - "));
    if (guion >= 0) t = t.mid(guion + 3);
    QStringList palabras;
    for (const QString& w : t.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
        if (!cortas.contains(w.toLower())) palabras << w;
    if (palabras.isEmpty()) return QStringLiteral("?");
    if (palabras.size() == 1) {
        const QString& w = palabras[0];
        return w.size() == 1 ? w.toUpper() : w.left(1).toUpper() + w.mid(1, 1).toLower();
    }
    return palabras[0].left(1).toUpper() + palabras[1].left(1).toUpper();
}

QImage Icono_Dibujado(const QString& clave) {
    if (clave.size() < 4 || Iconos_Es_Separador(clave)) return QImage();
    bool ok = false;
    const int id = clave.toInt(&ok);
    if (!ok) return QImage();
    const Comando_Ficha* f = Comando_Busca(id);
    if (!f) return QImage();
    QImage i = lienzo();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = color_menu(id / 1000);
    {
        // The 3D view's commands are drawn, each its own picture, on a light tile.
        QImage d = lienzo();
        QPainter q(&d);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(3, 3);
        q.scale((Lado - 6) / 20.0, (Lado - 6) / 20.0);
        if (Icono_3D_Pinta(clave, q)) {
            q.end();
            p.setPen(QPen(c.darker(140), 1));
            p.setBrush(QColor(0xF4, 0xF4, 0xF0));
            p.drawRoundedRect(QRectF(1.5, 1.5, Lado - 3, Lado - 3), 6, 6);
            p.drawImage(0, 0, d);
            return i;
        }
    }
    QLinearGradient g(0, 0, 0, Lado);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(115));
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, Lado - 3, Lado - 3), 6, 6);
    if (id == 1873) {
        // The pin of the horizontal bar.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::white);
        p.drawLine(QPointF(16, 17), QPointF(16, 27));
        p.drawRect(QRectF(12, 6, 8, 8));
        p.drawRect(QRectF(9, 14, 14, 3));
        return i;
    }
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setBold(true);
    const QString letras = Icono_Iniciales(f->Titulo);
    fuente.setPixelSize(letras.size() > 1 ? 14 : 17);
    p.setFont(fuente);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, Lado, Lado), Qt::AlignCenter, letras);
    return i;
}

QImage Icono_Dibujado_Sustituto() {
    QImage i = lienzo();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRoundedRect(QRectF(2, 2, Lado - 4, Lado - 4), 5, 5);
    // Three lines, as of a page: a key that has no picture of its own.
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(9, 9, 14, 3));
    p.drawRect(QRectF(9, 15, 14, 3));
    p.drawRect(QRectF(9, 21, 9, 3));
    return i;
}

} // namespace qlm
