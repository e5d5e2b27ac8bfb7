#include "commands/puntos_texto_importa.h"

#include "work/constructores.h"
#include "work/deshacer.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "core/puntos_arreglos.h"
#include "exchange/puntos_ascii.h"
#include "model/arbol_trabajo.h"
#include "model/autocroquis.h"
#include "model/capas_actualiza.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/proceso.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

namespace qlm {

namespace {

const QString kTitulo = QStringLiteral("Leer puntos ASCII:");

// What the reader answers: the count after reading, whether the points stay in the active
// drawing, the file read; cancelled when the user gave up or nothing could be read.
struct Respuesta_Lector {
    bool leido = false;
    int32_t n = 0;
    int16_t anade = 0;
    QString fichero;
};

// How to read the file: asked in the reader's dialog (remembered between runs), or recognised
// when the file came with its name. False when cancelled.
bool pide_formato(Formato_Puntos_Texto& f, int16_t& anade, bool preguntar) {
    const QString q = QStringLiteral("Quiloma"), s = QStringLiteral("ASCII Leer");
    if (!preguntar) return true;
    static const char16_t seps[] = {0, u' ', u',', u';', u'\t'};
    Dialogo_Propiedades d;
    d.Titulo(kTitulo);
    const int c_sep = d.Anade_Campo(campo::Lista, QStringLiteral("Separador"));
    for (const char* t : {"Reconocer", "Espacios", "Comas (,)", "Punto y coma (;)", "Tabuladores (Tab)"})
        d.Anade_Elemento(c_sep, QString::fromUtf8(t));
    const int c_col = d.Anade_Campo(campo::Lista, QStringLiteral("Columnas"));
    for (const char* c : Columnas_Ofrecidas()) {
        QString t;
        for (const char l : std::string_view(c)) {
            if (!t.isEmpty()) t += u' ';
            t += l == 'N' ? QStringLiteral("Nº") : l == 'C' ? QStringLiteral("Código") : QString(QChar(l));
        }
        d.Anade_Elemento(c_col, t.isEmpty() ? QStringLiteral("Reconocer") : t);
    }
    const int c_coma = d.Anade_Campo(campo::Casilla, QStringLiteral("Coma decimal"), Ajuste_Lee(q, s, QStringLiteral("Coma"), 1));
    const int c_anade = d.Anade_Campo(campo::Casilla, QStringLiteral("Añadir al dibujo activo"),
                                      W.NPuntos > 0 ? Ajuste_Lee(q, s, QStringLiteral("Anade"), 0) : QStringLiteral("0"));
    const int n_cols = int(Columnas_Ofrecidas().size());
    d.Selecciona(c_sep, std::clamp(Ajuste_Lee(q, s, QStringLiteral("Separador"), 1).toInt(), 1, 5));
    d.Selecciona(c_col, std::clamp(Ajuste_Lee(q, s, QStringLiteral("Columnas"), 1).toInt(), 1, n_cols));
    d.Mostrar();
    if (!d.Aceptado()) return false;
    const int is = std::clamp(d.Lee(c_sep).toInt(), 1, 5), ic = std::clamp(d.Lee(c_col).toInt(), 1, n_cols);
    f.Separador = seps[is - 1];
    f.Columnas = QString::fromLatin1(Columnas_Ofrecidas()[size_t(ic - 1)]);
    f.Coma_Decimal = d.Lee(c_coma) == u"1";
    anade = d.Lee(c_anade) == u"1" ? -1 : 0;
    Ajuste_Guarda(q, s, QStringLiteral("Separador"), is);
    Ajuste_Guarda(q, s, QStringLiteral("Columnas"), ic);
    Ajuste_Guarda(q, s, QStringLiteral("Coma"), f.Coma_Decimal ? 1 : 0);
    Ajuste_Guarda(q, s, QStringLiteral("Anade"), anade ? 1 : 0);
    return true;
}

// The bar and the pause point of an import: `parte` of 100 of the whole import (the read takes
// the bar to kLeido, the points going into the work the rest); `ya` yields whatever the time
// since the last yield. False when Esc was pressed and the user chose to give the import up.
constexpr int32_t kLeido = 90;
bool avance(int32_t parte, bool ya = false) {
    Barra_Progreso_Valor(parte);
    if (ya) Cede_Ya();
    else Cede_si_Entrada();
    const bool sigue = Proceso_Pausa(kTitulo, parte, 100, -1) != -1;
    Ventana().Etiqueta_XYZ_Pon(1, QString::number(parte) + QStringLiteral(" %"));
    return sigue;
}

// The text point reader: chooses the file when none is given, asks how to read it, reads it
// (only the points inside `poligono` when given) and puts the points into the working arrays:
// after the points there when they stay in the active drawing, from point 1 otherwise. Nothing
// changes when the user cancels or the file holds no point.
Respuesta_Lector lector_ascii(QString fichero, const Poligono_Recorte* poligono) {
    Respuesta_Lector r;
    const bool preguntar = fichero.isEmpty();
    if (preguntar) {
        Fichero_Elige(fichero, QStringLiteral("ASCII"), QStringLiteral("Leer Puntos ASCII:"),
                      QStringLiteral(" Txt|*.txt| Pun [*.pun]|*.pun| Csv [*.csv]|*.csv|Todos los Archivos [*.*]|*.*"));
        if (fichero.isEmpty()) return r;
    }
    Formato_Puntos_Texto formato;
    if (!pide_formato(formato, r.anade, preguntar)) return r;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("No se puede abrir el fichero ") + fichero + QStringLiteral(": ") + f.errorString(),
               msg::Exclamacion, kTitulo);
        return r;
    }
    // A long list shows its progress as the other long commands do. The bracket yields at once,
    // so the reader's dialog is gone from the screen before the read starts, and it holds the
    // window until the points are in; Esc, while the file is read or while its points go in,
    // asks whether to give the import up, which leaves the work as it was.
    std::optional<Proceso_En_Curso> proceso(std::in_place, QStringLiteral("Leyendo puntos ASCII"));
    // The file mapped where it can be (its pages come in as the read goes), read whole otherwise.
    const uchar* mapa = f.size() > 0 ? f.map(0, f.size()) : nullptr;
    const QByteArray bytes = mapa ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapa), qsizetype(f.size())) : f.readAll();
    Ventana().Progreso_Rango(0, 100);
    Barra_Progreso_Valor(0);
    Lectura_Puntos l = Puntos_Texto_Lee(bytes, formato, poligono, [](int64_t hecho, int64_t total) {
        return avance(total > 0 ? int32_t(hecho * kLeido / total) : kLeido);
    });
    if (l.Abortada) return r;
    if (l.Puntos.empty()) {
        proceso.reset();
        MsgBox(QStringLiteral("El fichero ") + fichero + QStringLiteral(" no tiene puntos que leer."), msg::Exclamacion,
               kTitulo);
        return r;
    }
    Trabajo& w = W;
    const int32_t base = r.anade ? w.NPuntos : 0;
    const int64_t total = int64_t(base) + int64_t(l.Puntos.size());
    if (total > 100'000'000) {
        proceso.reset();
        MsgBox(QStringLiteral("El fichero ") + fichero + QStringLiteral(" tiene demasiados puntos."), msg::Exclamacion, kTitulo);
        return r;
    }
    const int32_t n = int32_t(total);
    // The points of the work as they were, to be put back when the user gives the import up
    // while its points go in.
    Conjunto_Puntos previos;
    Puntos_Arreglos_Copia(w, previos);
    Puntos_Arreglos_Redim_Preserve(w, n);
    const int16_t capa = int16_t(std::clamp<int32_t>(w.CapaActual, 1, std::max<int32_t>(w.NCapas, 1)));
    const size_t leidos = l.Puntos.size();
    for (size_t k = 0; k < leidos; ++k) {
        Punto_Texto& p = l.Puntos[k];
        const int32_t i = base + int32_t(k) + 1;
        w.PtoNum[i] = p.Nombre.isEmpty() ? QString::number(i) : std::move(p.Nombre);
        w.PtoX[i] = p.X, w.PtoY[i] = p.Y, w.PtoZ[i] = p.Z;
        w.PtoCod[i] = std::move(p.Codigo);
        w.PtoTxt[i] = QString();
        w.PtoCapa[i] = capa;
        // At the last point too, yielding at once: an Esc that came in meanwhile is answered
        // before the points become a drawing.
        const bool ultimo = k + 1 == leidos;
        if (((k & 65535) == 65535 || ultimo) &&
            !avance(kLeido + int32_t(int64_t(k + 1) * (100 - kLeido) / int64_t(leidos)), ultimo)) {
            Puntos_Arreglos_Copia(previos, w);
            return r;
        }
    }
    proceso.reset();
    if (l.Lineas_Saltadas > 0)
        MsgBox(QStringLiteral("Se han leído") + Texto_Millares(double(l.Puntos.size())) +
                   QStringLiteral(" puntos; no se han podido leer") + Texto_Millares(double(l.Lineas_Saltadas)) +
                   QStringLiteral(" líneas del fichero ") + fichero + u'.',
               msg::Informacion, kTitulo);
    r.leido = true;
    r.n = n;
    r.fichero = fichero;
    return r;
}

