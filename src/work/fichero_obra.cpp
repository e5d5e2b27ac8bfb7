#include "work/fichero_obra.h"
#include "work/redibujo_servicios.h"
#include "work/carga_servicios.h"
#include "work/arbol_servicios.h"

#include "work/autoguardado.h"
#include "core/claves.h"
#include "work/deshacer.h"
#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "core/puntos_arreglos.h"
#include "work/ficheros_recientes.h"
#include "work/lectura_adelantada.h"
#include "work/limpieza.h"
#include "work/proceso.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "platform/disco.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "work/espera.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace qlm {

namespace {

const QString kFiltro = QStringLiteral("Quiloma (*.top)|*.top");

QString ajuste_top() {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("TOP"), QStringLiteral("Directorio y Nombre"),
                      Carpeta_Programa());
}
void ajuste_top_pon(const QString& v) {
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("TOP"), QStringLiteral("Directorio y Nombre"), v);
    Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"), v);
}

QString elige(const QString& titulo, const QString& propuesta, const QString& carpeta, bool guardar) {
    Peticion_Fichero p;
    p.titulo_programa = QStringLiteral("Quiloma");
    p.titulo = titulo;
    p.filtro = kFiltro;
    p.nombre = propuesta;
    p.carpeta = carpeta;
    p.guardar = guardar;
    return Dialogo_Fichero(p);
}

QString carpeta_de(const QString& ruta) { return QFileInfo(ruta).absolutePath(); }

// A work whose file lies directly in the program folder is a new or recovered work: it is never
// written there without asking.
bool en_carpeta_programa(const QString& ruta) {
    return QFileInfo(ruta).absolutePath() == QFileInfo(Carpeta_Programa()).absoluteFilePath();
}

// Where a work without a file of its own is saved: the folder it was last opened, imported or
// saved in, else that of the last work saved, else the user's documents. Neither the program's
// own folder nor the examples' is a place for the user's works.
QString carpeta_sin_nombre() {
    const auto propia = [](const QString& c) {
        const QString f = QDir(c).canonicalPath();
        for (const QString& p : {Carpeta_Programa(), Carpeta_Instalacion(QStringLiteral("Ejemplos")),
                                 Carpeta_Usuario(QStringLiteral("Ejemplos"))})
            if (!p.isEmpty() && QDir(p).canonicalPath() == f) return true;
        return false;
    };
    for (QString c : {Sesion.Carpeta_Trabajo, ajuste_top()}) {
        if (c.isEmpty()) continue;
        if (QFileInfo(c).isFile()) c = carpeta_de(c);
        if (QFileInfo(c).isDir() && !propia(c)) return QFileInfo(c).absoluteFilePath();
    }
    return Carpeta_Inicial();
}

// The message of a file that is not read, by its version.
void avisa_lectura(const Top_Lectura& r, const QString& titulo) {
    if (r.version == Top_Version::Vacio)
        MsgBox(r.error, msg::Informacion, QStringLiteral("Quiloma "));
    else
        MsgBox(r.error, msg::Critico, titulo);
}

// A polyline on a layer that is on is the current axis (kind -(3000 + axis)) or a platform.
bool obra_lineal_visible() {
    const int32_t eje = -(3000 + Sesion.Eje_Actual);
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Poli_Datos& p = W.Poli_Datos[i];
        if (p.Vertices.Limite_Superior() < 0) continue;
        const int32_t tipo = p.Vertices[0];
        if (tipo != eje && tipo != -4001) continue;
        if (p.Capa >= 1 && p.Capa <= std::min<int32_t>(W.NCapas, W.Capa_Datos.Limite_Superior()) &&
            W.Capa_Datos[p.Capa].Activa == -1)
            return true;
    }
    return false;
}

} // namespace

bool Guardar_Si_Hay_Cambios(const QString& titulo, int16_t rapido) {
    if (!Trabajo_Sin_Guardar()) return true;
    const int r = MsgBox(QStringLiteral("¿Quieres guardar los cambios?"), msg::SiNoCancelar + msg::Pregunta, titulo);
    if (r == msg::RespCancelar) return false;
    if (r == msg::RespSi) return Guarda_Fichero(rapido);
    return true;
}

