/*
 * Handles sheet formats, which are stored as block drawings whose name begins with "*". Paper and
 * scale tables feed both the size calculation and the recommended scale, which is measured on the
 * drawing currently unpacked in W. The dialog returns the user's choice in a Formato_Elegido and
 * remembers it in the settings; inserting reads the paper's drawing from the "Formatos DIM"
 * library and appends it to Doc. Functions that work on another drawing pack the active one, move
 * Doc.Dibujo_Actual, unpack, edit and pack again, then return to the original drawing.
 */
#include "model/formatos.h"

#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "model/cajetin.h"
#include "model/bloques_insertar.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/extremos.h"

#include <cmath>

namespace qlm {

namespace {
// Must stay in ascending order, because Formato_Papel_Elige searches it as consecutive intervals.
// The "escala F" setting stores a 1-based position here (12 is 1/200), so inserting a value would
// shift the meaning of saved settings.
constexpr double Denominadores[31] = {1,    5,    10,   15,    20,    25,    30,    40,    50,    100,   150,
                                      200,  250,  300,  400,   500,   1000,  1500,  2000,  2500,  3000,  4000,
                                      5000, 10000, 15000, 20000, 25000, 30000, 40000, 50000, 100000};

int ajuste_entero(const QString& clave, int defecto) {
    const double v = Val_Punto(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Bloques"), clave, defecto));
    // Limiting the size before rounding keeps the result inside int; text that yields an infinite,
    // undefined or huge number falls back to the default.
    return std::isfinite(v) && std::abs(v) < 1e6 ? int(std::lround(v)) : defecto;
}
} // namespace

const QStringList& Formato_Escalas() {
    static const QStringList escalas = [] {
        QStringList l;
        for (double d : Denominadores) l << QStringLiteral("1/") + QString::number(d, 'f', 0);
        return l;
    }();
    return escalas;
}

namespace {
// A paper's usable width and height and its left and bottom margins, in millimetres; nullptr for
// a paper outside the table.
struct Papel_Util {
    const char* nombre;
    double ancho, alto, izq, inf;
};
const Papel_Util* papel_util(const QString& papel) {
    // Static storage keeps the returned pointer valid after the call. The name must match exactly,
    // including case.
    static constexpr Papel_Util papeles[5] = {{"A4", 267, 166, 20, 34},
                                              {"A3", 390, 265, 20, 22},
                                              {"A2", 564, 382, 20, 27},
                                              {"A1", 811, 549, 20, 35},
                                              {"A0", 1159, 785, 20, 45}};
    for (const Papel_Util& p : papeles)
        if (papel == QLatin1String(p.nombre)) return &p;
    return nullptr;
}
} // namespace

double Formato_Papel_Ancho(const QString& papel) {
    const Papel_Util* p = papel_util(papel);
    return p ? p->ancho : 0;
}

QString Formato_Papel_De(QSizeF mm) {
    static constexpr struct {
        const char* nombre;
        double largo, corto;
    } papeles[] = {{"A4", 297, 210}, {"A3", 420, 297}, {"A2", 594, 420}, {"A1", 841, 594}, {"A0", 1189, 841}};
    // Sorting the sides makes orientation irrelevant: 209 x 298 and 298 x 209 both give A4, as
    // each side may be off by up to 3 mm.
    const double a = std::max(mm.width(), mm.height()), b = std::min(mm.width(), mm.height());
    for (const auto& p : papeles)
        if (std::fabs(a - p.largo) <= 3 && std::fabs(b - p.corto) <= 3) return QString::fromLatin1(p.nombre);
    return QString();
}

void Formato_Papel_Tamano(const QString& papel, const QString& escala, double& ancho, double& alto,
                          double& margen_izq, double& margen_inf) {
    // For an unknown paper the caller's values are kept and still scaled below, so sizes in
    // millimetres can be passed in.
    if (const Papel_Util* p = papel_util(papel)) ancho = p->ancho, alto = p->alto, margen_izq = p->izq, margen_inf = p->inf;
    // `escala` is the bare denominator, and the result is in metres on the ground. A4 at "200"
    // gives f = 0.2: 267 x 166 mm becomes 53.4 x 33.2, with margins 4 and 6.8.
    const double f = Val_Punto(escala) / 1000;
    ancho *= f, alto *= f, margen_izq *= f, margen_inf *= f;
}

void Formato_Papel_Elige(const QString& papel, QString& escala) {
    const Papel_Util* p = papel_util(papel);
    if (!p) return;
    // Refreshes the extents in W.Vista_Estado that are read next, so the answer is for the drawing
    // now in W.
    MaximosyMinimos(-1);
    const auto& v = W.Vista_Estado;
    // Each span against its own side of the frame: a drawing taller than wide measured against the
    // width alone got a scale at which it ran past the frame's top.
    const double r = std::max(1.1 * (v.XMax - v.XMin) / (p->ancho / 1000), 1.1 * (v.YMax - v.YMin) / (p->alto / 1000));
    // r is the smallest denominator that fits, with a tenth to spare. A drawing 50 m wide and 20 m
    // high on A4 gives 206 by width and 132.5 by height, so r is 206 and 250 is chosen. A negative
    // r, or one above 100000, matches no interval and leaves `escala` as it came.
    double previo = 0;
    for (double d : Denominadores) {
        if (r >= previo && r <= d) {
            escala = QString::number(d, 'f', 0);
            return;
        }
        previo = d;
    }
}

QString Bloque_Nombre_Formato(const QString& prefijo, const QString& papel, const QString& escala, int32_t& contador) {
    // Names are compared with the block drawings alone, so a drawing of another kind may share
    // one.
    auto ocupado = [](const QString& nombre) {
        for (int32_t d = 1; d <= Doc.NDibujos; ++d)
            if (Doc.Dibujos[d].Tipo == tipos::Bloque && Doc.Dibujos[d].Nombre == nombre) return true;
        return false;
    };
    QString nombre;
    do {
        // Raised before the first try, and by reference, so the next call goes on from there. With
        // prefix "PLANTA", paper "A3", scale "500" and counter 0 the name is "*PLANTA_A3_E500_1",
        // or "..._2" if that is taken. The asterisk is what es_formato looks for.
        ++contador;
        nombre = u'*' + prefijo + u'_' + papel + QStringLiteral("_E") + escala + u'_' + QString::number(contador);
    } while (ocupado(nombre));
    return nombre;
}

Formato_Elegido Propiedades_Bloque_Formato(int32_t n, const Arreglo<QString>& formatos) {
    Formato_Elegido r;
    Guarda_Procedimiento(QStringLiteral("Propiedades_Bloque_Formato"), [&] {
        const int32_t a = Doc.Dibujo_Actual;
        // An active index outside the drawings gives an empty type, which passes as not being a
        // block.
        const QString tipo = a >= 1 && a <= Doc.NDibujos ? Doc.Dibujos[a].Tipo : QString();
        if (tipo == tipos::Bloque) {
            MsgBox(QStringLiteral("No puedes insertar un bloque dentro de otro"), msg::Exclamacion,
                   QStringLiteral("Propiedades Bloque"));
            return;
        }
        const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Bloques");
        int usado = ajuste_entero(QStringLiteral("usado F"), 3);
        // The two limits apply in turn: a stored 7 becomes 4, and with a library of 3 formats that
        // 4 then becomes 1.
        if (usado > 5) usado = 4;
        // A library with fewer formats than the one remembered offers its first.
        if (usado > n || usado < 1) usado = 1;
        const int escala = ajuste_entero(QStringLiteral("escala F"), 12);
        const double giro = Val_Punto(Ajuste_Lee(g, s, QStringLiteral("giro F"), 0));

        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Insertar Bloque Predefinido:"));
        const int c_formato = f.Anade_Campo(campo::Lista, QStringLiteral("Formato "));
        for (int32_t i = 1; i <= n; ++i) f.Anade_Elemento(c_formato, formatos[i]);
        f.Selecciona(c_formato, usado);
        const int c_escala = f.Anade_Campo(campo::Lista, QStringLiteral("Escala "));
        for (const QString& e : Formato_Escalas()) f.Anade_Elemento(c_escala, e);
        f.Selecciona(c_escala, escala);
        const int c_giro = f.Anade_Campo(campo::Numero, QStringLiteral("Girar"), Formato_Num(giro, 2));
        const int c_prefijo = f.Anade_Campo(campo::Texto, QStringLiteral("Nombre (Prefijo)"), tipo);
        // Zero marks a box that was not added to the dialog. The reading code below then skips it,
        // so its result keeps the default and its saved setting is not overwritten.
        int c_cuadricula = 0, c_norte = 0;
        if (tipo != tipos::Planos) {
            f.Anade_Campo(campo::Rotulo, QStringLiteral("Complementos"));
            // The key's spelling must match the one used when saving, or the remembered choice
            // would no longer be found.
            c_cuadricula = f.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar Cuadrícula"),
                                         Ajuste_Lee(g, s, QStringLiteral("Cuadriula F"), QStringLiteral("False")));
            if (tipo == tipos::Planta)
                c_norte = f.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar Norte"),
                                        Ajuste_Lee(g, s, QStringLiteral("Norte F"), QStringLiteral("True")));
        }
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Escala recomendada"));
        // These rows are advice and are not read back. The scale stays blank when the paper is not
        // in the table or no listed denominator fits.
        for (int32_t i = 1; i <= n; ++i) {
            QString recomendada;
            Formato_Papel_Elige(formatos[i], recomendada);
            f.Anade_Campo(campo::Texto, QStringLiteral("Formato ") + formatos[i], QStringLiteral("1 / ") + recomendada);
        }
        f.Mostrar();
        // On cancel the result stays as constructed and no setting is saved.
        if (!f.Aceptado()) return;
        const int k = int(Val_Punto(f.Lee(c_formato)));
        const int e = int(Val_Punto(f.Lee(c_escala)));
        // Both lists answer with 1-based positions, checked here before they index `formatos` and
        // the scale list.
        if (k < 1 || k > n || e < 1 || e > Formato_Escalas().size()) return;
        r.papel = formatos[k];
        // Drops the leading "1/", turning "1/200" into "200", the form that Formato_Papel_Tamano
        // and the block name take.
        r.escala = Formato_Escalas()[e - 1].mid(2);
        r.giro = Val_Punto(f.Lee(c_giro));
        r.prefijo = f.Lee(c_prefijo);
        if (c_cuadricula) {
            r.cuadricula = f.Lee(c_cuadricula) == u"1";
            Ajuste_Guarda(g, s, QStringLiteral("Cuadriula F"), r.cuadricula);
        }
        if (c_norte) {
            r.norte = f.Lee(c_norte) == u"1";
            Ajuste_Guarda(g, s, QStringLiteral("Norte F"), r.norte);
        }
        r.cola = Bloque_Cola(Val_Punto(r.escala) / 1000, r.giro, false, true);
        Ajuste_Guarda(g, s, QStringLiteral("usado F"), k);
        Ajuste_Guarda(g, s, QStringLiteral("escala F"), e);
        Ajuste_Guarda(g, s, QStringLiteral("giro F"), r.giro);
    });
    return r;
}