// The leading number of a code, read with a point as decimal separator (0 when none).
double valor_codigo(const QString& codigo) { return Val_Punto(codigo); }

// Points into a drawing of their own: a new plan drawing when the active one had points (the
// active one given back as it was), else the active one renamed; then built as a points drawing.
void dibujo_propio(const Respuesta_Lector& r, int32_t puntos_antes, const Dibujo& copia, int32_t activo) {
    const QString nombre = QFileInfo(r.fichero).fileName();
    W.NPuntos = r.n;
    if (puntos_antes != 0) {
        M_Anade_planta(nombre, -1);
        if (activo >= 1 && activo <= Doc.NDibujos) Doc.Dibujos[activo] = copia;
        // The new drawing holds the file's points only: the texts of the drawing it was copied
        // from stay there.
        W.NTex = 0;
        W.Texto_Datos.Redim(0);
    } else if (!r.fichero.isEmpty()) {
        Doc.Dibujos[Doc.Dibujo_Actual].Nombre = nombre;
    }
    Haz_dibujo(r.n);
}

// The texts a points drawing keeps stay on their own layers, which follow "Puntos" in their
// order; a text on a layer that is not there, or on one named "Puntos", goes onto "Puntos".
void textos_en_sus_capas(const Arreglo<qlm::Capa_Datos>& capas, int32_t ncapas) {
    Trabajo& w = W;
    const int32_t ntex = std::min(w.NTex, w.Texto_Datos.Limite_Superior());
    const auto existe = [&](int32_t c) { return c >= 1 && c <= ncapas; };
    std::vector<bool> usada(size_t(std::max(ncapas, 0)) + 1, false);
    for (int32_t t = 1; t <= ntex; ++t)
        if (existe(w.Texto_Datos[t].Capa)) usada[size_t(w.Texto_Datos[t].Capa)] = true;
    // The index each old layer takes: 1 ("Puntos") unless a text keeps it.
    std::vector<int16_t> nueva(usada.size(), 1);
    for (int32_t c = 1; c <= ncapas; ++c) {
        const Capa_Datos& k = capas.Datos()[size_t(c)];
        if (!usada[size_t(c)] || k.Nombre == w.Capa_Datos[1].Nombre) continue;
        w.NCapas += 1;
        w.Capa_Datos.Redim_Preserve(w.NCapas);
        w.Capa_Datos[w.NCapas] = k;
        nueva[size_t(c)] = int16_t(w.NCapas);
    }
    for (int32_t t = 1; t <= ntex; ++t) {
        int16_t& c = w.Texto_Datos[t].Capa;
        c = existe(c) ? nueva[size_t(c)] : int16_t(1);
    }
}

} // namespace

