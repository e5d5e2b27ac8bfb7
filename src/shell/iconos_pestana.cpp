#include "shell/iconos_pestana.h"

#include "shell/iconos_geometria.h"

#include <algorithm>
#include <map>

namespace qlm {

QString Pestana_NumeroI(int tab, int item, int subitem) {
    QString s = QStringLiteral("%1%2").arg(tab, 2).arg(item, 2);
    if (subitem > 0) s += QStringLiteral("%1").arg(subitem, 2);
    return s;
}

QString Pestana_Leyenda(const QString& texto, int largo) {
    const QString t = texto.simplified();
    if (largo < 1) return QString();
    if (t.size() <= largo) return t;
    // Two lines broken at the blank that leaves them most even (the first the longer on a tie),
    // both within the length.
    qsizetype corte = -1, peor = t.size();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u' ') {
            const qsizetype mayor = std::max(i, t.size() - i - 1);
            if (mayor <= largo && mayor <= peor) corte = i, peor = mayor;
        }
    if (corte >= 0) return t.left(corte) + u'\n' + t.mid(corte + 1);
    // Longer than two lines: the first takes the words that fit, the second as much of the rest
    // as fits. A first word longer than a line is cut, on one line.
    corte = t.lastIndexOf(u' ', largo);
    if (corte <= 0) return t.left(largo);
    return t.left(corte) + u'\n' + t.mid(corte + 1).left(largo).trimmed();
}

QString Pestana_Leyenda_Linea(const QString& leyenda) { return QString(leyenda).replace(u'\n', u' '); }

namespace {

// The captions of the tab's commands at length `largo`, by place (item, sub-item). Commands whose
// shortened captions would read the same take longer ones, until they differ or are whole.
std::map<std::pair<int, int>, QString> leyendas(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo) {
    struct Orden {
        std::pair<int, int> lugar;
        QString texto;
        int largo;
    };
    std::vector<Orden> ordenes;
    const int n = menu.NOpcion();
    for (int j = 1; j <= n; ++j) {
        if (tab == 1 && j == n - 3) break;
        const Menu_Opcion& o = menu.Opcion[size_t(j - 1)];
        auto anade = [&](const QString& codigo, const QString& texto, int i) {
            const int16_t t = tipo(codigo);
            if (t == 1 || t == 2) ordenes.push_back({{j, i}, texto.simplified(), t == 1 ? std::max(largo, 10) : largo});
        };
        if (o.Tipo == Menu_Tipo_Sin_Entrada) continue;
        if (o.Tipo == Menu_Tipo_Submenu)
            for (int i = 1; i <= o.NSub(); ++i) anade(o.Sub[size_t(i - 1)].Codigo, o.Sub[size_t(i - 1)].Texto, i);
        else
            anade(o.Codigo, o.Texto, 0);
    }
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        std::map<QString, std::vector<size_t>> vistas;
        for (size_t k = 0; k < ordenes.size(); ++k)
            vistas[Pestana_Leyenda_Linea(Pestana_Leyenda(ordenes[k].texto, ordenes[k].largo))].push_back(k);
        bool alarga = false;
        for (const auto& [leyenda, ks] : vistas) {
            // Commands of the very same caption cannot be told apart by it.
            if (std::all_of(ks.begin(), ks.end(), [&](size_t k) { return ordenes[k].texto == ordenes[ks[0]].texto; }))
                continue;
            for (size_t k : ks)
                if (ordenes[k].texto != leyenda && ordenes[k].largo >= 1 && ordenes[k].largo < Pestana_Largo_Maximo) {
                    ordenes[k].largo += 5;
                    alarga = true;
                }
        }
        if (!alarga) break;
    }
    std::map<std::pair<int, int>, QString> r;
    for (const Orden& o : ordenes) r[o.lugar] = Pestana_Leyenda(o.texto, o.largo);
    return r;
}

} // namespace

