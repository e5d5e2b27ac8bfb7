#include "exchange/landxml.h"

#include "core/numeros_texto.h"
#include "core/texto_corto.h"
#include "exchange/alcance.h"
#include "exchange/error_xml.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <climits>
#include <initializer_list>
#include <cmath>
#include <unordered_map>

namespace qlm {

namespace {

// The white-space separated tokens of an element's text, one after another.
class Tokens_lx {
public:
    explicit Tokens_lx(QStringView t) : t_(t) {}
    bool siguiente(QStringView& r) {
        while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
        if (i_ >= t_.size()) return false;
        const qsizetype a = i_;
        while (i_ < t_.size() && !t_[i_].isSpace()) ++i_;
        r = t_.sliced(a, i_ - a);
        return true;
    }

private:
    QStringView t_;
    qsizetype i_ = 0;
};

// A number token (a decimal comma read as a point); false when it does not read whole as a finite
// number.
bool numero_lx(QStringView t, double& v) {
    if (t.isEmpty() || t.size() > 400) return false;
    char b[404];
    qsizetype n = 0, i = t[0] == u'+' ? 1 : 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c > 127) return false;
        b[n++] = c == u',' ? '.' : char(c);
    }
    const auto r = std::from_chars(b, b + n, v);
    return r.ptr == b + n && r.ec == std::errc() && std::isfinite(v);
}

// A whole-number id, for the fast map of ids.
bool entero_lx(QStringView t, int64_t& v) {
    if (t.isEmpty() || t.size() > 18) return false;
    v = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    return true;
}


double factor_unidad_lx(QStringView u) {
    if (u.compare(u"USSurveyFoot", Qt::CaseInsensitive) == 0) return 1200.0 / 3937.0;
    if (u.compare(u"foot", Qt::CaseInsensitive) == 0 || u.compare(u"internationalFoot", Qt::CaseInsensitive) == 0) return 0.3048;
    if (u.compare(u"kilometer", Qt::CaseInsensitive) == 0) return 1000;
    if (u.compare(u"centimeter", Qt::CaseInsensitive) == 0) return 0.01;
    if (u.compare(u"millimeter", Qt::CaseInsensitive) == 0) return 0.001;
    return 1;
}

// A value as the file writes it, for a message: quoted, its blanks run together, each number cut
// after 15 digits (its exponent kept), the whole after 40 characters.
QString citado_lx(QStringView t) {
    QString s;
    int digitos = 0;
    bool cortado = false;
    for (const QChar c : t.left(200).toString().simplified()) {
        if (c == u' ' || c == u'e' || c == u'E') digitos = 0, cortado = false;
        if (c.isDigit() && ++digitos > 15) {
            if (!cortado) s += u'…';
            cortado = true;
            continue;
        }
        s += c;
    }
    return u'"' + Texto_Corto(s, 40) + u'"';
}

const QString Lejos_lx = QStringLiteral(" pasa de ") + Alcance_Texto();
const QString No_Numero_lx = QStringLiteral(" no es un número finito");

// The step a number is written to: ten to the minus its decimals, its exponent counted.
double paso_lx(QStringView t) {
    qsizetype punto = -1, e = t.size();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'.' || t[i] == u',') punto = i;
        else if (t[i] == u'e' || t[i] == u'E') e = i;
    }
    const int decimales = punto >= 0 && punto < e ? int(e - punto - 1) : 0;
    const int exponente = e + 1 < t.size() ? t.sliced(e + 1).toInt() : 0;
    return std::pow(10.0, std::clamp(exponente - decimales, -300, 300));
}

// The finest steps numbers are written to: of those with decimals, and of whole numbers (which
// may be numbers whose zeros after the point were left off).
struct Pasos_lx {
    double decimales = INFINITY, enteros = INFINITY;
    void toma(QStringView t) {
        const bool punto = t.contains(u'.') || t.contains(u',');
        double& p = punto ? decimales : enteros;
        p = std::min(p, paso_lx(t));
    }
};

// The first `n` numbers of a coordinate text, `minimo` of them at least (those missing stay as
// they are): "" when they read as finite numbers within the reach (at `factor` metres a unit),
// else why not. `pasos` take the steps they are written to.
QString coordenadas_lx(QStringView t, double* v, int minimo, int n, double factor, std::initializer_list<Pasos_lx*> pasos = {}) {
    Tokens_lx k(t);
    QStringView p;
    bool lejos = false;
    for (int i = 0; i < n; ++i) {
        if (!k.siguiente(p)) {
            if (i >= minimo) break;
            return QStringLiteral(" no tiene ") + QString::number(minimo) + QStringLiteral(" coordenadas");
        }
        if (!numero_lx(p, v[i])) return No_Numero_lx;
        lejos = lejos || !Dentro_Del_Alcance(v[i] * factor);
        for (Pasos_lx* x : pasos) x->toma(p);
    }
    return lejos ? Lejos_lx : QString();
}