void Fichero_Abrir() {
    Guarda_Procedimiento(QStringLiteral("Leer Quiloma "), [] {
        if (!Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1)) return;
        Sesion.Lote_Dibujos = 0;
        const QString carpeta = ajuste_top();
        Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"), carpeta);
        QString propuesta = Fichero_Estado.Ruta;
        if (propuesta.size() >= 4 && propuesta[propuesta.size() - 4] != u'.') propuesta += QStringLiteral(".top");
        if (propuesta.endsWith(u'\\') || propuesta.endsWith(u'/') || !Fichero_Existe(propuesta)) propuesta.clear();
        const QString ruta = elige(QStringLiteral("Abrir dibujo Quiloma:"), propuesta, carpeta, false);
        if (ruta.isEmpty() || !Fichero_Existe(ruta) || !Ruta_Es_Absoluta(ruta)) return;
        Sesion.Carpeta_Trabajo = carpeta_de(ruta);
        if (Fichero_Carga(ruta, 0) != -1) return;
        ajuste_top_pon(carpeta_de(ruta));
        // The linear work of the current axis or a platform is drawn over the fresh picture.
        if (obra_lineal_visible()) Redibujo_Servicios().Dibuja(0, 0);
    });
}

int16_t Quiloma_Lee(const Dibujo_Antiguo& a) {
    int16_t r = 0;
    const bool ok = Guarda_Procedimiento(QStringLiteral("Quiloma Lee"), [&] {
        Borra_Todo();
        Puntos_Arreglos_Copia(a.Puntos, W);
        W.NTri = a.Triangulos.NTri;
        W.Tri1 = a.Triangulos.Tri1; W.Tri2 = a.Triangulos.Tri2; W.Tri3 = a.Triangulos.Tri3;
        W.Tri_Extra = a.Triangulos.Extra;
        W.NPol = a.Polilineas.NPol;
        W.Poli_Datos = a.Polilineas.Poli_Datos;
        W.NCapas = a.Capas.NCapas;
        W.CapaActual = int16_t(std::clamp(a.Capas.CapaActual, 0, std::min(W.NCapas, 32767)));
        W.Capa_Datos = a.Capas.Capa_Datos;
        const Curvado_Ajustes& c = a.Curvado_Datos.Ajustes;
        W.Curvado_Datos.Ajustes = c;
        Bloque_Terreno& t = W.Ver_Flags.Terreno;
        t.Equidistancia_Finas = c.Equidistancia_Finas;
        t.Equidistancia_Maestras = c.Equidistancia_Maestras;
        Vista_Estado& v = W.Vista_Estado;
        v.X0 = a.Vista[0]; v.Y0 = a.Vista[1]; v.Escala = a.Vista[2];
        v.Factor_Zoom = a.Vista[3]; v.ZMax = a.Vista[4]; v.ZMin = a.Vista[5];
        if (v.K == 0.0) v.K = 1.0;
        // Settings code: "0000" & code, last four characters: pixel size, colour mode, points.
        const QString codigo = (QStringLiteral("0000") + QString::number(a.Ajustes[0])).right(4);
        int32_t pixeles = codigo.left(2).toInt();
        if (pixeles < 1) pixeles = 4;
        W.Ver_Flags.Rotulo_Pixeles() = pixeles;
        W.Ver_Flags.Puntos_Color_Modo() = codigo.mid(2, 1).toInt() + 1;
        W.Ver_Flags.Puntos_Ver() = codigo.mid(3, 1).toInt();
        W.Ver_Flags.Entidades[13] = a.Ajustes[1];
        W.Ver_Flags.Entidades[14] = a.Ajustes[2];
        W.Ver_Flags.Entidades[16] = a.Ajustes[3];
        W.Ver_Flags.Entidades[15] = a.Ajustes[4];
        W.Ver_Flags.Polilineas_Ver = a.Ajustes[5];
        t.MDT_Ver = a.Ajustes[6];
        t.Curvas_Ver = a.Ajustes[7];
        Metodo_Decodifica(t.MDT_Metodo, W.MDT_Color_Por_Pol);
        t.Curvas_Metodo = 1;
        if (c.Usar_Ajustes == -1 && Hay_Triangulos(W)) {
            t.Color_Finas = c.Color_Finas;
            t.Color_Maestras = c.Color_Maestras;
        }
        Arbol_Servicios().LISTA_DE_CAPAS();
        r = -1;
    });
    if (!ok) Sesion.Carga_En_Curso = 0;
    return r;
}

