/*
 * Gives points the height written in a nearby text. One example pair of point and text supplies
 * the displacement, which the user can adjust together with the tolerance; the pairing then looks
 * for a text at that displacement from each point. Cotas_Textos_Empareja only returns pairs, and
 * Calcula_Cota applies them, writing the heights and moving the used texts to a layer of their
 * own. Texts and points on layers that are off take no part.
 */
#include "model/puntos_cotas_textos.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/redibujo_ligero.h"

#include <cmath>
#include <map>

namespace qlm {

namespace {

const QString Capa_Textos = QStringLiteral("Textos_a_Cotas");

// A layer number outside the table counts as off, so it is never used as an index.
bool activa(const Trabajo& t, int32_t capa) {
    return capa >= 0 && capa <= t.Capa_Datos.Limite_Superior() && t.Capa_Datos[capa].Activa == -1;
}

} // namespace

std::optional<double> Cota_De_Texto(QString& texto) {
    // Positions here count from 1, with 0 for not found, so mid(p) starts just after the "l":
    // "Nivel12.5" gives p = 5 and reads "12.5".
    int p = int(texto.indexOf(QLatin1Char('l'))) + 1;
    if (texto.startsWith(QLatin1Char('\\'))) {
        // For a text that begins with a backslash this search replaces the one for "l". In
        // "\A1\o\l12.3" the mark is at q = 4, mid(7) leaves "12.3", and p = 0 sends it to the
        // decimal test below.
        const int q = int(texto.indexOf(QLatin1String("\\o\\l"))) + 1;
        p = q;
        if (q > 0 && texto.size() >= q + 4) {
            texto = texto.mid(q + 3);
            p = 0;
        }
    }
    if (p > 0) return Val_Punto(QStringView(texto).mid(p));
    // A separator is required so that a bare whole number, such as a point number "125", is not
    // taken for a height; "125.0" is.
    if (texto.contains(QLatin1Char(',')) || texto.contains(QLatin1Char('.'))) return Val_Punto(texto);
    return std::nullopt;
}

std::vector<Cota_Emparejada> Cotas_Textos_Empareja(Trabajo& t, double xd, double yd, double tol) {
    std::vector<Cota_Emparejada> r;
    // Written as a negation so that a NaN is refused too; the cell computation below divides by
    // tol.
    if (!(tol > 0)) return r;
    // The texts that can give a height, filed by the cell of the point position they expect; a
    // point looks in its cell and the eight around it and takes the lowest text number.
    std::map<std::pair<int64_t, int64_t>, std::vector<int32_t>> celdas;
    // Cells are as wide as the tolerance, so a match is at most one cell away: with tol 0.5, a
    // point at 1.2 is in cell 2 and a text expected at 1.6 in cell 3. Rounding down keeps cells
    // equal across zero, with -0.2 in cell -1.
    const auto celda = [tol](double x, double y) {
        return std::make_pair(int64_t(std::floor(x / tol)), int64_t(std::floor(y / tol)));
    };
    std::vector<double> valor(size_t(std::max(t.NTex, 0)) + 1, 0);
    std::vector<char> libre(valor.size(), 0);
    for (int32_t j = 1; j <= t.NTex; ++j) {
        auto& tx = t.Texto_Datos[j];
        if (!activa(t, tx.Capa)) continue;
        // The text is passed by reference, so the cut is made in the drawing's own text, whether
        // or not a point is later found for it.
        const auto v = Cota_De_Texto(tx.Texto);
        if (!v) continue;
        valor[size_t(j)] = *v;
        libre[size_t(j)] = 1;
        celdas[celda(tx.X - xd, tx.Y - yd)].push_back(j);
    }
    if (celdas.empty()) return r;
    for (int32_t i = 1; i <= t.NPuntos; ++i) {
        if (!activa(t, t.PtoCapa[i])) continue;
        const double x = t.PtoX[i], y = t.PtoY[i];
        const auto [cx, cy] = celda(x, y);
        int32_t mejor = 0;
        for (int64_t a = cx - 1; a <= cx + 1; ++a)
            for (int64_t b = cy - 1; b <= cy + 1; ++b) {
                const auto it = celdas.find({a, b});
                if (it == celdas.end()) continue;
                for (int32_t j : it->second) {
                    // Numbers rise within one cell but not across the nine, so the best so far
                    // must be compared in each of them.
                    if (!libre[size_t(j)] || (mejor != 0 && j >= mejor)) continue;
                    const auto& tx = t.Texto_Datos[j];
                    const double ex = tx.X - xd, ey = tx.Y - yd;
                    if (ex - tol < x && x < ex + tol && ey - tol < y && y < ey + tol) mejor = j;
                }
            }
        if (mejor == 0) continue;
        // A text serves one point only. Of two points at the same place, the lower index takes the
        // lowest text and the other takes the next one that fits.
        libre[size_t(mejor)] = 0;
        r.push_back({i, mejor, valor[size_t(mejor)]});
    }
    return r;
}

int32_t Texto_Cercano_Activo(double x, double y) {
    int32_t r = 0;
    double mejor = 0;
    for (int32_t j = 1; j <= W.NTex; ++j) {
        const auto& tx = W.Texto_Datos[j];
        if (!activa(W, tx.Capa)) continue;
        const double d = std::hypot(tx.X - x, tx.Y - y);
        // The strict comparison keeps the lowest text number when distances are equal.
        if (r == 0 || d < mejor) r = j, mejor = d;
    }
    return r;
}

void Cotas_a_Textos(double& xd, double& yd, double& tolerancia, int16_t& cancela) {
    cancela = 0;
    Guarda_Procedimiento(QStringLiteral("Cotas_a_Textos"), [&] {
        // Overwrites the caller's tolerance with a proposal, a tenth of the first text's height: 2
        // gives 0.2.
        tolerancia = W.NTex >= 1 ? 0.1 * W.Texto_Datos[1].Altura : 0;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Cotas de Textos"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Desfase en X"), Texto_General(xd));
        d.Anade_Campo(campo::Texto, QStringLiteral("Desfase en Y"), Texto_General(yd));
        d.Anade_Campo(campo::Texto, QStringLiteral("Tolerancia"), Texto_General(tolerancia));
        d.Mostrar();
        if (d.Cancelado()) {
            cancela = -1;
            return;
        }
        if (!d.Aceptado()) return;
        xd = Val_Punto(d.Lee(1)), yd = Val_Punto(d.Lee(2)), tolerancia = Val_Punto(d.Lee(3));
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Cotas"), QStringLiteral("T"), tolerancia);
    });
}