std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide, bool grupos_con_texto) {
    std::vector<Pestana_Icono> v;
    // Without captions for the groups, their commands are small icons under the group's caption.
    bool en_grupo = false;
    const Pestana_Tipo tipo_de = [&](const QString& codigo) -> int16_t {
        const int16_t t = tipo(codigo);
        return !grupos_con_texto && en_grupo && t == 2 ? 0 : t;
    };
    const auto textos = largo < 0 ? std::map<std::pair<int, int>, QString>() : leyendas(menu, tab, largo, tipo);
    int x = 0, xg = 0, r = 0;
    auto ultimo_separador = [&] { return !v.empty() && v.back().Tipo == 5; };
    auto separador = [&] {
        Pestana_Icono s;
        s.Tipo = 5;
        s.Left = x;
        s.Top = 30;
        s.Ancho = 60;
        v.push_back(s);
        x = s.Left + s.Ancho + 20;
        xg = x;
        r = 0;
    };
    auto orden = [&](const QString& codigo, const QString& texto, int item, int subitem) {
        en_grupo = subitem > 0;
        int16_t t = largo < 0 ? 0 : tipo_de(codigo);
        if (t < 0 || t > 2) return;
        Pestana_Icono c;
        c.Clave = codigo;
        c.NumeroI = Pestana_NumeroI(tab, item, subitem);
        c.Item = item;
        c.Subitem = subitem;
        const auto leyenda = textos.find({item, subitem});
        const QString limpio = leyenda != textos.end() ? leyenda->second : texto.trimmed();
        if (t == 1) {
            c.Tipo = 15;
            // The large icon breaks its caption itself, under its picture.
            c.Leyenda = Pestana_Leyenda_Linea(limpio);
            c.Ancho = mide(c.Tipo, codigo, c.Leyenda);
            c.Left = x;
            c.Top = 30;
            x = c.Left + c.Ancho + 20;
            xg = x;
            r = 0;
        } else {
            c.Tipo = t == 0 ? 1 : 16;
            if (t == 2 && largo >= 1) c.Leyenda = limpio;
            c.Ancho = mide(c.Tipo, codigo, c.Leyenda);
            c.Top = 30 + Icono_Lado * r;
            ++r;
            c.Left = xg;
            x = std::max(x, c.Left + c.Ancho + 20);
            if (r > 2) {
                r = 0;
                xg = x;
            }
        }
        v.push_back(c);
    };
    const int n = menu.NOpcion();
    for (int j = 1; j <= n; ++j) {
        // The last four items of the first tab (the recent works and the exit) stay in its menu.
        if (tab == 1 && j == n - 3) break;
        const Menu_Opcion& o = menu.Opcion[size_t(j - 1)];
        if (o.Tipo == Menu_Tipo_Sin_Entrada) {
            if (!ultimo_separador()) separador();
        } else if (o.Tipo == Menu_Tipo_Submenu) {
            if (!v.empty() && !ultimo_separador()) separador();
            Pestana_Icono g;
            g.Tipo = 8;
            g.Clave = o.Texto.trimmed();
            g.Left = xg;
            g.Top = Icono_Lado + 780;
            g.Ancho = mide(8, g.Clave, QString());
            const size_t g_indice = v.size();
            v.push_back(g);
            for (int i = 1; i <= o.NSub(); ++i) orden(o.Sub[size_t(i - 1)].Codigo, o.Sub[size_t(i - 1)].Texto, j, i);
            // The group's caption is not overlapped by the next group's: the group is at least
            // as wide as its caption.
            x = std::max(x, v[g_indice].Left + v[g_indice].Ancho + 20);
            separador();
        } else {
            orden(o.Codigo, o.Texto, j, 0);
        }
    }
    if (!ultimo_separador()) separador();
    return v;
}

int Pestana_Ancho(const std::vector<Pestana_Icono>& v) {
    int u = 0;
    for (const Pestana_Icono& c : v)
        if (c.Tipo != 8) u = std::max(u, c.Left + c.Ancho);
    return u;
}

std::vector<Pestana_Icono> Pestana_Ajusta(const Menu_Titulo& menu, int tab, int16_t& largo, int disponible,
                                          const Pestana_Tipo& tipo, const Pestana_Mide& mide) {
    // The longest captions that fit, groups named command by command down to two lines of ten
    // characters; then the groups as pictures under their caption, which leaves the room to the
    // commands of their own, down to none (0); then small icons only (-5).
    for (bool grupos : {true, false})
        for (int16_t l = Pestana_Largo_Maximo; l >= (grupos ? 10 : 0); l = int16_t(l - 5)) {
            std::vector<Pestana_Icono> v = Pestana_Coloca(menu, tab, l, tipo, mide, grupos);
            if (Pestana_Ancho(v) < disponible) {
                largo = l;
                return v;
            }
        }
    largo = -5;
    return Pestana_Coloca(menu, tab, largo, tipo, mide);
}

} // namespace qlm