int16_t Fichero_Carga(const QString& ruta, int16_t q) {
    if (ruta.isEmpty() || !Fichero_Existe(ruta) || QFileInfo(ruta).isDir()) return 0;
    int16_t cargado = 0;
    Guarda_Procedimiento(QStringLiteral("Carga Quiloma en "), [&] {
        // The long-process bracket and the busy state close whatever happens.
        Proceso_En_Curso proceso(QStringLiteral("Abriendo fichero de Quiloma"));
        Ventana().Progreso_Rango(0, 100);
        Barra_Progreso_Valor(10);
        // The whole file is read and checked first; only a complete read replaces the work. The
        // file's stamp around the read is what a later save compares with: a file that changed
        // while it was read gets no stamp that a save could match.
        const Sello_Fichero sello = Fichero_Sello(ruta);
        Top_Lectura r = Lectura_Adelantada_Toma(ruta);
        const bool sello_firme = Fichero_Sello(ruta) == sello;
        if (!r.ok) {
            avisa_lectura(r, QStringLiteral("Cargar Quiloma:"));
            return;
        }
        Bandera_Activa carga(Sesion.Carga_En_Curso);
        Carga_Servicios().Perfil_Barra_Oculta();
        {
            Espera_Guarda espera;
            Barra_Progreso_Valor(80);
            if (q == 0) Deshacer(-1);
            if (r.version == Top_Version::V120) {
                // A new one-drawing work around the converted content; it has no file of its own yet.
                Quiloma_Lee(r.antiguo);
                M_inicia_fichero();
                Quiloma_Haz();
            } else {
                Doc = std::move(r.documento);
                Titulo_Pon_Ruta(ruta);
                Fichero_Estado.Disco_Ruta = ruta;
                Fichero_Estado.Disco_Sello = sello_firme ? sello : Sello_Fichero{.existe = true, .tamano = -1};
                // The autosave copy is not a work of the user's: the recovery records the work's own path.
                if (QFileInfo(ruta) != QFileInfo(Fichero_Bak())) Ficheros_Registra(ruta);
                int16_t q0 = 0;
                Quiloma_Lee1(q0);
            }
            // Sheet formats print as wide as their own entities, whatever build saved the work.
            Carga_Servicios().Formatos_Extension_Todos();
            Arbol_Servicios().Arbol_de_Trabajo();
            Barra_Progreso_Valor(100);
        }
        Sesion.Eje_Actual = 1;
        Carga_Servicios().Eje_Trabajo_Abierto();
        if (q == 0) Redibujo_Servicios().Dibuja_Si_Se_Ve();
        cargado = -1;
    });
    if (cargado != -1) return 0;
    Dibujo_DATOS1(QString());
    if (Doc.Dibujos.Limite_Superior() >= 0) Doc.Dibujos[0] = Dibujo{};
    Sesion.Carpeta_Trabajo = carpeta_de(ruta);
    Deshacer(-1);
    Deshacer(0);
    Deshacer(0);
    // The repairs of the unpack are part of the work as loaded, not a change to it.
    Trabajo_Guardado();
    if (Trabajo_Sin_Guardar()) {
        Quiloma_Haz();
        Trabajo_Guardado();
    }
    return -1;
}

