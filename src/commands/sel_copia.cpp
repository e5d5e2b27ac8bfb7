/*
 * Copies the selection into a self-contained drawing, the buffer in Copia.Sel_Copia_Datos, and
 * merges that buffer back into the active drawing or a new one. Sel_Copia_Construye prunes and
 * renumbers; Sel_copia stores the result and, on request, puts marker and report on the clipboard
 * and the buffer in the selection file. Both ways of pasting hand the buffer to Sumar_Dibujo
 * through slot 0 of Doc.Dibujos. Copiar_seleccion_ya bypasses the buffer and appends displaced
 * copies straight to the working drawing W.
 */
#include "commands/sel_copia.h"

#include "view/sel_entorno.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/fichero_top.h"
#include "core/numeros_texto.h"
#include "work/sumar_dibujo.h"
#include "platform/dialogos.h"
#include "platform/portapapeles.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace qlm {

namespace {

using Marcas = std::vector<char>;

// An index outside the array is ignored, so callers can pass layer numbers straight from the data.
void marca(Marcas& m, int32_t i) {
    if (i >= 0 && size_t(i) < m.size()) m[size_t(i)] = 1;
}

// New indices 1, 2, ... of the marked entries (0 for the others); `cuenta` receives how many.
std::vector<int32_t> numera(const Marcas& m, int32_t& cuenta, int32_t desde = 1) {
    // Entry 0 keeps the number 0 even when marked, since real entries count from 1. Marks on 2 and
    // 5 give n[2] = 1, n[5] = 2 and cuenta = 2: the order is kept and the gaps close.
    std::vector<int32_t> n(m.size(), 0);
    cuenta = 0;
    for (size_t i = size_t(desde); i < m.size(); ++i)
        if (m[i]) n[i] = ++cuenta;
    return n;
}

// Maps an old index to its new one; an entry that was not kept, or an index outside the table,
// gives 0.
int32_t nuevo(const std::vector<int32_t>& n, int32_t i) { return i >= 0 && size_t(i) < n.size() ? n[size_t(i)] : 0; }

template <class F>
void lista(int32_t n, const Arreglo<int32_t>& l, F&& f) {
    for (int32_t k = 1; k <= n && k <= l.Limite_Superior(); ++k) f(l[k]);
}

} // namespace

QString Sel_Marca_Portapapeles() { return QStringLiteral("Quiloma ") + Edicion_Texto(); }

QString Sel_Fichero() { return Carpeta_Programa() + QStringLiteral("/Sel.tpp"); }

