#include "shell/iconos_pestana.h"

#include "shell/iconos_geometria.h"

#include <algorithm>
#include <map>
#include <tuple>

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

// The caption length of each item of a tab (by item, from 0): below 0 its commands are small
// icons without captions, 0 they keep their kind without captions; and whether the commands of a
// group are named (when not, they are small icons under the group's caption).
struct Largos {
    std::vector<int> largo;
    std::vector<char> nombrados;
};

Largos largos_iguales(const Menu_Titulo& menu, int largo, bool grupos_con_texto) {
    return {std::vector<int>(size_t(menu.NOpcion()), largo), std::vector<char>(size_t(menu.NOpcion()), grupos_con_texto)};
}

// The captions of the tab's commands at their items' lengths, by place (item, sub-item). Commands
// whose shortened captions would read the same take longer ones, until they differ or are whole.
std::map<std::pair<int, int>, QString> leyendas(const Menu_Titulo& menu, int tab, const Largos& l, const Pestana_Tipo& tipo) {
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
        const int largo = l.largo[size_t(j - 1)];
        if (largo < 0) continue;
        auto anade = [&](const QString& codigo, const QString& texto, int i) {
            int16_t t = tipo(codigo);
            if (i > 0 && !l.nombrados[size_t(j - 1)] && t == 2) t = 0;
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
            const QString& primera = ordenes[ks[0]].texto;  // clang before 16 cannot capture a structured binding
            if (std::all_of(ks.begin(), ks.end(), [&](size_t k) { return ordenes[k].texto == primera; }))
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

namespace {

std::vector<Pestana_Icono> coloca(const Menu_Titulo& menu, int tab, const Largos& l, const Pestana_Tipo& tipo,
                                  const Pestana_Mide& mide) {
    std::vector<Pestana_Icono> v;
    // Without captions for the groups, their commands are small icons under the group's caption.
    bool en_grupo = false;
    int largo = 0;
    bool grupos_con_texto = true;
    const Pestana_Tipo tipo_de = [&](const QString& codigo) -> int16_t {
        const int16_t t = tipo(codigo);
        return !grupos_con_texto && en_grupo && t == 2 ? 0 : t;
    };
    const auto textos = leyendas(menu, tab, l, tipo);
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
        largo = l.largo[size_t(j - 1)];
        grupos_con_texto = l.nombrados[size_t(j - 1)];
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

} // namespace

std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide, bool grupos_con_texto) {
    return coloca(menu, tab, largos_iguales(menu, largo, grupos_con_texto), tipo, mide);
}

int Pestana_Ancho(const std::vector<Pestana_Icono>& v) {
    int u = 0;
    for (const Pestana_Icono& c : v)
        if (c.Tipo != 8) u = std::max(u, c.Left + c.Ancho);
    return u;
}

std::vector<Pestana_Icono> Pestana_Ajusta(const Menu_Titulo& menu, int tab, int16_t& largo, int disponible,
                                          const Pestana_Tipo& tipo, const Pestana_Mide& mide) {
    // A caption measured once for all the passes.
    std::map<std::tuple<int16_t, QString, QString>, int> medidas;
    const Pestana_Mide mide_una = [&](int16_t t, const QString& clave, const QString& leyenda) {
        const auto k = std::make_tuple(t, clave, leyenda);
        const auto it = medidas.find(k);
        return it != medidas.end() ? it->second : medidas[k] = mide(t, clave, leyenda);
    };
    const size_t n = size_t(menu.NOpcion());
    // What each item can show: the longest caption of its commands that have one (0: none).
    std::vector<int> necesario(n, 0);
    std::vector<char> grupo(n, false);
    for (size_t j = 0; j < n; ++j) {
        if (tab == 1 && j + 4 >= n) break; // the items the first tab keeps in its menu
        const Menu_Opcion& o = menu.Opcion[j];
        grupo[j] = o.Tipo == Menu_Tipo_Submenu;
        auto cuenta = [&](const QString& codigo, const QString& texto) {
            const int16_t t = tipo(codigo);
            if (t == 1 || t == 2) necesario[j] = std::max(necesario[j], int(texto.simplified().size()));
        };
        if (grupo[j])
            for (const Menu_Subopcion& s : o.Sub) cuenta(s.Codigo, s.Texto);
        else if (o.Tipo != Menu_Tipo_Sin_Entrada)
            cuenta(o.Codigo, o.Texto);
    }
    // Every item starts with small icons only; then, again and again, the item with the shortest
    // captions (the first of the strip on a tie) takes five characters more while the strip still
    // fits, so that the room left by items whose captions are whole goes to the others. A group
    // names its commands from ten characters on.
    Largos l = largos_iguales(menu, -5, false);
    std::vector<char> tope(n, false);
    for (size_t j = 0; j < n; ++j)
        if (necesario[j] == 0) {
            l.largo[j] = Pestana_Largo_Maximo;
            l.nombrados[j] = true;
            tope[j] = true;
        }
    std::vector<Pestana_Icono> v = coloca(menu, tab, l, tipo, mide_una);
    if (Pestana_Ancho(v) >= disponible) {
        largo = -5;
        return v;
    }
    auto sube = [&](Largos& p, size_t j) {
        int& a = p.largo[j];
        if (!grupo[j]) a = a < 0 ? 0 : a + 5;
        else if (a < 0) a = 0;
        else if (!p.nombrados[j]) p.nombrados[j] = true, a = 10;
        else a += 5;
    };
    for (;;) {
        size_t elegido = n;
        for (size_t j = 0; j < n; ++j)
            if (!tope[j] && (elegido == n || l.largo[j] < l.largo[elegido])) elegido = j;
        if (elegido == n) break;
        Largos prueba = l;
        sube(prueba, elegido);
        std::vector<Pestana_Icono> w = coloca(menu, tab, prueba, tipo, mide_una);
        if (Pestana_Ancho(w) < disponible) {
            l = std::move(prueba);
            v = std::move(w);
            if (l.largo[elegido] >= std::min<int>(Pestana_Largo_Maximo, necesario[elegido]) &&
                (!grupo[elegido] || l.nombrados[elegido]))
                tope[elegido] = true;
        } else {
            tope[elegido] = true;
        }
    }
    // The shortest captions that are cut (an item whose captions are whole counts as the longest).
    largo = Pestana_Largo_Maximo;
    for (size_t j = 0; j < n; ++j)
        if (necesario[j] > 0 && (l.largo[j] < necesario[j] || (grupo[j] && !l.nombrados[j])))
            largo = int16_t(std::min<int>(largo, grupo[j] && !l.nombrados[j] ? 0 : l.largo[j]));
    return v;
}

} // namespace qlm