// A length or radius attribute, in file units; 0 when the file leaves it out or, for a radius,
// writes "INF" (a radius without end). A value no survey holds (no finite number, a radius not
// above 0, a negative length) gives 0 and is named in `mal` with the attribute and its text.
double medida_lx(const QXmlStreamAttributes& a, const char* n, bool radio, QString& mal) {
    const QStringView t = a.value(QLatin1String(n)).trimmed();
    if (t.isEmpty() || (radio && (t.compare(u"INF", Qt::CaseInsensitive) == 0 || t.compare(u"+INF", Qt::CaseInsensitive) == 0)))
        return 0;
    double v = 0;
    QString motivo;
    if (!numero_lx(t, v)) motivo = No_Numero_lx;
    else if (radio && !(v > 0)) motivo = QStringLiteral(" no es mayor que 0");
    else if (!radio && v < 0) motivo = QStringLiteral(" es negativa");
    if (motivo.isEmpty()) return v;
    if (!mal.isEmpty()) mal += QStringLiteral("; ");
    mal += QLatin1String(n) + u' ' + citado_lx(t) + motivo;
    return 0;
}

// The centre of a curve from its ends, radius and turn (the shorter arc), when the file leaves it
// out; and the meeting point of its end tangents.
void completa_curva_lx(LandXML_Elemento& e) {
    const double dx = e.X_Fin - e.X_Ini, dy = e.Y_Fin - e.Y_Ini;
    const double c = std::hypot(dx, dy);
    if (!e.Hay_Centro && e.Radio > 0 && c > 0 && c <= 2 * e.Radio) {
        const double h = std::sqrt(e.Radio * e.Radio - c * c / 4);
        const double s = e.Horario ? -1 : 1;   // the centre lies left of the chord for a left turn
        e.X_Centro = (e.X_Ini + e.X_Fin) / 2 - s * h * dy / c;
        e.Y_Centro = (e.Y_Ini + e.Y_Fin) / 2 + s * h * dx / c;
        e.Hay_Centro = e.Centro_Calculado = true;
    }
    if (!e.Hay_PI && e.Hay_Centro && c > 0) {
        // On the bisector, at R / cos(delta / 2) from the centre.
        const double r = std::hypot(e.X_Ini - e.X_Centro, e.Y_Ini - e.Y_Centro);
        const double mx = (e.X_Ini + e.X_Fin) / 2 - e.X_Centro, my = (e.Y_Ini + e.Y_Fin) / 2 - e.Y_Centro;
        const double m = std::hypot(mx, my);
        if (m > 1e-9 && r > 0) {
            const double d = r * r / m;
            e.X_PI = e.X_Centro + mx / m * d, e.Y_PI = e.Y_Centro + my / m * d;
            e.Hay_PI = true;
        }
    }
}

QString esc_lx(const QString& t) { return t.toHtmlEscaped(); }

void linea_lx(QByteArray& b, int blancos, const QString& t) {
    b.append(QByteArray(blancos, ' '));
    b.append(t.toUtf8());
    b.append("\r\n");
}

QString n12_lx(double v) { return Formato_Num(v, 12); }

// The points at height 0 that only draw alignments: vertices of axes and points on the layers of
// the axes or of the import's construction ("Ptos_Especiales"), when no triangle uses them.
std::vector<bool> puntos_de_ejes_lx(const Trabajo& w) {
    std::vector<bool> fuera(size_t(std::max(w.NPuntos, 0)) + 1, false);
    const int32_t n_capas = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    std::vector<bool> capa_eje(size_t(std::max(n_capas, 0)) + 1, false);
    for (int32_t c = 1; c <= n_capas; ++c) capa_eje[size_t(c)] = w.Capa_Datos[c].Nombre == u"Ptos_Especiales";
    const auto punto_ok = [&](int32_t v) { return v >= 1 && v <= w.NPuntos; };
    for (int32_t i = 1; i <= w.NPol && i <= w.Poli_Datos.Limite_Superior(); ++i) {
        const Poli_Datos& p = w.Poli_Datos[i];
        const int32_t tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
        if (!((tipo >= -3099 && tipo <= -3000) || tipo == -3200)) continue;
        if (p.Capa >= 1 && p.Capa <= n_capas) capa_eje[size_t(p.Capa)] = true;
        for (int32_t j = 1; j <= p.NVertices && j <= p.Vertices.Limite_Superior(); ++j)
            if (punto_ok(p.Vertices[j])) fuera[size_t(p.Vertices[j])] = true;
    }
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const int32_t c = w.PtoCapa[i];
        if (c >= 1 && c <= n_capas && capa_eje[size_t(c)]) fuera[size_t(i)] = true;
        if (w.PtoZ[i] != 0) fuera[size_t(i)] = false;
    }
    for (int32_t t = 0; t <= w.NTri && t <= w.Tri1.Limite_Superior(); ++t)
        for (int32_t v : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
            if (punto_ok(v)) fuera[size_t(v)] = false;
    return fuera;
}
QString n3_lx(double v) { return Formato_Num(v, 3); }
QString yx_lx(double x, double y) { return n12_lx(y) + u' ' + n12_lx(x); }