bool Formato_Biblioteca_Lee(const QString& papel, Dibujo& formato) {
    int32_t n = 0;
    Arreglo<QString> nombres, rutas;
    // The folder is listed twice, first for names and then for paths. The match below pairs them
    // by index, so both lists must come in the same order.
    Fichero_Instalacion_Lee(QStringLiteral("Formatos DIM"), QStringLiteral(".top"), n, nombres, 0);
    Fichero_Instalacion_Lee(QStringLiteral("Formatos DIM"), QStringLiteral(".top"), n, rutas, -1);
    QString ruta;
    for (int32_t i = 1; i <= n && ruta.isEmpty(); ++i)
        if (nombres[i].compare(papel, Qt::CaseInsensitive) == 0) ruta = rutas[i];
    const QString titulo = QStringLiteral("Formatos DIM");
    if (ruta.isEmpty()) {
        MsgBox(QStringLiteral("No encuentro el formato ") + papel + QStringLiteral(" en la carpeta Formatos DIM"),
               msg::Exclamacion, titulo);
        return false;
    }
    const Top_Lectura l = Top_Fichero_Lee(ruta);
    // Ends as the last drawing that is not DATOS1. Zero covers an unreadable file, an old version
    // and a work without such a drawing, so one message serves them all.
    int32_t ultimo = 0;
    if (l.ok && l.version == Top_Version::V600)
        for (int32_t d = 1; d <= l.documento.NDibujos && d <= l.documento.Dibujos.Limite_Superior(); ++d)
            if (l.documento.Dibujos[d].Tipo != tipos::Datos1) ultimo = d;
    if (ultimo == 0) {
        MsgBox(QStringLiteral("El formato ") + ruta + QStringLiteral(" no es un trabajo de Quiloma"), msg::Exclamacion, titulo);
        return false;
    }
    // `formato` is written on success alone; after a false result it holds what the caller passed.
    formato = l.documento.Dibujos[ultimo];
    formato.Tipo = tipos::Bloque;
    return true;
}