namespace {

// Whether `ruta` is the work's own file and differs on disk from what this run last read or wrote.
bool cambiado_en_disco(const QString& ruta) {
    const Fichero_Estado_Datos& e = Fichero_Estado;
    if (e.Disco_Ruta.isEmpty() || QFileInfo(ruta) != QFileInfo(e.Disco_Ruta) || QFileInfo(ruta) != QFileInfo(e.Ruta))
        return false;
    const Sello_Fichero ahora = Fichero_Sello(ruta);
    return ahora.existe && ahora != e.Disco_Sello;
}

} // namespace

bool Guarda_Fichero(int16_t rapido) {
    bool guardado = false;
    QString paso;
    Guarda_Procedimiento([&] { return QStringLiteral("Guarda Quiloma ") + paso; }, [&] {
        const QString actual = Fichero_Estado.Ruta;
        paso = QStringLiteral("1-") + actual;
        QString propuesta = actual;
        // A work the user saved into the program folder keeps its file there.
        const bool guardada_ahi = !Es_Trabajo_Nuevo(actual) && QFileInfo(ajuste_top()) == QFileInfo(actual);
        if ((Es_Trabajo_Nuevo(actual) || en_carpeta_programa(actual)) && !guardada_ahi) {
            // A work without a file of its own is offered a folder, never a file: the last work
            // saved, or the one about to be opened, is not there to be written over.
            propuesta = carpeta_sin_nombre();
            Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"), propuesta);
        }
        paso = QStringLiteral("1a");
        const bool existe = Fichero_Existe(propuesta) && !QFileInfo(propuesta).isDir();
        if (!existe) rapido = 0;
        QString ruta;
        if (rapido == -1 && propuesta == actual && actual.size() > 4) {
            ruta = actual;
        } else {
            paso = QStringLiteral("1b");
            ruta = elige(QStringLiteral("Guardar dibujo Quiloma:"), propuesta, carpeta_de(propuesta), true);
            if (ruta.isEmpty()) return;
            if (!ruta.contains(QStringLiteral(".TOP"), Qt::CaseInsensitive)) ruta += QStringLiteral(".Top");
        }
        paso = QStringLiteral("1c");
        // Another run may have saved this work since this one opened or last saved it, or be
        // saving it now: its file is not written over without asking. The lock on the work file
        // is held from the check through the rename, so two runs saving at the same moment take
        // turns and the second finds the first one's file; the stamp is checked again right
        // before the rename for a writer that takes no lock.
        Cerrojo_Fichero cerrojo;
        bool sobrescribir = false;   // the user answered "Sí" to writing over the other run's file
        bool cambio_al_escribir = false;
        auto pregunta = [&] {
            const int r = Dialogos().Mensaje_Botones(
                QStringLiteral("El fichero ha cambiado en el disco desde que se abrió: ¿sobrescribirlo?"),
                msg::Exclamacion + msg::Boton2, QStringLiteral("Guardar dibujo Quiloma:"),
                {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Guardar como")});
            if (r == 1) return false;
            if (r == 2) {
                ruta = elige(QStringLiteral("Guardar dibujo Quiloma:"), ruta, carpeta_de(ruta), true);
                if (ruta.isEmpty()) return false;
                if (!ruta.contains(QStringLiteral(".TOP"), Qt::CaseInsensitive)) ruta += QStringLiteral(".Top");
                sobrescribir = false;
            } else {
                sobrescribir = true;
            }
            return true;
        };
        QString error;
        int perdidos = 0;
        QStringList cortados;
        bool escrito = false;
        QString empaquetada;   // the path the work was packed for (its photos named from there)
        for (;;) {
            cerrojo.Suelta();
            // Told to write over it, this run waits its turn behind a save under way.
            cerrojo = Cerrojo_Fichero::Toma(ruta, sobrescribir ? 60000 : 0);
            if (cerrojo.estado() == Cerrojo_Fichero::Estado::Ocupado && sobrescribir) {
                MsgBox(QStringLiteral("Otra sesión de Quiloma sigue guardando ") + ruta +
                           QStringLiteral(": no se ha guardado; inténtalo de nuevo."),
                       msg::Exclamacion, QStringLiteral("Guardar dibujo Quiloma:"));
                return;
            }
            if (!sobrescribir && (cambio_al_escribir || cerrojo.estado() == Cerrojo_Fichero::Estado::Ocupado ||
                                  cambiado_en_disco(ruta))) {
                cambio_al_escribir = false;
                if (!pregunta()) return;
                continue;
            }
            if (empaquetada != ruta) {
                paso = QStringLiteral("2");
                Claves_Fotos_Ruta_Completa(Sesion.Carpeta_Trabajo, carpeta_de(ruta));
                if (Quiloma_Haz() != -1) return;
                empaquetada = ruta;
            }
            paso = QStringLiteral("3-") + ruta;
            const Sello_Fichero visto = Fichero_Sello(ruta);
            {
                Proceso_En_Curso proceso(QStringLiteral("Guardando fichero de Quiloma"));
                Ventana().Progreso_Rango(0, 100);
                Barra_Progreso_Valor(30);
                escrito = Top_Fichero_Guarda(ruta, Doc, error, &perdidos, &cortados, [&] {
                    cambio_al_escribir = Fichero_Sello(ruta) != visto;
                    return !cambio_al_escribir;
                });
                Barra_Progreso_Valor(100);
            }
            // Replaced by someone else while this run wrote: asked as any other change.
            if (!escrito && cambio_al_escribir) {
                sobrescribir = false;
                continue;
            }
            break;
        }
        if (!escrito) {
            MsgBox(error, msg::Critico, QStringLiteral("Guardar dibujo Quiloma:"));
            return;
        }
        paso = QStringLiteral("4");
        if (perdidos > 0)
            MsgBox(QString::number(perdidos) +
                       QStringLiteral(" caracteres de los textos no existen en la codificación del fichero y se han "
                                      "guardado como \"?\"."),
                   msg::Exclamacion, QStringLiteral("Guardar dibujo Quiloma:"));
        if (!cortados.isEmpty())
            MsgBox(QStringLiteral("El fichero admite textos de 65535 caracteres como máximo; estos se han guardado "
                                  "cortados, con sus primeras líneas y las últimas:\r\n") +
                       cortados.join(QStringLiteral("\r\n")),
                   msg::Exclamacion, QStringLiteral("Guardar dibujo Quiloma:"));
        Titulo_Pon_Ruta(ruta, QStringLiteral(" : "));
        Fichero_Estado.Disco_Ruta = ruta;
        Fichero_Estado.Disco_Sello = Fichero_Sello(ruta);
        Ficheros_Registra(ruta);
        Sesion.Carpeta_Trabajo = carpeta_de(ruta);
        ajuste_top_pon(ruta);
        Trabajo_Guardado();
        Autoguardado_Superado();
        guardado = true;
    });
    return guardado;
}

void Leer_ultimo_fichero(int n) {
    Guarda_Procedimiento(QStringLiteral("Leer_ultimo_fichero"), [n] {
        const QString ruta = Fichero_Reciente(n);
        if (ruta.isEmpty()) return;
        // A work never saved (the new work's name in the program's folder) or moved or deleted
        // since: said before anything is asked, and off the list.
        if (!Fichero_Existe(ruta) || QFileInfo(ruta).isDir()) {
            const QString texto =
                Es_Trabajo_Nuevo(ruta)
                    ? QStringLiteral("El trabajo ") + QFileInfo(ruta).fileName() +
                          QStringLiteral(" no se ha guardado nunca en un fichero: se quita de la lista de trabajos recientes.")
                    : QStringLiteral("No se encuentra el fichero ") + QDir::toNativeSeparators(ruta) +
                          QStringLiteral(": se ha movido o borrado. Se quita de la lista de trabajos recientes.");
            MsgBox(texto, msg::Exclamacion, QStringLiteral("Cargar Quiloma:"));
            Ficheros_Quita(ruta);
            return;
        }
        if (!Guardar_Si_Hay_Cambios(QStringLiteral("Cerrar Quiloma:"), 0)) return;
        Fichero_Carga(ruta, 0);
    });
}

} // namespace qlm