// An index of names looked up by the reader's views of them, without a copy; it counts the names
// it compares.
struct Hash_Nombre_lx {
    using is_transparent = void;
    size_t operator()(QStringView s) const { return qHash(s); }
};
struct Igual_Contado_lx {
    using is_transparent = void;
    int64_t* comparados;
    bool operator()(QStringView a, QStringView b) const {
        ++*comparados;
        return a == b;
    }
};

} // namespace

LandXML_Lectura LandXML_Lee(const QByteArray& bytes, const LandXML_Avance& avance) {
    LandXML_Lectura r;
    QXmlStreamReader x(bytes);
    // Progress counts the surface's points and faces against their closing tags in the file.
    int32_t leidos[2] = {0, 0}, totales[2] = {0, 0};
    if (avance) {
        totales[0] = int32_t(std::min<qsizetype>(bytes.count("</P>"), INT32_MAX));
        totales[1] = int32_t(std::min<qsizetype>(bytes.count("</F>"), INT32_MAX));
    }
    const auto sigue = [&](int fase) {
        if (!avance) return true;
        ++leidos[fase];
        if (avance(fase, leidos[fase], std::max(leidos[fase], totales[fase]))) return true;
        r.Abortada = true;
        return false;
    };
    // Inside an alignment's CoordGeom (parcels use the same element names).
    bool en_eje = false, en_geom = false;
    bool raiz = false, en_superficie = false, en_pnts = false, en_caras = false;
    // The surface being read: its points go to Puntos (the first surface) or to a further surface
    // of their own. Ids -> index in those points: whole-number ids in a map of their own.
    int superficies = 0;
    std::vector<LandXML_Punto>* puntos = &r.Puntos;
    std::vector<std::array<int32_t, 3>>* caras = &r.Caras;
    QHash<QString, int32_t> ids;
    std::unordered_map<int64_t, int32_t> ids_n;
    std::vector<std::array<QString, 3>> caras_texto;   // faces with an id no point had yet
    const auto indice_id = [&](QStringView v) {
        int64_t e = 0;
        if (entero_lx(v, e)) {
            const auto it = ids_n.find(e);
            return it != ids_n.end() ? it->second : -1;
        }
        const auto it = ids.constFind(v.toString());
        return it != ids.constEnd() ? *it : -1;
    };
    // The point a pntRef names among those read so far, the last of that name; the names are
    // indexed as the points come, so a file of many references reads in one pass.
    QHash<QString, size_t> por_nombre;
    size_t nombrados = 0;
    const auto punto_nombrado = [&](const QString& nombre) -> const LandXML_Punto* {
        for (; nombrados < r.Puntos.size(); ++nombrados) por_nombre.insert(r.Puntos[nombrados].Nombre, nombrados);
        const auto it = por_nombre.constFind(nombre);
        return it != por_nombre.constEnd() ? &r.Puntos[*it] : nullptr;
    };
    // Faces written before their points, once the surface is read.
    const auto cierra_superficie = [&] {
        for (const auto& c : caras_texto) {
            std::array<int32_t, 3> f{};
            bool ok = true;
            for (size_t k = 0; k < 3 && ok; ++k) ok = (f[k] = indice_id(c[k])) >= 0;
            if (ok) caras->push_back(f);
        }
        caras_texto.clear();
        ids.clear();
        ids_n.clear();
    };
    int profundidad_superficie = 0, profundidad = 0, profundidad_geom = 0;
    // What the file's plan coordinates span (metres), for the lengths that go past it; the lengths
    // read, to be weighed against it once every coordinate is known.
    double x_min = INFINITY, x_max = -INFINITY, y_min = INFINITY, y_max = -INFINITY;
    const auto abarca = [&](double px, double py) {
        x_min = std::min(x_min, px * r.Factor), x_max = std::max(x_max, px * r.Factor);
        y_min = std::min(y_min, py * r.Factor), y_max = std::max(y_max, py * r.Factor);
    };
    struct Largo_Leido {
        size_t alineacion, elemento;
        QString texto;
    };
    std::vector<Largo_Leido> largos;
    // The steps of each alignment's coordinates, all its elements together.
    std::vector<Pasos_lx> pasos_ejes;
    // A point refused for its coordinates: counted, and the first named.
    const auto punto_rechazado = [&](const QString& quien, QStringView texto, const QString& motivo) {
        if (r.Puntos_Rechazados++ == 0) r.Primer_Punto_Rechazado = quien + QStringLiteral(": ") + citado_lx(texto) + motivo;
    };
    // One more element of the current alignment left out; the next one read follows a hole. Its
    // kind is found among those of the alignment already left out through their index, so that
    // a file of many kinds costs what their number does.
    bool tras_omitido = false;
    std::unordered_map<QString, size_t, Hash_Nombre_lx, Igual_Contado_lx> tipos_omitidos(
        16, Hash_Nombre_lx{}, Igual_Contado_lx{&r.Omitidos_Comparados});
    const auto omitido = [&](QStringView n) {
        tras_omitido = true;
        auto& v = r.Alineaciones.back().Omitidos;
        const auto it = tipos_omitidos.find(n);
        if (it != tipos_omitidos.end()) {
            ++v[it->second].second;
            return;
        }
        v.emplace_back(n.toString(), 1);
        tipos_omitidos.emplace(v.back().first, v.size() - 1);
    };
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++profundidad;
            const QStringView n = x.name();
            if (!raiz) {
                if (n != u"LandXML") {
                    r.Error = QStringLiteral("no es un fichero LandXML");
                    break;
                }
                raiz = true;
                continue;
            }
            const auto a = x.attributes();
            if (n == u"Alignment") {
                LandXML_Alineacion al;
                al.Nombre = a.value(QLatin1String("name")).toString();
                if (const QStringView t = a.value(QLatin1String("staStart")).trimmed(); !t.isEmpty()) {
                    double v = 0;
                    const QString motivo = !numero_lx(t, v) ? No_Numero_lx : !Dentro_Del_Alcance(v * r.Factor) ? Lejos_lx : QString();
                    if (motivo.isEmpty()) al.PK_Inicio = v;
                    else al.Rechazo = QStringLiteral("staStart ") + citado_lx(t) + motivo;
                }
                r.Alineaciones.push_back(std::move(al));
                pasos_ejes.emplace_back();
                en_eje = true;
                tras_omitido = false;
                tipos_omitidos.clear();
            } else if (en_eje && n == u"CoordGeom") {
                en_geom = true;
                profundidad_geom = profundidad;
            } else if (en_geom && profundidad == profundidad_geom + 1 && n != u"Line" && n != u"Curve" && n != u"Spiral" &&
                       n != u"Feature") {
                omitido(n);
            } else if (en_geom && (n == u"Line" || n == u"Curve" || n == u"Spiral")) {
                // The name is read again after the element's children, when `n` no longer points
                // into the reader's buffer.
                const QString elemento = n.toString();
                LandXML_Elemento e;
                e.Tipo = n == u"Line" ? 'L' : n == u"Curve" ? 'C' : 'S';
                const QStringView rot = a.value(QLatin1String("rot"));
                e.Horario = rot == u"cw";
                e.Longitud = medida_lx(a, "length", false, e.Rechazo);
                if (e.Longitud > 0)
                    largos.push_back({r.Alineaciones.size() - 1, r.Alineaciones.back().Elementos.size(),
                                      a.value(QLatin1String("length")).toString()});
                if (e.Tipo == 'C') {
                    e.Radio = medida_lx(a, "radius", true, e.Rechazo);
                } else if (e.Tipo == 'S') {
                    e.Radio_Ini = medida_lx(a, "radiusStart", true, e.Rechazo);
                    e.Radio_Fin = medida_lx(a, "radiusEnd", true, e.Rechazo);
                    e.Radio = std::max(e.Radio_Ini, e.Radio_Fin);
                }
                Pasos_lx pasos;
                bool ini = false, fin = false;
                int nivel = 1;
                while (nivel > 0 && !x.atEnd()) {
                    const auto u = x.readNext();
                    if (u == QXmlStreamReader::EndElement) {
                        --nivel;
                        continue;
                    }
                    if (u != QXmlStreamReader::StartElement) continue;
                    const QString h = x.name().toString();
                    const QString ref = x.attributes().value(QLatin1String("pntRef")).toString();
                    double v[2] = {0, 0};
                    QString texto = x.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                    if (texto.isEmpty() && !ref.isEmpty()) {
                        if (const LandXML_Punto* p = punto_nombrado(ref))
                            texto = QString::number(p->Y, 'g', 17) + u' ' + QString::number(p->X, 'g', 17);
                    }
                    if (texto.isEmpty() || (h != u"Start" && h != u"End" && h != u"PI" && h != u"Center")) continue;
                    // A coordinate no survey holds is no number to the rest, and named.
                    if (const QString motivo = coordenadas_lx(texto, v, 2, 2, r.Factor, {&pasos, &pasos_ejes.back()}); !motivo.isEmpty()) {
                        if (!e.Rechazo.isEmpty()) e.Rechazo += QStringLiteral("; ");
                        e.Rechazo += h + u' ' + citado_lx(texto) + motivo;
                        v[0] = v[1] = std::numeric_limits<double>::quiet_NaN();
                    } else {
                        abarca(v[1], v[0]);
                    }
                    if (h == u"Start") e.X_Ini = v[1], e.Y_Ini = v[0], ini = true;
                    else if (h == u"End") e.X_Fin = v[1], e.Y_Fin = v[0], fin = true;
                    else if (h == u"PI") e.X_PI = v[1], e.Y_PI = v[0], e.Hay_PI = true;
                    else e.X_Centro = v[1], e.Y_Centro = v[0], e.Hay_Centro = true;
                }
                --profundidad;
                e.Paso = pasos.decimales;
                if (!ini || !fin) {
                    if (e.Longitud > 0) largos.pop_back();
                    omitido(elemento);
                    continue;
                }
                if (e.Tipo == 'L') e.X_PI = e.X_Fin, e.Y_PI = e.Y_Fin, e.Hay_PI = true;
                e.Tras_Omitido = tras_omitido;
                tras_omitido = false;
                // An element with a value refused is kept as read, for the import to name it.
                if (e.Tipo == 'C' && e.Rechazo.isEmpty()) {
                    if (e.Radio <= 0 && e.Hay_Centro) e.Radio = std::hypot(e.X_Fin - e.X_Centro, e.Y_Fin - e.Y_Centro);
                    // Without rot, the turn of the shorter arc about the centre.
                    if (rot.isEmpty() && e.Hay_Centro)
                        e.Horario = (e.X_Ini - e.X_Centro) * (e.Y_Fin - e.Y_Centro) - (e.Y_Ini - e.Y_Centro) * (e.X_Fin - e.X_Centro) < 0;
                    completa_curva_lx(e);
                    // (A half or a whole circle has no PI.)
                    if (!e.Hay_Centro) {
                        if (e.Longitud > 0) largos.pop_back();
                        omitido(elemento);
                        continue;
                    }
                }
                r.Alineaciones.back().Elementos.push_back(e);
            } else if (n == u"Imperial" || n == u"Metric") {
                r.Factor = factor_unidad_lx(a.value(QLatin1String("linearUnit")));
            } else if (n == u"CgPoint") {
                LandXML_Punto p;
                p.Nombre = a.value(QLatin1String("name")).toString();
                if (p.Nombre.isEmpty()) p.Nombre = a.value(QLatin1String("oID")).toString();
                p.Codigo = a.value(QLatin1String("code")).toString();
                double v[3] = {0, 0, 0};
                const QString texto = x.readElementText(QXmlStreamReader::SkipChildElements);
                --profundidad;
                if (const QString motivo = coordenadas_lx(texto, v, 2, 3, r.Factor); !motivo.isEmpty()) {
                    if (!texto.trimmed().isEmpty()) punto_rechazado(QStringLiteral("CgPoint ") + citado_lx(p.Nombre), texto, motivo);
                } else {
                    p.Y = v[0], p.X = v[1], p.Z = v[2];
                    abarca(p.X, p.Y);
                    r.Puntos.push_back(p);
                }
            } else if (n == u"Surface" && !en_superficie) {
                en_superficie = true;
                profundidad_superficie = profundidad;
                const QString nombre = a.value(QLatin1String("name")).toString();
                if (superficies++ == 0) {
                    r.Superficie = nombre;
                } else {
                    r.Otras_Superficies.push_back(LandXML_Superficie{nombre, {}, {}});
                    puntos = &r.Otras_Superficies.back().Puntos;
                    caras = &r.Otras_Superficies.back().Caras;
                }
            } else if (en_superficie && n == u"Pnts") {
                en_pnts = true;
            } else if (en_superficie && n == u"Faces") {
                en_caras = true;
            } else if (en_pnts && n == u"P") {
                const QString id = a.value(QLatin1String("id")).toString().trimmed();
                const QString nombre = a.value(QLatin1String("name")).toString();
                double v[3] = {0, 0, 0};
                const QString texto = x.readElementText(QXmlStreamReader::SkipChildElements);
                --profundidad;
                const QString motivo = coordenadas_lx(texto, v, 3, 3, r.Factor);
                if (!motivo.isEmpty()) {
                    const QString superficie = superficies == 1 ? r.Superficie : r.Otras_Superficies.back().Nombre;
                    punto_rechazado(QStringLiteral("P ") + citado_lx(id) +
                                        (superficie.isEmpty() ? QString() : QStringLiteral(" de la superficie ") + citado_lx(superficie)),
                                    texto, motivo);
                } else {
                    abarca(v[1], v[0]);
                    int64_t k = 0;
                    if (entero_lx(id, k)) ids_n[k] = int32_t(puntos->size());
                    else ids.insert(id, int32_t(puntos->size()));
                    puntos->push_back({nombre.isEmpty() ? id : nombre, v[1], v[0], v[2], QString()});
                }
                if (!sigue(0)) break;
            } else if (en_caras && n == u"F") {
                const bool invisible = a.value(QLatin1String("i")) == u"1";
                const QString texto = x.readElementText(QXmlStreamReader::SkipChildElements);
                --profundidad;
                Tokens_lx k(texto);
                std::array<QStringView, 3> v;
                if (!invisible && k.siguiente(v[0]) && k.siguiente(v[1]) && k.siguiente(v[2])) {
                    // Faces come after the points: resolve now, keep the text only of ids unknown.
                    std::array<int32_t, 3> f{};
                    bool todas = true;
                    for (size_t j = 0; j < 3; ++j) todas = (f[j] = indice_id(v[j])) >= 0 && todas;
                    if (todas) caras->push_back(f);
                    else caras_texto.push_back({v[0].toString(), v[1].toString(), v[2].toString()});
                }
                if (!sigue(1)) break;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            const QStringView n = x.name();
            if (n == u"Alignment") {
                en_eje = en_geom = false;
            } else if (n == u"CoordGeom") {
                en_geom = false;
            } else if (en_superficie && profundidad == profundidad_superficie && n == u"Surface") {
                en_superficie = en_pnts = en_caras = false;
                cierra_superficie();
            } else if (n == u"Pnts") {
                en_pnts = false;
            } else if (n == u"Faces") {
                en_caras = false;
            }
            --profundidad;
        }
    }
    if (r.Error.isEmpty() && x.hasError()) r.Error = Error_XML(x, bytes);
    if (r.Error.isEmpty() && !raiz) r.Error = QStringLiteral("no es un fichero LandXML");
    if (!r.Error.isEmpty() || r.Abortada) {
        r.Puntos.clear();
        r.Caras.clear();
        r.Otras_Superficies.clear();
        r.Alineaciones.clear();
        return r;
    }
    // An element written in whole numbers alone takes the finest step of its alignment's numbers
    // with decimals: it may be one whose zeros were left off. An alignment of whole numbers alone
    // is written to their step.
    for (size_t k = 0; k < r.Alineaciones.size(); ++k) {
        const Pasos_lx& p = pasos_ejes[k];
        const double paso = std::isfinite(p.decimales) ? p.decimales : std::isfinite(p.enteros) ? p.enteros : 0;
        for (LandXML_Elemento& e : r.Alineaciones[k].Elementos)
            if (!std::isfinite(e.Paso)) e.Paso = paso;
    }
    if (r.Factor != 1) {
        const double f = r.Factor;
        for (auto& p : r.Puntos) p.X *= f, p.Y *= f, p.Z *= f;
        for (auto& o : r.Otras_Superficies)
            for (auto& p : o.Puntos) p.X *= f, p.Y *= f, p.Z *= f;
        for (auto& al : r.Alineaciones) {
            al.PK_Inicio *= f;
            for (auto& e : al.Elementos) {
                for (double* v : {&e.X_Ini, &e.Y_Ini, &e.X_Fin, &e.Y_Fin, &e.X_PI, &e.Y_PI, &e.X_Centro, &e.Y_Centro, &e.Longitud,
                                  &e.Radio, &e.Radio_Ini, &e.Radio_Fin, &e.Paso})
                    *v *= f;
            }
        }
    }
    // The lengths past what the file spans.
    const double abarcado = x_min <= x_max ? std::hypot(x_max - x_min, y_max - y_min) : 0;
    for (const Largo_Leido& l : largos) {
        LandXML_Elemento& e = r.Alineaciones[l.alineacion].Elementos[l.elemento];
        if (e.Longitud <= Lx_Largo_Veces * abarcado + 1000) continue;
        if (!e.Rechazo.isEmpty()) e.Rechazo += QStringLiteral("; ");
        e.Rechazo += QStringLiteral("length ") + citado_lx(l.texto) + QStringLiteral(" pasa de ") + Formato_Num(Lx_Largo_Veces, 0) +
                     QStringLiteral(" veces lo que abarca el fichero (") + Formato_Num(abarcado, 3) + QStringLiteral(" m)");
        e.Longitud = 0;
    }
    return r;
}