Dibujo Sel_Copia_Construye() {
    const Trabajo& w = W;
    const auto& s = Seleccion;
    Marcas mp(size_t(std::max(w.NPuntos, 0)) + 1, 0), mc(size_t(std::max(w.NCapas, 0)) + 1, 0);
    Marcas mpol(size_t(std::max(w.NPol, 0)) + 1, 0), mtex(size_t(std::max(w.NTex, 0)) + 1, 0);
    // Triangles count from 0 and NTri is the last index, not a count, so the loops run 0..ntri.
    // The smallest of the three array bounds caps it, so that each index up to ntri can be read in
    // all three.
    const int32_t ntri = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    Marcas mtri(size_t(std::max(ntri, -1) + 1), 0);
    // Marking a point also marks its layer, so no kept point ends up on a layer missing from the
    // buffer.
    const auto punto = [&](int32_t p) {
        if (p < 1 || p > w.NPuntos) return;
        marca(mp, p);
        marca(mc, w.PtoCapa[p]);
    };
    // A polyline brings along its vertex points and their layers, even where those points are not
    // selected themselves.
    lista(s.NSelPol, s.SelPol, [&](int32_t p) {
        if (p < 1 || p > w.NPol) return;
        marca(mpol, p);
        const auto& pol = w.Poli_Datos[p];
        marca(mc, pol.Capa);
        for (int32_t j = 1; j <= pol.NVertices && j <= pol.Vertices.Limite_Superior(); ++j) punto(pol.Vertices[j]);
    });
    lista(s.NSelPto, s.SelPto, punto);
    lista(s.NSelTex, s.SelTex, [&](int32_t t) {
        if (t < 1 || t > w.NTex) return;
        marca(mtex, t);
        marca(mc, w.Texto_Datos[t].Capa);
    });
    lista(s.NSelTri, s.SelTri, [&](int32_t t) {
        if (t < 0 || t > ntri) return;
        marca(mtri, t);
        punto(w.Tri1[t]), punto(w.Tri2[t]), punto(w.Tri3[t]);
    });
    // Numbering has to wait until all four lists are walked: a later mark on a lower index would
    // shift the numbers already given.
    int32_t nc = 0, np = 0;
    const auto capa_n = numera(mc, nc);
    const auto punto_n = numera(mp, np);

    // Whatever is not overwritten below comes from Mete(), including Tipo, which
    // Sel_Pegar_dibujo_Nuevo reads to choose the kind of drawing.
    Dibujo d = Mete();
    auto& capas = d.Capas;
    capas.NCapas = nc;
    capas.Capa_Datos.Redim(nc);
    if (w.Capa_Datos.Limite_Superior() >= 0) capas.Capa_Datos[0] = w.Capa_Datos[0];
    for (int32_t c = 1; c <= w.NCapas; ++c)
        if (capa_n[size_t(c)]) capas.Capa_Datos[capa_n[size_t(c)]] = w.Capa_Datos[c];

    auto& pt = d.Puntos;
    pt.NPuntos = np;
    pt.PtoNum.Redim(np), pt.PtoX.Redim(np), pt.PtoY.Redim(np), pt.PtoZ.Redim(np);
    pt.PtoCod.Redim(np), pt.PtoTxt.Redim(np), pt.PtoCapa.Redim(np);
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const int32_t k = punto_n[size_t(i)];
        if (!k) continue;
        pt.PtoNum[k] = w.PtoNum[i], pt.PtoX[k] = w.PtoX[i], pt.PtoY[k] = w.PtoY[i], pt.PtoZ[k] = w.PtoZ[i];
        pt.PtoCod[k] = w.PtoCod[i], pt.PtoTxt[k] = w.PtoTxt[i];
        pt.PtoCapa[k] = int16_t(nuevo(capa_n, w.PtoCapa[i]));
    }

    auto& pl = d.Polilineas;
    // Redim(0) leaves a slot 0 that stands for no polyline, so the first one appended lands on
    // index 1, in step with NPol.
    pl.Poli_Datos.Redim(0);
    pl.NPol = 0;
    for (int32_t p = 1; p <= w.NPol; ++p) {
        if (!mpol[size_t(p)]) continue;
        Poli_Datos r = w.Poli_Datos[p];
        // The loop starts at 1 because Vertices[0] is not a point reference; it travels unchanged
        // with the copied record.
        for (int32_t j = 1; j <= r.NVertices && j <= r.Vertices.Limite_Superior(); ++j)
            r.Vertices[j] = nuevo(punto_n, r.Vertices[j]);
        r.Capa = nuevo(capa_n, r.Capa);
        pl.Poli_Datos.Anade(r);
        ++pl.NPol;
    }

    auto& tx = d.Textos;
    tx.Texto_Datos.Redim(0);
    if (w.Texto_Datos.Limite_Superior() >= 0) tx.Texto_Datos[0] = w.Texto_Datos[0];
    tx.NTex = 0;
    for (int32_t t = 1; t <= w.NTex; ++t) {
        if (!mtex[size_t(t)]) continue;
        Texto_Datos r = w.Texto_Datos[t];
        r.Capa = int16_t(nuevo(capa_n, r.Capa));
        tx.Texto_Datos.Anade(r);
        ++tx.NTex;
    }

    auto& tr = d.Triangulos;
    int32_t kt = 0;
    for (char m : mtri) kt += m;
    // The arrays keep one slot even without triangles, so NTri is 0 both for none and for a single
    // one. Five marked triangles give indices 0..4 and NTri = 4.
    tr.Tri1.Redim(std::max(kt - 1, 0)), tr.Tri2.Redim(std::max(kt - 1, 0)), tr.Tri3.Redim(std::max(kt - 1, 0));
    int32_t k = 0;
    for (int32_t t = 0; t <= ntri; ++t) {
        if (!mtri[size_t(t)]) continue;
        tr.Tri1[k] = nuevo(punto_n, w.Tri1[t]), tr.Tri2[k] = nuevo(punto_n, w.Tri2[t]), tr.Tri3[k] = nuevo(punto_n, w.Tri3[t]);
        ++k;
    }
    tr.NTri = std::max(kt - 1, 0);
    return d;
}

QString Sel_Copia_Informe(const Dibujo& d) {
    const QString fin = QStringLiteral("\r\n");
    QString r = fin;
    const auto linea = [&](const char* etiqueta, int32_t n, bool siempre) {
        if (siempre || n > 0) r += QString::fromUtf8(etiqueta) + Formato_Num(double(n), 0, 10) + fin;
    };
    // With NTri = 0 only the first slot tells one triangle from none: point numbers start at 1, so
    // a Tri1[0] above 0 means a real triangle. NTri = 4 is reported as 5.
    const int32_t ntri = d.Triangulos.NTri > 0 || (d.Triangulos.Tri1.Limite_Superior() == 0 && d.Triangulos.Tri1[0] > 0)
                             ? d.Triangulos.NTri + 1
                             : 0;
    linea("Puntos     - ", d.Puntos.NPuntos, true);
    linea("Polilíneas - ", d.Polilineas.NPol, false);
    linea("Textos     - ", d.Textos.NTex, false);
    linea("Triángulos - ", ntri, false);
    linea("Capas      - ", d.Capas.NCapas, false);
    return r;
}

