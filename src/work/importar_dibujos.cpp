/*
 * Asks what to import from another work file, runs the import, and offers a file chooser that
 * remembers its folder. Propiedades_Importar_Quiloma yields a mode letter of the sort
 * Importar_Dibujos takes; importa then asks for the file, has Anade_Quiloma_Sel append the
 * drawings and reloads the active one. The three Propiedades_Importar_TOP choosers differ only in
 * their texts and list items, and elige builds and reads the dialog for them. Fichero_Leer and
 * importa share one setting, so the folder the first starts from is also where the next import
 * begins.
 */
#include "work/importar_dibujos.h"
#include "work/redibujo_servicios.h"
#include "work/arbol_servicios.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "work/anade_quiloma_sel.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_propiedades.h"
#include "work/espera.h"

#include <QFileInfo>

namespace qlm {

namespace {

const QString Programa = QStringLiteral("Quiloma");
// Name of the folder setting. The read in importa and the write in Fichero_Leer must use the same
// one, or the import would not find the folder left for it.
const QString Clave_Carpeta = QStringLiteral("Directorio y Nombre");

// The three-field chooser the import dialogs share; the list answer goes to `posicion`.
void elige(QString& ruta, const QString& titulo, const QString& etiqueta2, int32_t n, const QString& etiqueta3,
           const QStringList& elementos, int32_t& posicion) {
    // Done before the dialog opens, so the caller's path is cut down to its file name even when
    // the user cancels.
    ruta = S_Extrae_Nombre_de_Ruta(ruta);
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    d.Anade_Campo(campo::Texto, QStringLiteral("Fichero "), ruta);
    d.Anade_Campo(campo::Rotulo, etiqueta2, QStringLiteral(" ") + QString::number(n));
    const int lista = d.Anade_Campo(campo::Lista, etiqueta3);
    for (const QString& e : elementos) d.Anade_Elemento(lista, e);
    // The first item starts selected, so accepting at once picks item 1.
    d.Selecciona(lista, 1);
    d.Seccion(-1);
    d.Mostrar();
    // The answer arrives as text and is turned into a number. It is stored only on acceptance, so
    // a caller can tell a cancel by the value it put in posicion beforehand.
    if (d.Aceptado()) posicion = int32_t(Val_Punto(d.Lee(lista)));
}

} // namespace

// The result stays empty on a cancel and also for an answer outside 1 to 3; importa takes an empty
// mode as nothing to do.
QString Propiedades_Importar_Quiloma() {
    QString r;
    Guarda_Procedimiento(QStringLiteral("Propiedades_Importar_Quiloma"), [&] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Importar de Quiloma (Top):"));
        const int lista = d.Anade_Campo(campo::Lista, QStringLiteral("Elige Elemento"));
        // The order and numbers of these items must match the cases below: 1 gives D, 2 gives C
        // and 3 gives T.
        for (const char* e : {"1 - Un Dibujo", "2 - Una Carpeta", "3 - Todo (Dibujos y Docum.)"})
            d.Anade_Elemento(lista, QString::fromUtf8(e));
        d.Selecciona(lista, 1);
        d.Mostrar();
        if (!d.Aceptado()) return;
        switch (int(Val_Punto(d.Lee(lista)))) {
        case 1: r = QStringLiteral("D"); break;
        case 2: r = QStringLiteral("C"); break;
        case 3: r = QStringLiteral("T"); break;
        default: break;
        }
    });
    return r;
}

// The texts are listed as they come, with no number put before them, unlike in
// Propiedades_Importar_TOP. Only the first n are offered, or fewer when the list is shorter.
void Propiedades_Importar_TOP_Dibujo(QString& ruta, int32_t n, const QStringList& textos, int32_t& posicion) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Importar_TOP"), [&] {
        elige(ruta, QStringLiteral("Importar un Dibujo de Quiloma (Top):"), QStringLiteral("Dibujos Existentes"), n,
              QStringLiteral("Selecciona un dibujo"), textos.mid(0, n), posicion);
    });
}