bool Plano_Formato_Inserta(const QString& nombre, const QString& papel, const QString& escala) {
    Dibujo f;
    // The library is read before Doc is touched, so a failure leaves the work unchanged.
    if (!Formato_Biblioteca_Lee(papel, f)) return false;
    const int32_t actual = Doc.Dibujo_Actual;
    Quiloma_Haz();
    // The work's hidden data drawing exists before the format comes, so the format is the last.
    Dibujo_DATOS1(QString());
    f.Nombre = nombre;
    Doc.NDibujos = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) + 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujos[Doc.NDibujos] = f;
    // The new format becomes active and is unpacked so that the attribute, layer and extent steps
    // below act on it through W.
    Doc.Dibujo_Actual = Doc.NDibujos;
    int16_t q = -1;
    Quiloma_Lee1(q);
    Formato_Atributos(escala);
    for (int32_t c = 1; c <= W.NCapas && c <= W.Capa_Datos.Limite_Superior(); ++c) {
        const QString k = W.Capa_Datos[c].Nombre.toUpper();
        // Grid and north layers of the format are turned off; names are compared in upper case, so
        // their spelling in the library may vary in case.
        if (k == u"CUADRICULA" || k == u"NORTE") W.Capa_Datos[c].Activa = 0;
    }
    // Comes after the attribute and layer changes and before packing, so the extents stored with
    // the format match its final state.
    Formato_Extension();
    // Packed while the index still names the format. Restoring the index first would write the
    // format over the drawing that was active before.
    Quiloma_Haz1();
    Doc.Dibujo_Actual = actual;
    Quiloma_Lee1(q);
    return true;
}