void Calcula_Cota(int32_t p, int32_t tx) {
    if (W.NTex == 0) {
        MsgBox(QStringLiteral("No hay textos en el dibujo"), msg::Ok);
        return;
    }
    if (p < 1 || p > W.NPuntos || tx < 1 || tx > W.NTex) return;
    // The displacement runs from point to text: a point at (100, 50) with its text at (101, 50.5)
    // gives (1, 0.5), and the pairing subtracts it from every text to get the place where a point
    // is expected.
    double xd = W.Texto_Datos[tx].X - W.PtoX[p], yd = W.Texto_Datos[tx].Y - W.PtoY[p], tol = 0;
    int16_t cancela = 0;
    Cotas_a_Textos(xd, yd, tol, cancela);
    if (cancela == -1) return;
    Guarda_Procedimiento(QStringLiteral("Calcula_Cota"), [&] {
        Capas_crea(Capa_Textos, 0, RGB(255, 255, 255), 0, 0, 0, -1, 0);
        int16_t capa = 0;
        // The texts need the layer's number, so it is looked up by name, wherever it stands in the
        // table.
        for (int32_t k = 1; k <= W.NCapas; ++k)
            if (W.Capa_Datos[k].Nombre == Capa_Textos) {
                capa = int16_t(k);
                break;
            }
        Proceso_En_Curso proceso(QStringLiteral("Calculando Cotas de Textos"));
        // The pairing is complete before any text changes layer, because it reads the layers to
        // decide which texts count.
        const auto pares = Cotas_Textos_Empareja(W, xd, yd, tol);
        for (const auto& c : pares) {
            W.PtoZ[c.punto] = c.cota;
            W.Texto_Datos[c.texto].Capa = capa;
        }
        const int32_t n = int32_t(pares.size());
        if (n > 0)
            MsgBox(QStringLiteral("Se ha sacado la cota de  ") + QString::number(n) +
                       QStringLiteral(" textos en puntos existentes\nSe han pasado los textos a la capa desactivada "
                                      "<Textos_a_Cotas>"),
                   msg::Ok | msg::Informacion, QStringLiteral("sacar cotas de textos"));
        else
            MsgBox(QStringLiteral("No se han encontrados textos de cotas en puntos existentes\nSi los textos y "
                                  "puntos importados del AutoCad estaban en Bloques debes decomponerlos."),
                   msg::Ok | msg::Informacion, QStringLiteral("sacar cotas de textos"));
        Dibuja_1(0);
    });
}

} // namespace qlm