void Propiedades_Importar_TOP_Carpeta(QString& ruta, int32_t n, const std::array<int32_t, 5>& cuentas,
                                      int32_t& posicion) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Importar_TOP_Carpeta"), [&] {
        // The labels pair with cuentas by position, so both must keep the same order. Counts of 4,
        // 1, 0, 12 and 2 give "1 - Plantas = 4" as the first item and "4 - Perfiles = 12" as the
        // fourth; choosing the latter sets posicion to 4.
        const char* rotulos[5] = {"1 - Plantas = ", "2 - Longitud. = ", "3 - Secciones = ", "4 - Perfiles = ",
                                  "5 - Bloquess = "};
        QStringList elementos;
        for (int k = 0; k < 5; ++k) elementos << QString::fromUtf8(rotulos[k]) + QString::number(cuentas[size_t(k)]);
        elige(ruta, QStringLiteral("Importar Carpeta de Quiloma (Top):"), QStringLiteral("Dibujos Existent.- "), n,
              QStringLiteral("Selecciona carpeta"), elementos, posicion);
    });
}

void Propiedades_Importar_TOP(QString& ruta, int32_t n, const QStringList& textos, int32_t& posicion) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Importar_TOP"), [&] {
        QStringList elementos;
        // Item numbers start at 1 while textos starts at 0. If n is 3 and only two texts came, two
        // items are listed, though the dialog still shows 3 as the count.
        for (int32_t i = 1; i <= n && i <= textos.size(); ++i)
            elementos << QString::number(i) + u' ' + textos[i - 1];
        elige(ruta, QStringLiteral("Importar Todo de Quiloma (Top):"), QStringLiteral("Dibujos Existent.- "), n,
              QStringLiteral("Dibujos a importar"), elementos, posicion);
    });
}

namespace {

// The import itself: the file asked for, read, its drawings chosen and appended, then shown.
void importa(const QString& modo) {
    if (modo.isEmpty()) return;
    Peticion_Fichero p;
    p.titulo_programa = Programa;
    p.titulo = modo == QLatin1String("D")   ? QStringLiteral("Importar un Dibujo Quiloma:")
               : modo == QLatin1String("C") ? QStringLiteral("Importar Carpeta de Dibujos Quiloma:")
                                            : QStringLiteral("Importar Dibujos Quiloma:");
    p.filtro = QStringLiteral("Quiloma (*.top)|*.top");
    p.carpeta = Ajuste_Lee_Seccion(QStringLiteral("Quiloma_Carpeta"), Clave_Carpeta, Carpeta_Inicial());
    QString ruta = Dialogo_Fichero(p);
    // Stops on a cancelled dialog and on a name that is not an existing file, before the current
    // work is touched.
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return;
    // The order matters: Quiloma_Haz runs before the append, and Quiloma_Lee1 after it, when the
    // active drawing may be another.
    Quiloma_Haz();
    // The path goes in and the outcome comes back in the same variable: "Ok" means success, so
    // after this call ruta can no longer be used as a path.
    Anade_Quiloma_Sel(ruta, modo, 0);
    int16_t q = 0;
    Quiloma_Lee1(q);
    // The work tree and the picture are refreshed only when drawings were really added.
    if (ruta == QLatin1String("Ok")) {
        Arbol_Servicios().Arbol_de_Trabajo();
        Redibujo_Servicios().Dibuja(0, 0);
    }
}

} // namespace

void Importar_Dibujos(const QString& modo) {
    Guarda_Procedimiento(QStringLiteral("Añade Quiloma Leer"), [&] {
        try {
            importa(modo);
        } catch (...) {
            Espera_Estado(0); // a failed import never leaves the window busy
            throw;
        }
    });
}

QString Fichero_Leer(QString& nombre, const QString& titulo, const QString& filtro, const QString& clave,
                     int16_t guardar) {
    QString r;
    Guarda_Procedimiento(QStringLiteral("Fichero_Leer"), [&] {
        // The caller's variable itself is emptied when it names no existing file.
        if (!QFileInfo(nombre).isFile()) nombre.clear();
        const QString carpeta = Ajuste_Lee(Programa, clave, Clave_Carpeta, Carpeta_Inicial());
        // Copies the folder remembered under this key to the shared setting that importa reads,
        // before the dialog opens, so it happens even if the user then cancels.
        Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), Clave_Carpeta, carpeta);
        // A remembered folder is not a file: the initial name is then not offered.
        if (!QFileInfo(carpeta).isFile()) nombre.clear();
        Peticion_Fichero p;
        p.titulo_programa = Programa;
        p.titulo = titulo;
        p.filtro = filtro;
        p.nombre = nombre;
        p.carpeta = carpeta;
        p.guardar = guardar != 0;
        r = Dialogo_Fichero(p);
        // A cancel keeps the folder remembered before; only a chosen file replaces it.
        if (!r.isEmpty()) Ajuste_Guarda(Programa, clave, Clave_Carpeta, S_Extrae_Ruta_de_Nombre(r));
    });
    return r;
}

} // namespace qlm
