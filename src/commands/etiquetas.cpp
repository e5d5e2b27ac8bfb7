/*
 * Turns step codes and command numbers into the prompts and icons shown while a command runs.
 * Etiqueta_Ico is the main path: it looks up the command, finds its icon, translates the codes of
 * the first and second click and leaves the results in Inter, from which the window is refreshed.
 * Icon lookups go through a cache tied to the time of the icon folder. Functions that change Inter
 * end by asking the window to refresh, so their fields must be set before that call.
 */
#include "commands/etiquetas.h"

#include "commands/comandos_tabla.h"
#include "view/interaccion.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/ventana.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <filesystem>
#include <utility>

namespace qlm {

namespace {

using Par = std::pair<const char*, const char*>;

// Step codes of the first click, in the order they are compared.
const Par primeros[] = {
    {"SCT", "Señala polilínea como Sección Tipo..."},
    {"LNG", "Señala polilínea como Rasante..."},
    {"PA", "Señala polilínea de contorno..."},
    {"1GI", "Señala el punto base del giro..."},
    {"1GF", "Señala en la foto por dónde girar..."},
    {"1XF", "Señala en la foto por dónde escalar en X..."},
    {"1YF", "Señala en la foto por dónde escalar en Y..."},
    {"1GEF", "Señala en la foto la primera referencia..."},
    {"1G0F", "Señala en la foto de nuevo la primera referencia..."},
    {"1DF", "Señala en la foto por donde desplazar..."},
    {"Sel", "Selecciona Entidades y pulsa ratón derecho para terminar."},
    {"1B", "Selecciona Entidades a borrar..."},
    {"1BQ", "Selecciona un bloque..."},
    {"1BP", "Indica el nuevo punto base del bloque..."},
    {"1C", "Señala un punto existente..."},
    {"1P", "Indica un punto..."},
    {"1S", "Indica un punto..."},
    {"1", "Indica el primer punto..."},
    {"1F", "Señala el primer punto en la foto.."},
    {"P1", "Señala una polilínea..."},
    {"S1", "Señala un segmento de polilínea..."},
    {"V1", "Señala un vertice de una polilínea..."},
    {"T1", "Señala un texto..."},
    {"T2", "Señala su texto (Cota)..."},
    {"1T", "Señala un triángulo..."},
    {"C1", "Señala una curva de nivel..."},
    {"PT", "Señala el terreno..."},
    {"Pk", "Señala el eje en planta..."},
    {"M1", "Señala una arista del MDT..."},
    {"MT1", "Señala un vértice del MDT..."},
    {"1R", "Señala una recta..."},
    {"1SE", "Señala un segmento de polilínea..."},
};

// Step codes of the second click.
const Par segundos[] = {
    {"PB", "Señala polilínea a alargar..."},
    {"2GF", "Señala en la foto desde dónde girar..."},
    {"2XF", "Señala en la foto desde dónde escalar en X..."},
    {"2YF", "Señala en la foto desde dónde escalar en Y..."},
    {"2GEF", "Señala en la foto la segunda referencia..."},
    {"2DF", "Señala en el punto a donde desplazar..."},
    {"2GI", "Indica el comienzo del giro..."},
    {"2", "Indica el segundo punto..."},
    {"2F", "Señala su nueva posición..."},
    {"2N", "Señala su nueva posición..."},
    {"2S", "Indica el siguiente punto..."},
    {"PR", "Señala la rasante..."},
    {"MT2", "Señala otro vértice del MDT..."},
    {"2R", "Señala otra recta..."},
    {"PP", "Indica por donde quieres la paralela..."},
    {"2SE", "Señala otro segmento de polilínea..."},
};

// Compares the whole code with case: "Sel" is found and "SEL" is not. An unknown code gives a null
// string, which callers test with isNull to tell it from a translated one.
template <size_t N>
QString busca(const Par (&tabla)[N], const QString& codigo) {
    for (const auto& [c, t] : tabla)
        if (codigo == QLatin1String(c)) return QString::fromUtf8(t);
    return QString();
}

// The icon files of the commands as last looked up, with the time of the folder they were looked
// up in: a start of a command looks at the folder once instead of at each file it might hold, and
// a file added, removed or renamed there since changes that time and is looked up again.
struct Iconos_Vistos {
    // Folder the stored paths belong to; a different program folder empties the cache.
    QString carpeta;
    std::filesystem::file_time_type hora{};
    // Path by command number. An empty path is stored too, so a missing icon is not searched for
    // again.
    QHash<int32_t, QString> rutas;
};

// The cache is a static without a lock, so calls have to come from one thread.
QString icono_de(int32_t numero) {
    static Iconos_Vistos vistos;
    const QString carpeta = Carpeta_Programa() + QStringLiteral("/Gif");
    std::error_code ec;
    auto hora = std::filesystem::last_write_time(std::filesystem::path(QFile::encodeName(carpeta).toStdString()), ec);
    // When the folder time cannot be read, a fixed value takes its place. It stays equal between
    // calls, so the cache is kept until the folder can be read and its real time differs.
    if (ec) hora = std::filesystem::file_time_type::min();
    if (carpeta != vistos.carpeta || hora != vistos.hora) vistos = Iconos_Vistos{carpeta, hora, {}};
    const auto it = vistos.rutas.constFind(numero);
    if (it != vistos.rutas.cend()) return *it;
    // For command 1411 this tries 1411.gif, then 1411p.gif, then 1000.gif. Comando_Gif returns the
    // last one without looking for it, so the outer call checks that it exists.
    const QString ruta = Fichero_Existe_Sin_Caso(Comando_Gif(QString::number(numero), -1));
    vistos.rutas.insert(numero, ruta);
    return ruta;
}

} // namespace

// Returns the path as it is on disk, or an empty string. An exact match avoids listing the folder.
// Case is ignored in the file name alone, so the folder part must be right, and hidden files are
// not accepted by either way.
QString Fichero_Existe_Sin_Caso(const QString& ruta) {
    QFileInfo fi(ruta);
    if (fi.isFile() && !fi.isHidden()) return ruta;
    QDir dir = fi.dir();
    if (!dir.exists()) return QString();
    const QStringList nombres = dir.entryList(QDir::Files);
    for (const QString& n : nombres)
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return QString();
}

QString Paso_Primero_Texto(const QString& codigo) { return busca(primeros, codigo); }
QString Paso_Segundo_Texto(const QString& codigo) { return busca(segundos, codigo); }

// Chooses between the plain icon and the one ending in "p": -1 prefers the plain one, another
// value the "p" one, and the other serves as a substitute. When neither exists, the path of the
// general icon is returned unchecked.
QString Comando_Gif(const QString& codigo, int16_t preferencia) {
    const QString gif = Carpeta_Programa() + QStringLiteral("/Gif/");
    const QString a = Fichero_Existe_Sin_Caso(gif + codigo + QStringLiteral(".gif"));
    const QString b = Fichero_Existe_Sin_Caso(gif + codigo + QStringLiteral("p.gif"));
    if (preferencia == -1) {
        if (!a.isEmpty()) return a;
        if (!b.isEmpty()) return b;
        return gif + QStringLiteral("1000.gif");
    }
    if (!b.isEmpty()) return b;
    if (!a.isEmpty()) return a;
    return gif + QStringLiteral("1000p.gif");
}

void Comando_Enciende(const QString& texto, int16_t /*primer_punto*/) {
    Inter.Sts_Visible = true;
    Inter.Vista_Previa_Teclas = false;
    Inter.Sts_Etiqueta = texto;
    Ventana().Interaccion_Refresca();
}

// Sets the tool and its icon together, so that the refresh does not show the new tool with the old
// icon.
void Herramienta_Inicia(const QString& codigo) {
    Inter.Herramienta = codigo;
    Inter.Herramienta_Icono = icono_de(Codigo_Numero(codigo));
    Ventana().Interaccion_Refresca();
}

// Both codes are passed by reference, and paso1 is also the output: with "1" and "2" the first
// prompt goes to Informa_Texto and paso1 comes back as "Indica el segundo punto...". paso2 is not
// changed.
void Etiqueta_Ico(int32_t numero, QString& paso1, QString& paso2) {
    Guarda_Procedimiento(QStringLiteral("Etiqueta_Ico"), [&] {
        const Comando_Ficha* f = Comando_Busca(numero);
        if (f) Inter.Informa_Texto = f->Titulo.trimmed() + QStringLiteral("    ");
        // A missing icon file leaves the picture empty; the prompts are shown all the same.
        Inter.Icono_Ruta = icono_de(numero);
        // For these two orders the title and icon are updated, but the prompts and both arguments
        // stay as they were.
        if (Inter.Orden_Actual == u"Pto_4" || Inter.Orden_Actual == u"Pto_5_6") {
            Ventana().Interaccion_Refresca();
            return;
        }
        if (const QString t = Paso_Primero_Texto(paso1); !t.isNull()) {
            // Worked out before paso1 is overwritten by its prompt, since the test needs the code.
            const bool caja = paso1 == u"1S" || paso1 == u"1";
            paso1 = t;
            if (caja) Comando_Enciende(t, -1);
        }
        // Replaces the command title set above. A paso1 that is no known code is shown as it
        // stands, so callers can pass ready text.
        if (!paso1.isEmpty()) Inter.Informa_Texto = paso1.trimmed() + QStringLiteral("     ");
        if (const QString t = Paso_Segundo_Texto(paso2); !t.isNull()) paso1 = t;
        // Depends on paso1 already holding the second prompt. With an empty paso2, paso1 still has
        // the first one, so the general text is used instead.
        Inter.Texto_Segundo_Punto = paso2.isEmpty() ? QStringLiteral("Indica el segundo punto...") : paso1;
        // An unknown command shows no picture, even though the lookup may have given the general
        // icon.
        if (!f) Inter.Icono_Ruta.clear();
        Ventana().Interaccion_Refresca();
    });
}

} // namespace qlm