void Haz_dibujo(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Haz_dibujo"), [&] {
        if (n <= 0) return;
        Trabajo& w = W;
        w.NPuntos = n;
        w.PtoCapa.Redim(n);
        for (int32_t i = 1; i <= n; ++i) w.PtoCapa[i] = 1;
        const Arreglo<qlm::Capa_Datos> capas = w.Capa_Datos;
        const int32_t ncapas = std::min(w.NCapas, capas.Limite_Superior());
        w.NCapas = 0;
        w.Capa_Datos.Redim(0);
        Capa_Anade(QStringLiteral("Puntos"), -1, RGB(255, 255, 0), 0);
        w.CapaActual = 1;
        textos_en_sus_capas(capas, ncapas);
        w.NTri = 0;
        w.NPol = 0;
        Deshacer(-1);
        Borra_Curvado();
        Borra_MDT();
        w.Ver_Flags.Puntos_Ver() = 1;
        MaximosyMinimos(0);
        CAPAS_ACTUALIZA(0);
        Zoom_dibuja(2, 0);
        Dibuja(0, 0);
    });
}

void Ascii_Importa(int16_t, const QString& ruta) {
    Guarda_Procedimiento(QStringLiteral("Leer_Ascii en "), [&] {
        const int32_t antes = W.NPuntos;
        Quiloma_Haz();
        const Dibujo copia = Doc.Dibujos[Doc.Dibujo_Actual];
        const int32_t activo = Doc.Dibujo_Actual;
        const Respuesta_Lector r = lector_ascii(ruta, nullptr);
        if (!r.leido) return;
        Trabajo& w = W;
        if (r.anade) {
            if (r.n > 1) {
                w.NPuntos = r.n;
                const bool numericos = valor_codigo(w.PtoCod[1]) > 0 && valor_codigo(w.PtoCod[2]) > 0;
                w.Ver_Flags.Puntos_Color_Modo() = numericos ? 3 : 4;
                w.Ver_Flags.Puntos_Ver() = 1;
                Visibles_Activa();
                // The fit scales to the extents as they stand: take those of the points read.
                MaximosyMinimos(0);
                Zoom_dibuja(2, 0);
            }
        } else {
            dibujo_propio(r, antes, copia, activo);
        }
        Arbol_de_Trabajo();
    });
}