void Formatos_Extension_Todos() {
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    auto es_formato = [](const Dibujo& d) { return d.Tipo == tipos::Bloque && d.Nombre.startsWith(u'*'); };
    bool hay = false;
    // Looking first spares a work without formats the packing and unpacking below.
    for (int32_t k = 1; k <= n && !hay; ++k) hay = es_formato(Doc.Dibujos.Datos()[size_t(k)]);
    if (!hay) return;
    const int32_t actual = Doc.Dibujo_Actual;
    // Saves the active drawing's working arrays before the loop reuses them for each format.
    Quiloma_Haz1();
    int16_t q = -1;
    for (int32_t k = 1; k <= n; ++k) {
        if (!es_formato(Doc.Dibujos.Datos()[size_t(k)])) continue;
        Doc.Dibujo_Actual = k;
        Quiloma_Lee1(q);
        Formato_Extension();
        Quiloma_Haz1();
    }
    // The last format was packed inside the loop, so the index can move back and the original
    // drawing be unpacked again.
    Doc.Dibujo_Actual = actual;
    Quiloma_Lee1(q);
}

void Formato_Extension() {
    // The block switch is put to 0 while the extents are measured and then restored, so the
    // caller's display setting survives. The drawing must already be unpacked in W, and the caller
    // packs it afterwards to keep the result.
    const int16_t bloques = W.Ver_Bloques;
    W.Ver_Bloques = 0;
    MaximosyMinimos(-1);
    W.Ver_Bloques = bloques;
}

} // namespace qlm
