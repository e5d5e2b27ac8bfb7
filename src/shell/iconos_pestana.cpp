#include "shell/iconos_pestana.h"

#include "shell/iconos_geometria.h"

namespace qlm {

QString Pestana_NumeroI(int tab, int item, int subitem) {
    QString s = QStringLiteral("%1%2").arg(tab, 2).arg(item, 2);
    if (subitem > 0) s += QStringLiteral("%1").arg(subitem, 2);
    return s;
}

std::vector<Pestana_Icono> Pestana_Coloca(const Menu_Titulo& menu, int tab, int largo, const Pestana_Tipo& tipo,
                                          const Pestana_Mide& mide) {
    std::vector<Pestana_Icono> v;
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
        int16_t t = largo < 0 ? 0 : tipo(codigo);
        if (t < 0 || t > 2) return;
        Pestana_Icono c;
        c.Clave = codigo;
        c.NumeroI = Pestana_NumeroI(tab, item, subitem);
        c.Item = item;
        c.Subitem = subitem;
        const QString limpio = texto.trimmed();
        if (t == 1) {
            c.Tipo = 15;
            c.Leyenda = limpio.left(largo > 10 ? largo : 10);
            c.Ancho = mide(c.Tipo, codigo, c.Leyenda);
            c.Left = x;
            c.Top = 30;
            x = c.Left + c.Ancho + 20;
            xg = x;
            r = 0;
        } else {
            c.Tipo = t == 0 ? 1 : 16;
            if (t == 2 && largo >= 1) c.Leyenda = limpio.left(largo);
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
            v.push_back(g);
            for (int i = 1; i <= o.NSub(); ++i) orden(o.Sub[size_t(i - 1)].Codigo, o.Sub[size_t(i - 1)].Texto, j, i);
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
    std::vector<Pestana_Icono> v = Pestana_Coloca(menu, tab, largo, tipo, mide);
    if (Pestana_Ancho(v) <= disponible) {
        // A window that has grown gets back at once the longest captions that fit in it (never
        // longer ones: the strip would run past the window's edge every other layout).
        while (largo < 20) {
            const int16_t mas = int16_t(largo + 5);
            std::vector<Pestana_Icono> w = Pestana_Coloca(menu, tab, mas, tipo, mide);
            if (Pestana_Ancho(w) >= disponible) break;
            largo = mas;
            v = std::move(w);
        }
        return v;
    }
    while (largo >= 0) {
        largo = int16_t(largo - 5);
        v = Pestana_Coloca(menu, tab, largo, tipo, mide);
        if (Pestana_Ancho(v) < disponible) break;
    }
    return v;
}

} // namespace qlm
