#include "shell/iconos_dibujados.h"

#include "commands/comandos_tabla.h"
#include "shell/iconos_ficheros.h"
#include "shell/iconos_panel.h"
#include "commands/menu_datos.h"
#include "shell/menu_estado.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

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

// The words of a caption that say something (the part after a " - " when there is one).
QStringList palabras_de(const QString& titulo) {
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
    return palabras;
}

// A later letter of a word as a tile shows it: small, but for an "l", which a tile could not
// tell from a capital "I".
QString minuscula(QChar c) { return c.toLower() == u'l' ? QStringLiteral("L") : QString(c.toLower()); }

// The letters a tile shows: after the first, a capital "I", which reads as a small "l" or as the
// foot of an "L", is shown small.
QString en_el_azulejo(const QString& letras) { return letras.left(1) + letras.mid(1).replace(u'I', u'i'); }

// The letters a tile may show for a caption, the best first: the initials, then the first initial
// with a later word's, with a later letter of the second word or of the first, then three
// initials, then the initials numbered.
QStringList iniciales_posibles(const QString& titulo) {
    QStringList r{Icono_Iniciales(titulo)};
    const QStringList w = palabras_de(titulo);
    if (!w.isEmpty()) {
        const QString a = w[0].left(1).toUpper();
        for (qsizetype k = 2; k < w.size(); ++k) r << a + w[k].left(1).toUpper();
        for (qsizetype k = 1; k < w.size(); ++k)
            for (qsizetype i = 1; i < w[k].size(); ++i) r << a + minuscula(w[k][i]);
        for (qsizetype i = 2; i < w[0].size(); ++i) r << a + minuscula(w[0][i]);
        if (w.size() >= 3) r << a + w[1].left(1).toUpper() + w[2].left(1).toUpper();
    }
    const QString base = r.front();
    for (int n = 2; n < 100; ++n) r << base + QString::number(n);
    return r;
}

// The letters of command `id` on its tile: among the commands of the first main menu that holds
// it, taken in the menu's order, each gets the first letters no command before it took, so no two
// tiles of one strip read the same.
QString iniciales_en_menu(int id, const QString& titulo) {
    for (const Menu_Titulo& t : Menus.Menu_Datos.Menu) {
        std::vector<int> codigos;
        for (const Menu_Opcion& o : t.Opcion) {
            if (o.Tipo == Menu_Tipo_Submenu)
                for (const Menu_Subopcion& u : o.Sub) codigos.push_back(u.Codigo.toInt());
            else if (o.Tipo != Menu_Tipo_Sin_Entrada)
                codigos.push_back(o.Codigo.toInt());
        }
        if (std::find(codigos.begin(), codigos.end(), id) == codigos.end()) continue;
        QSet<QString> usadas;
        for (int c : codigos) {
            const Comando_Ficha* f = Comando_Busca(c);
            if (!f || Iconos_Es_Separador(QString::number(c))) continue;
            QString elegidas;
            for (const QString& k : iniciales_posibles(f->Titulo))
                if (!usadas.contains(en_el_azulejo(k))) {
                    elegidas = en_el_azulejo(k);
                    break;
                }
            usadas.insert(elegidas);
            if (c == id) return elegidas;
        }
    }
    return en_el_azulejo(Icono_Iniciales(titulo));
}

} // namespace

QString Icono_Iniciales(const QString& titulo) {
    const QStringList palabras = palabras_de(titulo);
    if (palabras.isEmpty()) return QStringLiteral("?");
    if (palabras.size() == 1) {
        const QString& w = palabras[0];
        return w.size() == 1 ? w.toUpper() : w.left(1).toUpper() + minuscula(w[1]);
    }
    return palabras[0].left(1).toUpper() + palabras[1].left(1).toUpper();
}

QImage Icono_Dibujado(const QString& clave) {
    if (clave.size() < 4) return QImage();
    bool ok = false;
    const int id = clave.toInt(&ok);
    if (!ok) return QImage();
    const Comando_Ficha* f = Comando_Busca(id);
    // A code ending in 0 heads a menu or a group, unless a menu offers it as a command of its own
    // ("Configuración", 9890).
    if (!f || (Iconos_Es_Separador(clave) && f->Grupo.isEmpty())) return QImage();
    QImage i = lienzo();
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = color_menu(id / 1000);
    {
        // The commands that have a drawing of their own (the 3D view's, the road's, the panel's
        // and the tools') show it on a light tile.
        QImage d = lienzo();
        QPainter q(&d);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(3, 3);
        q.scale((Lado - 6) / 20.0, (Lado - 6) / 20.0);
        if (Icono_3D_Pinta(clave, q) || Icono_Obra_Pinta(clave, q) || Icono_Panel_Pinta(clave, q)) {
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
    const QString letras = iniciales_en_menu(id, f->Titulo);
    // As large as the tile holds, so that the letters still read when the tile is shown small.
    for (int alto = letras.size() > 2 ? 13 : letras.size() > 1 ? 19 : 22; alto > 8; --alto) {
        fuente.setPixelSize(alto);
        if (QFontMetrics(fuente).horizontalAdvance(letras) <= Lado - 5) break;
    }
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