void Sel_copia(int16_t, int16_t informe) {
    QString paso = QStringLiteral("1");
    // The name is a function rather than a fixed text, so it carries the value that paso has when
    // it is called.
    Guarda_Procedimiento([&] { return QStringLiteral("Sel_copia ") + paso; }, [&] {
        Dibujo d = Sel_Copia_Construye();
        paso = QStringLiteral("9");
        // The buffer is replaced only after the new drawing is fully built; an exception while
        // building leaves the previous copy available.
        Copia.Sel_Copia_Datos = d;
        Copia.Sel_Copiada = -1;
        if (informe == -1) {
            paso = QStringLiteral("10");
            Portapapeles_Pon(Sel_Marca_Portapapeles() + QStringLiteral("\r\nEntidades copiadas:\r\n") + Sel_Copia_Informe(d));
            Sel_en_Disco_Copia();
        }
    });
}

void Sel_en_Disco_Copia() {
    QByteArray bytes;
    QString error;
    // The drawing is encoded in memory first, and the file is touched only if that succeeds, so an
    // encoding failure leaves the earlier selection file alone.
    if (!Top_Escribe_Dibujo(Copia.Sel_Copia_Datos, bytes, error) || !Top_Fichero_Escribe(Sel_Fichero(), bytes, error)) {
        Error_Informe(Error_Mensaje(QStringLiteral("Sel_en_Disco_Copia"), 75, error), QStringLiteral("Quiloma"));
        return;
    }
    Copia.Sel_Copiada = -1;
}

bool Sel_en_Disco_Hay() {
    return Portapapeles_Texto().contains(Sel_Marca_Portapapeles()) && QFileInfo::exists(Sel_Fichero());
}

bool Sel_en_Disco_Pega() {
    QFile f(Sel_Fichero());
    QString error;
    Dibujo d;
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok) {
        const QByteArray bytes = f.readAll();
        ok = Top_Lee_Dibujo(bytes.constData(), bytes.size(), d, error);
    } else {
        error = f.errorString();
    }
    if (!ok) {
        // A damaged or foreign file pastes nothing: the buffer of this run stays as it was.
        Error_Informe(Error_Mensaje(QStringLiteral("Sel_en_Disco_Pega"), 75, error), QStringLiteral("Quiloma"));
        return false;
    }
    Copia.Sel_Copia_Datos = d;
    return true;
}

void mn_pegar_sel(int16_t seleccionar) {
    Guarda_Procedimiento(QStringLiteral("mn_pegar_sel"), [&] {
        // The counts before the merge mark where the pasted entities begin: with 120 points before
        // and 125 after, points 121 to 125 get selected. This relies on the merge appending at the
        // end.
        const int32_t np0 = W.NPuntos, nt0 = W.NTex;
        const int32_t activo = Doc.Dibujo_Actual;
        if (Doc.Dibujos.Limite_Superior() < 0) Doc.Dibujos.Redim(0);
        // Slot 0 serves as the staging place for the merge; the slot is created if the array is
        // still empty. The active drawing's index, saved above, is put back after the merge.
        Doc.Dibujos[0] = Copia.Sel_Copia_Datos;
        int32_t fuente = -1;
        int16_t con_mdt = -1;
        Sumar_Dibujo(fuente, con_mdt, 0, 0, 0);
        Doc.Dibujo_Actual = activo;
        if (seleccionar != 0) {
            Sel_Anula();
            auto& s = Seleccion;
            for (int32_t i = np0 + 1; i <= W.NPuntos; ++i) {
                s.SelPto.Redim_Preserve(s.NSelPto + 1);
                s.SelPto[++s.NSelPto] = i;
            }
            for (int32_t i = nt0 + 1; i <= W.NTex; ++i) {
                s.SelTex.Redim_Preserve(s.NSelTex + 1);
                s.SelTex[++s.NSelTex] = i;
            }
        }
    });
}