void Leer_Ascii(int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("Leer_Ascii "), [&] {
        Trabajo& w = W;
        if (pol < 1 || pol > w.NPol) return;
        const int32_t antes = w.NPuntos;
        Quiloma_Haz();
        const Dibujo copia = Doc.Dibujos[Doc.Dibujo_Actual];
        const int32_t activo = Doc.Dibujo_Actual;
        const Poligono_Recorte poligono = Poligono_De_Polilinea(w, pol);
        const int32_t capas_antes = w.NCapas;
        Capa_Propiedad_Pon(QStringLiteral("Puntos_ASCII"), RGB(255, 255, 255), 0, -1, 0);
        const bool capa_nueva = w.NCapas > capas_antes;
        const auto quita_capa = [&] {
            if (capa_nueva && w.NCapas > capas_antes) {
                w.NCapas = capas_antes;
                w.Capa_Datos.Redim_Preserve(capas_antes);
                w.CapaActual = int16_t(std::clamp<int32_t>(w.CapaActual, 1, std::max(capas_antes, 1)));
            }
        };
        const Respuesta_Lector r = lector_ascii(QString(), &poligono);
        if (!r.leido) {
            quita_capa();
            return;
        }
        if (r.anade) {
            if (r.n < 2) {
                quita_capa();
            } else {
                w.NPuntos = r.n;
                const QString ultimo = w.PtoCod[r.n], penultimo = w.PtoCod[r.n - 1];
                const bool colores = ultimo.startsWith(u'C') && valor_codigo(penultimo.mid(1)) > 0;
                w.Ver_Flags.Puntos_Color_Modo() = colores ? 3 : 4;
                w.Ver_Flags.Puntos_Ver() = 1;
                w.Ver_Flags.Rotulo_Pixeles() = 1;
                Visibles_Activa();
            }
        } else {
            if (antes == 0) quita_capa();
            dibujo_propio(r, antes, copia, activo);
        }
        Arbol_de_Trabajo();
    });
}

void Ascii_Lee_y_Autocroquis() {
    Ascii_Importa(1, QString());
    if (W.NPuntos > 0) Autocroquis();
}

} // namespace qlm