QByteArray LandXML_Escribe(const Trabajo& w, const QString& nombre, const std::vector<LandXML_Eje>& ejes, const QDateTime& momento) {
    QByteArray b;
    b.reserve(qsizetype(w.NPuntos) * 70 + qsizetype(std::max(w.NTri, 0)) * 40 + 4096);
    const QString ns = QStringLiteral("http://www.landxml.org/schema/LandXML-1.2");
    const QDateTime cuando = momento.isValid() ? momento : QDateTime::currentDateTime();
    linea_lx(b, 0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    linea_lx(b, 0, QStringLiteral("<LandXML xmlns=\"") + ns +
                    QStringLiteral("\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"") + ns + u' ' +
                    ns + QStringLiteral("/LandXML-1.2.xsd\" date=\"") + cuando.toString(QStringLiteral("yyyy-MM-dd")) +
                    QStringLiteral("\" time=\"") + cuando.toString(QStringLiteral("HH:mm:ss")) +
                    QStringLiteral("\" version=\"1.2\" language=\"English\" readOnly=\"false\">"));
    linea_lx(b, 0, QStringLiteral("<Units>"));
    linea_lx(b, 0, QStringLiteral("<Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" "
                               "pressureUnit=\"milliBars\" diameterUnit=\"millimeter\" angularUnit=\"decimal degrees\" "
                               "directionUnit=\"decimal degrees\"></Metric>"));
    linea_lx(b, 0, QStringLiteral("</Units>"));
    linea_lx(b, 0, QStringLiteral("<Project name=\"Quiloma\"></Project>"));
    for (size_t j = 0; j < ejes.size(); ++j) {
        if (j == 0) linea_lx(b, 4, QStringLiteral("<Alignments name=\"Ejes\">"));
        const LandXML_Eje& eje = ejes[j];
        const QString n = eje.Nombre.isEmpty() ? QStringLiteral("Eje ") + QString::number(j + 1) : eje.Nombre;
        linea_lx(b, 8, QStringLiteral("<Alignment name=\"") + esc_lx(n) + QStringLiteral("\" length=\"") + n12_lx(eje.Longitud) +
                            QStringLiteral("\" staStart=\"") + n12_lx(eje.PK_Inicio) + QStringLiteral("\">"));
        linea_lx(b, 12, QStringLiteral("<CoordGeom>"));
        const Tabla_Elementos_Datos& t = eje.Elementos;
        for (int32_t k = 1; k <= t.N && k <= t.Fila.Limite_Superior(); ++k) {
            const Elemento_Eje& e = t.Fila[k];
            const QString rot = e.Radio >= 0 ? QStringLiteral("ccw") : QStringLiteral("cw");
            const QString ini = QStringLiteral("<Start>") + yx_lx(e.X_Ini, e.Y_Ini) + QStringLiteral("</Start>");
            const QString fin = QStringLiteral("<End>") + yx_lx(e.X_Fin, e.Y_Fin) + QStringLiteral("</End>");
            const QString pi = QStringLiteral("<PI>") + yx_lx(e.X_PI, e.Y_PI) + QStringLiteral("</PI>");
            if (e.Tipo == u"Recta") {
                linea_lx(b, 16, QStringLiteral("<Line ") + e.Atributos + u'>');
                linea_lx(b, 20, ini);
                linea_lx(b, 20, QStringLiteral("<End>") + yx_lx(e.X_PI, e.Y_PI) + QStringLiteral("</End>"));
                linea_lx(b, 16, QStringLiteral("</Line>"));
            } else if (e.Tipo == u"Arco") {
                linea_lx(b, 16, QStringLiteral("<Curve rot=\"") + rot + u'"' + e.Atributos + u'>');
                linea_lx(b, 20, ini);
                linea_lx(b, 20, QStringLiteral("<Center>") + yx_lx(e.X_Centro, e.Y_Centro) + QStringLiteral("</Center>"));
                linea_lx(b, 20, fin);
                linea_lx(b, 20, pi);
                linea_lx(b, 16, QStringLiteral("</Curve>"));
            } else if (e.Tipo == u"ClotoideE" || e.Tipo == u"ClotoideS") {
                // Both ways with the coordinates' precision: the radius and length fix the spiral.
                const bool entrada = e.Tipo == u"ClotoideE";
                const QString r = n12_lx(std::fabs(e.Radio));
                linea_lx(b, 16, QStringLiteral("<Spiral length=\"") + n12_lx(e.Longitud) + QStringLiteral("\" radiusEnd=\"") +
                                 (entrada ? r : QStringLiteral("INF")) + QStringLiteral("\" radiusStart=\"") +
                                 (entrada ? QStringLiteral("INF") : r) + QStringLiteral("\" rot=\"") + rot +
                                 QStringLiteral("\" spiType=\"clothoid\"") + e.Atributos + u'>');
                linea_lx(b, 20, ini);
                linea_lx(b, 20, pi);
                linea_lx(b, 20, fin);
                linea_lx(b, 16, QStringLiteral("</Spiral>"));
            }
        }
        linea_lx(b, 11, QStringLiteral("</CoordGeom>"));
        linea_lx(b, 8, QStringLiteral("</Alignment>"));
        if (j + 1 == ejes.size()) linea_lx(b, 4, QStringLiteral("</Alignments>"));
    }
    linea_lx(b, 4, QStringLiteral("<Surfaces>"));
    linea_lx(b, 9, QStringLiteral("<Surface name=\"") + esc_lx(nombre.isEmpty() ? QStringLiteral("Terreno") : nombre) +
                        QStringLiteral("\">"));
    linea_lx(b, 15, QStringLiteral("<SourceData>"));
    linea_lx(b, 21, QStringLiteral("<Breaklines>"));
    const auto punto_ok = [&](int32_t v) { return v >= 1 && v <= w.NPuntos; };
    for (int32_t i = 1; i <= w.NPol && i <= w.Poli_Datos.Limite_Superior(); ++i) {
        const Poli_Datos& p = w.Poli_Datos[i];
        const int32_t c = p.Capa;
        if (c < 0 || c > w.NCapas || c > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[c].Activa != -1) continue;
        if (p.NVertices < 1 || p.Vertices.Limite_Superior() < 1 || !punto_ok(p.Vertices[1]) || w.PtoZ[p.Vertices[1]] == 0) continue;
        linea_lx(b, 23, QStringLiteral("<Breakline brkType=\"standard\" desc=\"Pol N") + QString::number(i) + QStringLiteral("\">"));
        linea_lx(b, 28, QStringLiteral("<PntList3D>"));
        for (int32_t j = 1; j <= p.NVertices && j <= p.Vertices.Limite_Superior(); ++j) {
            const int32_t v = p.Vertices[j];
            if (!punto_ok(v)) continue;
            linea_lx(b, 30, n3_lx(w.PtoY[v]) + u' ' + n3_lx(w.PtoX[v]) + u' ' + n3_lx(w.PtoZ[v]));
        }
        linea_lx(b, 28, QStringLiteral("</PntList3D>"));
        linea_lx(b, 23, QStringLiteral("</Breakline>"));
    }
    linea_lx(b, 21, QStringLiteral("</Breaklines>"));
    linea_lx(b, 15, QStringLiteral("</SourceData>"));
    linea_lx(b, 15, QStringLiteral("<Definition surfType=\"TIN\">"));
    linea_lx(b, 19, QStringLiteral("<Pnts>"));
    const std::vector<bool> fuera = puntos_de_ejes_lx(w);
    for (int32_t i = 1; i <= w.NPuntos; ++i)
        if (!fuera[size_t(i)])
            linea_lx(b, 23, QStringLiteral("<P id=\"") + QString::number(i) + QStringLiteral("\">") + n3_lx(w.PtoY[i]) + u' ' + n3_lx(w.PtoX[i]) +
                         u' ' + n3_lx(w.PtoZ[i]) + QStringLiteral("</P>"));
    linea_lx(b, 20, QStringLiteral("</Pnts>"));
    if (Hay_Triangulos(w)) {
        linea_lx(b, 20, QStringLiteral("<Faces>"));
        for (int32_t t = 0; t <= w.NTri && t <= w.Tri1.Limite_Superior(); ++t)
            linea_lx(b, 16, QStringLiteral("<F>") + QString::number(w.Tri1[t]) + u' ' + QString::number(w.Tri2[t]) + u' ' +
                             QString::number(w.Tri3[t]) + QStringLiteral("</F>"));
        linea_lx(b, 20, QStringLiteral("</Faces>"));
    }
    linea_lx(b, 16, QStringLiteral("</Definition>"));
    linea_lx(b, 12, QStringLiteral("</Surface>"));
    linea_lx(b, 4, QStringLiteral("</Surfaces>"));
    linea_lx(b, 0, QStringLiteral("</LandXML>"));
    return b;
}

} // namespace qlm