void Sel_Pegar_dibujo_Nuevo(const QString& nombre) {
    Guarda_Procedimiento(QStringLiteral("Sel_Pegar_dibujo_Nuevo"), [&] {
        // A copy by value, taken before the calls that set up the new drawing, so the paste works
        // on what the buffer held on entry.
        const Dibujo buffer = Copia.Sel_Copia_Datos;
        Quiloma_Haz1();
        const QString& t = buffer.Tipo;
        if (t == tipos::Planta) Anade_Planta();
        else if (t == tipos::Longitudinal) Anade_Longitudinal();
        else if (t == tipos::Perfil) Anade_Perfil();
        else if (t == tipos::Seccion) Anade_Seccion();
        else if (t == tipos::Planos) Anade_Planos();
        else if (t == tipos::Bloque) Anade_Bloques();
        if (!nombre.isEmpty() && Doc.NDibujos >= 1) Doc.Dibujos[Doc.NDibujos].Nombre = nombre;
        if (Doc.Dibujos.Limite_Superior() < 0) Doc.Dibujos.Redim(0);
        Doc.Dibujos[0] = buffer;
        int32_t fuente = -1;
        int16_t con_mdt = -1;
        Sumar_Dibujo(fuente, con_mdt, 0, 0, 0);
        Sel_Redibuja();
    });
}

void Copiar_seleccion_ya() {
    Guarda_Procedimiento(QStringLiteral("Copiar_seleccion_ya"), [&] {
        int32_t cuenta = 0;
        Marca_seleccion_puntos_y_Pol(cuenta);
        const double dx = Copia.Desplaza_X, dy = Copia.Desplaza_Y;
        // The count is fixed before copies are added, so the loop below runs over the original
        // points only and never copies a copy.
        const int32_t n = W.NPuntos;
        Ptos_Redim(n + cuenta);
        Trabajo& w = W;
        int32_t k = n;
        for (int32_t i = 1; i <= n; ++i) {
            // PtoTxt works as scratch space here: a non-empty text marks a point to copy, and the
            // polylines below read it as the index of that copy. The marking call must therefore
            // come first, and its numbers must match the order in which k advances.
            if (w.PtoTxt[i].isEmpty()) continue;
            ++k;
            w.PtoNum[k] = QString();
            w.PtoX[k] = w.PtoX[i] + dx, w.PtoY[k] = w.PtoY[i] + dy, w.PtoZ[k] = w.PtoZ[i];
            w.PtoCod[k] = w.PtoCod[i], w.PtoCapa[k] = w.PtoCapa[i];
        }
        const auto& s = Seleccion;
        for (int32_t q = 1; q <= s.NSelPol; ++q) {
            // Taken by value because Pol_crea_de_Ptos adds to the same array, and a reference into
            // it might not survive its growth.
            const Poli_Datos pol = w.Poli_Datos[s.SelPol[q]];
            Arreglo<int32_t> v;
            v.Redim(pol.NVertices);
            v[0] = pol.Vertices[0];
            for (int32_t j = 1; j <= pol.NVertices; ++j) v[j] = w.PtoTxt[pol.Vertices[j]].toInt();
            Pol_crea_de_Ptos(pol.NVertices, v, pol.Capa);
            // The creating call receives only the layer, so the colour is set afterwards on the
            // newest polyline, at NPol.
            w.Poli_Datos[w.NPol].Color = pol.Color;
        }
        for (int32_t q = 1; q <= s.NSelTex; ++q) {
            Texto_Datos t = w.Texto_Datos[s.SelTex[q]];
            t.X += dx, t.X2 += dx, t.Y += dy, t.Y2 += dy;
            // The third point takes part in the move only for styles other than "0".
            if (t.Estilo != QLatin1String("0")) t.X3 += dx, t.Y3 += dy;
            w.Texto_Datos.Redim_Preserve(w.NTex + 1);
            w.Texto_Datos[++w.NTex] = t;
        }
        // The offset is used up here; the next duplicate needs it set again, or its copies fall
        // exactly on the originals.
        Copia.Desplaza_X = Copia.Desplaza_Y = 0;
    });
}

void mn_copia_sel_Click() {
    if (!Hay_Seleccion()) {
        MsgBox(QStringLiteral("No hay ninguna entidad seleccionada"), msg::Critico, QStringLiteral("Copiar selección"));
        return;
    }
    Sel_copia(0, -1);
}

void mn_copia_y_Pega_sel_Click() {
    if (!Hay_Seleccion()) {
        MsgBox(QStringLiteral("No hay ninguna entidad seleccionada"), msg::Critico,
               QStringLiteral("Copiar y Pegar selección"));
        return;
    }
    Sel_copia(-1, -1);
    mn_pegar_sel_nueco_Click();
}

void mn_pegar_sel_Click() {
    // A copy on disk, announced by the clipboard marker, takes precedence over the buffer in
    // memory, which lets a copy from another run be pasted. If that file cannot be read the
    // command stops instead of pasting older contents.
    if (Sel_en_Disco_Hay() && !Sel_en_Disco_Pega()) return;
    mn_pegar_sel(-1);
    Sel_Redibuja();
}

void mn_pegar_sel_nueco_Click() { Sel_Pegar_dibujo_Nuevo(QString()); }

} // namespace qlm
