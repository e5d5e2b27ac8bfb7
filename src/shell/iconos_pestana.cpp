#include "shell/iconos_pestana.h"

#include "shell/iconos_geometria.h"

#include <algorithm>
#include <map>
#include <numeric>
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
    // Two lines broken at the blank that leaves them most even (the first the longer on a tie).
    qsizetype corte = -1, peor = t.size();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u' ') {
            const qsizetype mayor = std::max(i, t.size() - i - 1);
            if (mayor <= peor) corte = i, peor = mayor;
        }
    if (corte < 0) return t;
    return t.left(corte) + u'\n' + t.mid(corte + 1);
}

QString Pestana_Leyenda_Linea(const QString& leyenda) { return QString(leyenda).replace(u'\n', u' '); }


namespace {

// How a pass lays the tab out: the caption line length, the groups folded into drop-downs (by
// item, from 0) and how many of the last items go into "Más órdenes".
struct Plan {
    int largo = Pestana_Largo_Maximo;
    std::vector<char> plegado;
    size_t desborde = 0;
};

// The items the strip shows (the last four of the first tab, the recent works and the exit, stay
// in its menu).
int items_de(const Menu_Titulo& menu, int tab) {
    const int n = menu.NOpcion();
    return tab == 1 ? std::max(0, n - 4) : n;
}

std::vector<Pestana_Icono> coloca(const Menu_Titulo& menu, int tab, const Plan& plan, const Pestana_Tipo& tipo,
                                  const Pestana_Mide& mide) {
    std::vector<Pestana_Icono> v;
    const int n = items_de(menu, tab);
    // The items that go into "Más órdenes": the last `desborde` that are not separators.
    std::vector<char> fuera(size_t(std::max(n, 0)), false);
    for (int j = n, k = 0; j >= 1 && size_t(k) < plan.desborde; --j)
        if (menu.Opcion[size_t(j - 1)].Tipo != Menu_Tipo_Sin_Entrada) fuera[size_t(j - 1)] = true, ++k;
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
    // A button: large in a column of its own, or small in the next row of the current column.
    auto pon = [&](Pestana_Icono c) {
        c.Ancho = mide(c.Tipo, c.Clave, c.Leyenda) + (c.Plegadas.empty() ? 0 : Pestana_Flecha);
        if (c.Tipo == 15) {
            if (r > 0) xg = x, r = 0;
            c.Left = xg;
            c.Top = 30;
            x = c.Left + c.Ancho + 20;
            xg = x;
        } else {
            c.Top = 30 + Icono_Lado * r;
            c.Left = xg;
            x = std::max(x, c.Left + c.Ancho + 20);
            if (++r > 2) r = 0, xg = x;
        }
        v.push_back(c);
    };
    auto orden = [&](const QString& codigo, const QString& texto, int item, int subitem) {
        Pestana_Icono c;
        c.Clave = codigo;
        c.NumeroI = Pestana_NumeroI(tab, item, subitem);
        c.Item = item;
        c.Subitem = subitem;
        // Large icons break their captions themselves, under the picture.
        c.Tipo = tipo(codigo) == 1 ? 15 : 16;
        c.Leyenda = c.Tipo == 15 ? texto.simplified() : Pestana_Leyenda(texto, plan.largo);
        pon(c);
    };
    std::vector<std::pair<int, int>> mas;
    for (int j = 1; j <= n; ++j) {
        const Menu_Opcion& o = menu.Opcion[size_t(j - 1)];
        if (o.Oculta) continue;
        if (fuera[size_t(j - 1)]) {
            if (o.Tipo == Menu_Tipo_Submenu) {
                mas.emplace_back(j, 0);
                for (int i = 1; i <= o.NSub(); ++i) mas.emplace_back(j, i);
            } else {
                mas.emplace_back(j, 0);
            }
            continue;
        }
        if (o.Tipo == Menu_Tipo_Sin_Entrada) {
            if (!v.empty() && !ultimo_separador()) separador();
        } else if (o.Tipo == Menu_Tipo_Submenu && plan.plegado[size_t(j - 1)]) {
            // A folded group: one button, named by the group, that drops its commands down.
            Pestana_Icono c;
            c.Tipo = 16;
            c.Clave = o.Codigo;
            c.Leyenda = Pestana_Leyenda(o.Texto, plan.largo);
            c.Item = j;
            for (int i = 1; i <= o.NSub(); ++i) c.Plegadas.emplace_back(j, i);
            pon(c);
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
    if (!mas.empty()) {
        if (!v.empty() && !ultimo_separador()) separador();
        Pestana_Icono c;
        c.Tipo = 16;
        c.Leyenda = Pestana_Mas;
        c.Plegadas = std::move(mas);
        pon(c);
    }
    if (!ultimo_separador()) separador();
    return v;
}

} // namespace

std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide) {
    Plan p;
    p.largo = largo;
    p.plegado.assign(size_t(menu.NOpcion()), false);
    return coloca(menu, tab, p, tipo, mide);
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
    const int n = items_de(menu, tab);
    Plan p;
    p.plegado.assign(size_t(menu.NOpcion()), false);
    std::vector<Pestana_Icono> v;
    // The longest caption lines with which the strip fits.
    auto cabe = [&] {
        for (int l = Pestana_Largo_Maximo; l >= Pestana_Largo_Minimo; l -= l > 20 ? 5 : 2) {
            p.largo = l;
            v = coloca(menu, tab, p, tipo, mide_una);
            if (Pestana_Ancho(v) < disponible) return true;
        }
        return false;
    };
    if (!cabe()) {
        // The groups fold, the one of most commands first (the first of the strip on a tie).
        std::vector<int> grupos;
        for (int j = 0; j < n; ++j)
            if (menu.Opcion[size_t(j)].Tipo == Menu_Tipo_Submenu) grupos.push_back(j);
        std::stable_sort(grupos.begin(), grupos.end(),
                         [&](int a, int b) { return menu.Opcion[size_t(a)].NSub() > menu.Opcion[size_t(b)].NSub(); });
        bool hecho = false;
        std::vector<int> plegados;
        for (int g : grupos) {
            p.plegado[size_t(g)] = true;
            plegados.push_back(g);
            if ((hecho = cabe())) break;
        }
        // A group folded early opens again when the ones folded after it left it the room.
        if (hecho && plegados.size() > 1) {
            for (size_t k = plegados.size() - 1; k-- > 0;) {
                p.plegado[size_t(plegados[k])] = false;
                if (!cabe()) p.plegado[size_t(plegados[k])] = true;
            }
            cabe();
        }
        // Then the last items go, one by one, into "Más órdenes".
        for (size_t k = 1; !hecho && k <= size_t(n); ++k) {
            p.desborde = k;
            hecho = cabe();
        }
    }
    largo = int16_t(p.largo);
    return v;
}

} // namespace qlm
